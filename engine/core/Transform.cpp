/*
 * Keeps a tree of local poses and works out world values from it on demand, walking up the parents
 * at each call; no world value is stored. World setters convert back into the parent's space, and
 * the Euler versions go through the quaternion ones. A deferred pose is written before the local
 * position or rotation is read or changed, so code that touches those two fields directly has to
 * call SettlePose first.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// fmod keeps the sign of its input, so -450 gives -90 and then 270. A tiny negative angle can
// round to exactly 360 after the addition; the last line turns that into 0 and keeps the result
// below 360.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Values a hair under 360 read as 0, so exact quarter turns stay exact.
    return wrapped >= 359.9999f ? 0.0f : wrapped;
}

} // namespace

// The rightmost factor acts first: z, then x, then y. QuatToEuler has to extract in this same
// order, or angles would not survive a round trip.
glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::QuatToEuler(const glm::quat& rotation) {
    float y = 0.0f;
    float x = 0.0f;
    float z = 0.0f;
    // Normalized first because mat4_cast yields a pure rotation only for a unit quaternion.
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), y, x, z);
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::WritePendingPose() const {
    // The pointer is cleared before the call, so a WritePose that goes through this transform's
    // setters finds nothing pending and does not recurse. Needs a pending pose; SettlePose checks
    // for one.
    std::exchange(_pendingPose, nullptr)->WritePose();
}

glm::vec3 Transform::GetLocalEulerAngles() const {
    return QuatToEuler(GetLocalRotation());
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

glm::mat4 Transform::GetLocalMatrix() const {
    SettlePose();
    // Translation * rotation * scale: a point is scaled first, then turned, then moved.
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), _localPosition);
    matrix *= glm::mat4_cast(_localRotation);
    return glm::scale(matrix, _localScale);
}

glm::mat4 Transform::GetLocalToWorldMatrix() const {
    return _parent != nullptr ? _parent->GetLocalToWorldMatrix() * GetLocalMatrix() : GetLocalMatrix();
}

glm::mat4 Transform::GetWorldToLocalMatrix() const {
    return glm::inverse(GetLocalToWorldMatrix());
}

glm::vec3 Transform::GetPosition() const {
    SettlePose();
    return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    // Without this, a pose still pending would be written at the next read and overwrite the
    // position set here. SetRotation settles for the same reason.
    SettlePose();
    _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(position) : position;
}

glm::quat Transform::GetRotation() const {
    SettlePose();
    return _parent != nullptr ? _parent->GetRotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    SettlePose();
    // Undoes the parent's world rotation, so that GetRotation, which multiplies it back in front,
    // returns the rotation given.
    _localRotation = _parent != nullptr ? glm::inverse(_parent->GetRotation()) * rotation : rotation;
}

glm::vec3 Transform::GetEulerAngles() const {
    return QuatToEuler(GetRotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::GetLossyScale() const {
    // Multiplies scales axis by axis and ignores rotations between the levels: (2, 1, 1) over (3,
    // 3, 3) gives (6, 3, 3). A deferred pose holds no scale, so nothing is settled.
    return _parent != nullptr ? _parent->GetLossyScale() * _localScale : _localScale;
}

void Transform::Rotate(const glm::vec3& degrees) {
    SettlePose();
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    _localRotation = _localRotation * EulerToQuat(degrees);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(GetLocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(GetWorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return GetRotation() * direction;
}

glm::vec3 Transform::Forward() const {
    return GetRotation() * glm::vec3(0, 0, 1);
}

glm::vec3 Transform::Up() const {
    return GetRotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Transform::Right() const {
    return GetRotation() * glm::vec3(1, 0, 0);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A descendant as parent would close a loop, and the walks up the parents would never end.
    if (parent == _parent || parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        return;
    }
    // The world pose has to be read while the old parent is still linked.
    const glm::vec3 position = GetPosition();
    const glm::quat rotation = GetRotation();
    const glm::vec3 scale = GetLossyScale();
    DetachFromParent();
    _parent = parent;
    if (_parent != nullptr) {
        _parent->_children.push_back(this);
    }
    // Converts the saved world pose into the new parent's space: world x 5 under an unturned,
    // unscaled parent at x 3 becomes local x 2. Otherwise the local values stay and the object
    // moves with its new parent.
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = _parent != nullptr ? _parent->GetLossyScale() : glm::vec3(1.0f);
        _localScale = scale / parentScale;
    }
    // Told last, when the links and the pose already have their new values.
    _owner.OnParentChanged();
}

void Transform::DetachFromParent() {
    if (_parent != nullptr) {
        std::erase(_parent->_children, this);
        _parent = nullptr;
    }
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : _children) {
        // For "a/b", each child named "a" is searched for "b" in turn, so a first "a" without a
        // "b" does not end the search.
        if (child->_owner.GetName() == head) {
            if (slash == std::string_view::npos) {
                return child;
            }
            if (Transform* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* current = this; current != nullptr; current = current->_parent) {
        if (current == &ancestor) {
            return true;
        }
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (_parent == nullptr) {
        return 0;
    }
    const auto found = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<int>(found - _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (_parent == nullptr) {
        return;
    }
    std::vector<Transform*>& siblings = _parent->_children;
    // Removed before the index is applied, so the index counts the remaining siblings: moving a to
    // 2 in [a, b, c] gives [b, c, a]. Out-of-range values are clamped to either end.
    std::erase(siblings, this);
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to turn a huge index into the end of the list.
    SetSiblingIndex(1 << 30);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

} // namespace engine
