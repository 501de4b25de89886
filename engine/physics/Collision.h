#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// A contact between two colliders, as one of them hears of it: everything here is about the
// other one. Contacts are empty when the colliders have just come apart.
struct Collision {
    Collider* collider = nullptr;   // the other collider
    Rigidbody* rigidbody = nullptr; // its body, if it has one
    std::vector<ContactPoint> contacts;
    // The other's velocity minus this one's, as they were before the step that made the contact.
    glm::vec3 relativeVelocity{0.0f};
    // Total impulse the step applied to part them.
    glm::vec3 impulse{0.0f};

    // The other collider's object.
    GameObject& GetGameObject() const;
};

} // namespace engine
