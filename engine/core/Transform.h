#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/core/PendingPose.h"

namespace engine {

class GameObject;

// Position, rotation and scale of an object relative to its parent. The world is left-handed
// like most game engines: +x right, +y up, +z forward; angles are in degrees.
class Transform {
public:
    explicit Transform(GameObject& owner)
        : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return _owner; }

    const glm::vec3& GetLocalPosition() const {
        SettlePose();
        return _localPosition;
    }
    void SetLocalPosition(const glm::vec3& position) {
        SettlePose();
        _localPosition = position;
    }
    const glm::quat& GetLocalRotation() const {
        SettlePose();
        return _localRotation;
    }
    void SetLocalRotation(const glm::quat& rotation) {
        SettlePose();
        _localRotation = rotation;
    }
    const glm::vec3& GetLocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale) { _localScale = scale; }
    // Euler angles in degrees, each in [0, 360), applied z, then x, then y.
    glm::vec3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& position);
    glm::quat GetRotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 GetEulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 GetLossyScale() const;
    // Rotates by Euler angles (degrees) about the object's own axes.
    void Rotate(const glm::vec3& degrees);

    glm::mat4 GetLocalMatrix() const;
    glm::mat4 GetLocalToWorldMatrix() const;
    glm::mat4 GetWorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 Forward() const;
    glm::vec3 Up() const;
    glm::vec3 Right() const;

    Transform* GetParent() const { return _parent; }
    // With worldPositionStays the object keeps its place in the world; otherwise its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& GetChildren() const { return _children; }
    std::size_t GetChildCount() const { return _children.size(); }
    Transform* GetChild(std::size_t index) const { return _children.at(index); }
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& rotation);

    // The local position and rotation are `source`'s to write before they are next read or set.
    void DeferPose(PendingPose& source) { _pendingPose = &source; }
    // Forgets the pose `source` deferred, if it still is the one to write, without writing it.
    void DropPendingPose(const PendingPose& source) {
        if (_pendingPose == &source) {
            _pendingPose = nullptr;
        }
    }
    // Writes a deferred pose now; every read and set of the position or rotation does first.
    void SettlePose() const {
        if (_pendingPose != nullptr) {
            WritePendingPose();
        }
    }

private:
    friend class SceneManager;
    void DetachFromParent();
    void WritePendingPose() const;

    GameObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    mutable PendingPose* _pendingPose = nullptr;
};

} // namespace engine
