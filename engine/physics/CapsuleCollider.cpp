/*
 * Describes the capsule as a value, with the height passed on whole, round ends included.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

Collider::Shape CapsuleCollider::GetShape() const {
    Shape shape;
    shape.kind = Shape::Kind::Capsule;
    shape.center = _center;
    shape.radius = _radius;
    shape.height = _height;
    shape.axis = _direction;
    return shape;
}

} // namespace engine
