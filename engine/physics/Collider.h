#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld3D;
class Rigidbody;

// A 3D collision shape on an object. It is part of the body of the Rigidbody on its object or on
// the nearest parent; without one it is static and follows its object wherever the game moves it.
// Its size follows the object's scale. A trigger reports overlaps instead of pushing back.
class Collider : public Component {
public:
    // The shape as the world builds it, in the collider's own space.
    struct Shape {
        enum class Kind { Sphere, Box, Capsule, Plane };
        Kind kind = Kind::Sphere;
        glm::vec3 center{0.0f};
        glm::vec3 size{0.0f}; // box: full size along each axis
        float radius = 0.0f;  // sphere, capsule
        float height = 0.0f;  // capsule, end to end
        int axis = 1;         // capsule: 0 x, 1 y, 2 z

        bool operator==(const Shape&) const = default;
    };

    virtual Shape GetShape() const = 0;

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger) { _trigger = trigger; }
    // 0..31; only ray casts look at it.
    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    // Surface values, taken when the collider joins the world; a body takes its first solid
    // collider's.
    float GetFriction() const { return _friction; }
    void SetFriction(float friction) { _friction = friction; }
    float GetBounciness() const { return _bounciness; }
    void SetBounciness(float bounciness) { _bounciness = bounciness; }

    // The enabled Rigidbody on this object or the nearest parent, or nullptr.
    Rigidbody* GetAttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    PhysicsWorld3D* _world = nullptr;
    bool _trigger = false;
    int _layer = 0;
    float _friction = 0.6f;
    float _bounciness = 0.0f;
};

} // namespace engine
