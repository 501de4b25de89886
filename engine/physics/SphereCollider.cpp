/*
 * Hands the stored centre and radius on unchanged as a sphere shape.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

Collider::Shape SphereCollider::GetShape() const {
    Shape shape;
    shape.kind = Shape::Kind::Sphere;
    shape.center = _center;
    shape.radius = _radius;
    return shape;
}

} // namespace engine
