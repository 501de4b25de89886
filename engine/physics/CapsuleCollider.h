#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around its centre: a cylinder with round ends along one axis (0 x, 1 y, 2 z); the height runs
// from end to end.
class CapsuleCollider final : public Collider {
public:
    const glm::vec3& GetCenter() const { return _center; }
    void SetCenter(const glm::vec3& center) { _center = center; }
    float GetRadius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float GetHeight() const { return _height; }
    void SetHeight(float height) { _height = height; }
    int GetDirection() const { return _direction; }
    void SetDirection(int axis) { _direction = axis; }

    Shape GetShape() const override;

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace engine
