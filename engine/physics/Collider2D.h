#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

// A 2D collision shape in its object's x/y plane. It is part of the body of the Rigidbody2D on its
// object or on the nearest parent; without one it is static and follows its object wherever the
// game moves it. Its size follows the object's scale. A trigger reports overlaps instead of
// pushing back.
class Collider2D : public Component {
public:
    // The shape in the collider's own space, offset included.
    struct Shape {
        enum class Kind { Circle, Polygon, Edges };
        Kind kind = Kind::Circle;
        glm::vec2 center{0.0f};        // circle
        float radius = 0.0f;           // circle
        std::vector<glm::vec2> points; // polygon corners (convex, 3 to 8), or a line of edges

        bool operator==(const Shape&) const = default;
    };

    virtual Shape GetShape() const = 0;

    const glm::vec2& GetOffset() const { return _offset; }
    void SetOffset(const glm::vec2& offset) { _offset = offset; }
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger) { _trigger = trigger; }
    // 0..31; only ray casts and overlap queries look at it.
    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    // Surface values, taken when the collider joins the world.
    float GetFriction() const { return _friction; }
    void SetFriction(float friction) { _friction = friction; }
    float GetBounciness() const { return _bounciness; }
    void SetBounciness(float bounciness) { _bounciness = bounciness; }

    // The enabled Rigidbody2D on this object or the nearest parent, or nullptr.
    Rigidbody2D* GetAttachedRigidbody() const;
    // Whether the point (world units) lies inside this collider.
    bool OverlapPoint(const glm::vec2& point) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    PhysicsWorld2D* _world = nullptr;
    glm::vec2 _offset{0.0f};
    bool _trigger = false;
    int _layer = 0;
    float _friction = 0.4f;
    float _bounciness = 0.0f;
};

} // namespace engine
