#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/physics/ContactPoint2D.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// A contact between two 2D colliders, as one of them hears of it: everything here is about the
// other one. Contacts are empty when the colliders have just come apart.
struct Collision2D {
    Collider2D* collider = nullptr;   // the other collider
    Rigidbody2D* rigidbody = nullptr; // its body, if it has one
    std::vector<ContactPoint2D> contacts;
    // The other's velocity minus this one's, as they were before the step that made the contact.
    glm::vec2 relativeVelocity{0.0f};

    // The other collider's object.
    GameObject& GetGameObject() const;
};

} // namespace engine
