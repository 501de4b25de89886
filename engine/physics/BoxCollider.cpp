/*
 * Describes the box as a value in the collider's own unscaled space.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

Collider::Shape BoxCollider::GetShape() const {
    Shape shape;
    shape.kind = Shape::Kind::Box;
    shape.center = _center;
    shape.size = _size;
    return shape;
}

} // namespace engine
