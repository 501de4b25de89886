/*
 * Copies the points in order into an edge shape, each shifted by the offset.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

Collider2D::Shape EdgeCollider2D::GetShape() const {
    Shape shape;
    shape.kind = Shape::Kind::Edges;
    for (const glm::vec2& point : _points) {
        shape.points.push_back(point + GetOffset());
    }
    return shape;
}

} // namespace engine
