#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Blend shapes of a deformable mesh: each shape is a named set of vertex offsets reached at
// weight 100, and its weight may be any value (negative weights push the other way). The mesh's
// vertices are the rest vertices plus every shape's offsets scaled by weight / 100. The renderer
// reads the weights (or the deformed vertices) to squash a sprite mesh.
class SkinnedMesh final : public Component {
public:
    // Returns the new shape's index; offsets may be given now or later.
    int AddBlendShape(std::string name, std::vector<glm::vec3> offsets = {});
    int GetBlendShapeCount() const { return static_cast<int>(_shapes.size()); }
    // -1 when no shape has that name.
    int GetBlendShapeIndex(std::string_view name) const;
    const std::string& GetBlendShapeName(int index) const;
    void SetBlendShapeOffsets(int index, std::vector<glm::vec3> offsets);

    // An index outside the mesh is logged and ignored (reads 0).
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    // rest + sum of offsets × weight / 100 into `out`; shapes whose offsets do not match the
    // rest vertices one for one are left out.
    void Deform(const std::vector<glm::vec3>& rest, std::vector<glm::vec3>& out) const;

private:
    struct Shape {
        std::string name;
        std::vector<glm::vec3> offsets;
        float weight = 0.0f;
    };

    bool IsIndex(int index) const { return index >= 0 && index < GetBlendShapeCount(); }
    void ReportBadIndex(int index) const;

    std::vector<Shape> _shapes;
};

} // namespace engine
