/*
 * Describes the circle as a value centred on the offset, with its radius unscaled.
 */
#include "engine/physics/CircleCollider2D.h"

namespace engine {

Collider2D::Shape CircleCollider2D::GetShape() const {
    Shape shape;
    shape.kind = Shape::Kind::Circle;
    shape.center = GetOffset();
    shape.radius = _radius;
    return shape;
}

} // namespace engine
