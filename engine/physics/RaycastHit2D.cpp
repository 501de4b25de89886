/*
 * Lives outside the header, which only forward-declares Collider2D; both calls need its full type
 * and a non-null collider.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/physics/Collider2D.h"

namespace engine {

GameObject& RaycastHit2D::GetGameObject() const {
    return collider->GetGameObject();
}

Transform& RaycastHit2D::GetTransform() const {
    return collider->GetTransform();
}

} // namespace engine
