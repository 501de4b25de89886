#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An endless flat ground through its object's position, facing along the object's up axis
// (a floor by default). Only static: on an object with a Rigidbody it is left out.
class PlaneCollider final : public Collider {
public:
    Shape GetShape() const override;
};

} // namespace engine
