/*
 * Builds a new shape per call, leaving the stored corners unshifted.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace engine {

Collider2D::Shape PolygonCollider2D::GetShape() const {
    Shape shape;
    shape.kind = Shape::Kind::Polygon;
    // With offset (1, 0), corner (-0.5, -0.5) becomes (0.5, -0.5).
    for (const glm::vec2& point : _points) {
        shape.points.push_back(point + GetOffset());
    }
    return shape;
}

} // namespace engine
