#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // the collider's body, if it has one
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    // The collider's object.
    GameObject& GetGameObject() const;
    Transform& GetTransform() const;
};

} // namespace engine
