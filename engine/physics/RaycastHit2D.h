#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// Where a 2D ray met a collider. A ray that starts inside a collider meets it at distance 0, with
// the normal against the ray.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr; // the collider's body, if it has one
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;

    // The collider's object.
    GameObject& GetGameObject() const;
    Transform& GetTransform() const;
};

} // namespace engine
