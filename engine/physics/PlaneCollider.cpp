/*
 * Fills in only the shape's kind; its other fields keep their defaults.
 */
#include "engine/physics/PlaneCollider.h"

namespace engine {

Collider::Shape PlaneCollider::GetShape() const {
    Shape shape;
    shape.kind = Shape::Kind::Plane;
    return shape;
}

} // namespace engine
