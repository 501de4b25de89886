/*
 * Adds each frame's look movement to yaw and pitch and writes both to the transform, once at the
 * start as well.
 */
#include "engine/platform/LookAround.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace engine {

void LookAround::Start() {
    Apply();
}

void LookAround::Update() {
    const glm::vec2 delta = Application::Current().GetInput().GetLookDelta();
    if (delta != glm::vec2(0.0f)) {
        Turn(delta.x, delta.y);
    }
}

void LookAround::Turn(float dx, float dy) {
    // fmod keeps the sign, so yaw stays between -360 and 360: 350 + 20 gives 10, -350 - 20 gives
    // -10.
    yaw = std::fmod(yaw + dx, 360.0f);
    pitch = std::clamp(pitch + dy, -maxPitch, maxPitch);
    Apply();
}

// A positive x angle tips the view's +z axis down.
void LookAround::Apply() {
    GetTransform().SetEulerAngles({-pitch, yaw, 0.0f});
}

} // namespace engine
