/*
 * Holds a sphere's centre and radius; the setters only store them, so a change shows in the next
 * shape that GetShape builds.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around its centre.
class SphereCollider final : public Collider {
public:
    const glm::vec3& GetCenter() const { return _center; }
    void SetCenter(const glm::vec3& center) { _center = center; }
    float GetRadius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    Shape GetShape() const override;

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
};

} // namespace engine
