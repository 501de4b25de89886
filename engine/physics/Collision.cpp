/*
 * Reaches the object through the collider pointer, which must be set.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject& Collision::GetGameObject() const {
    return collider->GetGameObject();
}

} // namespace engine
