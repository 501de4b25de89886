#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box around its centre, aligned with its object's axes.
class BoxCollider final : public Collider {
public:
    const glm::vec3& GetCenter() const { return _center; }
    void SetCenter(const glm::vec3& center) { _center = center; }
    const glm::vec3& GetSize() const { return _size; }
    void SetSize(const glm::vec3& size) { _size = size; }

    Shape GetShape() const override;

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
};

} // namespace engine
