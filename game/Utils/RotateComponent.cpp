/*
 * Scales the rotation speed by frame time, so the spin does not depend on the frame rate.
 */
#include "game/Utils/RotateComponent.h"

#include "engine/app/Application.h"
#include "engine/core/Transform.h"

namespace game {

void RotateComponent::Update() {
    GetTransform().Rotate(rotateSpeed * App().GetTime().DeltaTime());
}

} // namespace game
