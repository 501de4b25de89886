/*
 * Stores named shapes with a weight each and adds them onto a copy of the rest vertices on
 * request. Shapes are only appended, so an index from AddBlendShape stays good for the component's
 * life and can be looked up once and reused. Writes with an index out of range are logged, while
 * reads quietly return a neutral value.
 */
#include "engine/anim/SkinnedMesh.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"

namespace engine {

int SkinnedMesh::AddBlendShape(std::string name, std::vector<glm::vec3> offsets) {
    _shapes.push_back({std::move(name), std::move(offsets), 0.0f});
    return GetBlendShapeCount() - 1;
}

int SkinnedMesh::GetBlendShapeIndex(std::string_view name) const {
    // With duplicate names the shape added first wins.
    for (int i = 0; i < GetBlendShapeCount(); ++i) {
        if (_shapes[static_cast<std::size_t>(i)].name == name) {
            return i;
        }
    }
    return -1;
}

const std::string& SkinnedMesh::GetBlendShapeName(int index) const {
    // The name is returned by reference, so a bad index needs an empty string that outlives the
    // call.
    static const std::string none;
    return IsIndex(index) ? _shapes[static_cast<std::size_t>(index)].name : none;
}

void SkinnedMesh::SetBlendShapeOffsets(int index, std::vector<glm::vec3> offsets) {
    if (!IsIndex(index)) {
        ReportBadIndex(index);
        return;
    }
    _shapes[static_cast<std::size_t>(index)].offsets = std::move(offsets);
}

void SkinnedMesh::SetBlendShapeWeight(int index, float weight) {
    if (!IsIndex(index)) {
        ReportBadIndex(index);
        return;
    }
    _shapes[static_cast<std::size_t>(index)].weight = weight;
}

float SkinnedMesh::GetBlendShapeWeight(int index) const {
    return IsIndex(index) ? _shapes[static_cast<std::size_t>(index)].weight : 0.0f;
}

void SkinnedMesh::Deform(const std::vector<glm::vec3>& rest, std::vector<glm::vec3>& out) const {
    out = rest;
    for (const Shape& shape : _shapes) {
        // A shape added without offsets has size 0 and is passed over until SetBlendShapeOffsets
        // gives it one offset per vertex.
        if (shape.weight == 0.0f || shape.offsets.size() != rest.size()) {
            continue;
        }
        // At weight 50 an offset of 2 moves the vertex by 1; shapes add up, since each works on
        // the result so far.
        const float amount = shape.weight / 100.0f;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += shape.offsets[i] * amount;
        }
    }
}

void SkinnedMesh::ReportBadIndex(int index) const {
    App().GetLog().Write("[SkinnedMesh] " + GetGameObject().GetName() + ": no blend shape " +
                         std::to_string(index));
}

} // namespace engine
