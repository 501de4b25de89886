#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle around its offset, aligned with its object's axes.
class BoxCollider2D final : public Collider2D {
public:
    const glm::vec2& GetSize() const { return _size; }
    void SetSize(const glm::vec2& size) { _size = size; }

    Shape GetShape() const override;

private:
    glm::vec2 _size{1.0f};
};

} // namespace engine
