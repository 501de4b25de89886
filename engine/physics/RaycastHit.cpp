/*
 * Both lookups dereference the collider, so a default-made hit, where it is null, must not use
 * them.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject& RaycastHit::GetGameObject() const {
    return collider->GetGameObject();
}

Transform& RaycastHit::GetTransform() const {
    return collider->GetTransform();
}

} // namespace engine
