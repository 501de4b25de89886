#pragma once

#include "engine/core/Component.h"

namespace engine {

// Turns its object by the player's look input, standing in for a device turned in the hand:
// the look's x turns about the world's up axis, its y tilts up and down, never past
// `maxPitch` either way, so the view never rolls over.
class LookAround final : public Component {
public:
    float maxPitch = 80.0f;
    float yaw = 0.0f;   // degrees, to the right
    float pitch = 0.0f; // degrees, up

    void Start() override;
    void Update() override;
    void Turn(float dx, float dy);

private:
    void Apply();
};

} // namespace engine
