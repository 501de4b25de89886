/*
 * Turns the rectangle into four polygon corners around its offset.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

Collider2D::Shape BoxCollider2D::GetShape() const {
    const glm::vec2 half = _size * 0.5f;
    const glm::vec2 at = GetOffset();
    Shape shape;
    shape.kind = Shape::Kind::Polygon;
    // Counter-clockwise from the lower left: size (2, 1) without offset runs from (-1, -0.5).
    shape.points = {at + glm::vec2(-half.x, -half.y), at + glm::vec2(half.x, -half.y),
                    at + glm::vec2(half.x, half.y), at + glm::vec2(-half.x, half.y)};
    return shape;
}

} // namespace engine
