/*
 * Computes the launcher's aim from plain values and keeps no state: a touch becomes an angle, the
 * angle is followed over time, and the resulting direction places the preview dots.
 */
#include "game/Minigame/Bubbles/BubblesAim.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace game {

float BubblesAim::AngleTowards(const glm::vec2 launcher, const glm::vec2 point) {
    const glm::vec2 fromPoint = launcher - point;
    // Adding 90 makes straight up 0: from (0, 0) to (0, 1) atan2 gives -90, so the result is 0; to
    // (-1, 1) it gives -45, so 45, a left turn.
    return glm::degrees(std::atan2(fromPoint.y, fromPoint.x)) + 90.0f;
}

std::optional<float> BubblesAim::TargetRotation(const glm::vec2 launcher, const glm::vec2 point) {
    const float angle = AngleTowards(launcher, point);
    if (angle > -MaxAimAngle && angle < MaxAimAngle) {
        return angle;
    }
    return std::nullopt;
}

// The clamp keeps a long frame from overshooting. In 0.1 s the step is 0.5, so 0 moves to 20 for a
// target of 40.
float BubblesAim::TurnTowards(const float current, const float target, const float deltaTime) {
    // Turning about one axis, a spherical interpolation moves the angle linearly.
    const float step = std::clamp(TurnRate * deltaTime, 0.0f, 1.0f);
    return current + (target - current) * step;
}

glm::vec2 BubblesAim::UpDirection(const float rotation) {
    const float radians = glm::radians(rotation);
    return {-std::sin(radians), std::cos(radians)};
}

glm::vec2 BubblesAim::PreviewDotPosition(const glm::vec2 loadedBubble, const glm::vec2 up, const int dot) {
    return loadedBubble + up * (PreviewDotSpacing * static_cast<float>(dot));
}

float BubblesAim::PreviewDotFade(const int dot) {
    return 1.0f - PreviewDotFadeStep * static_cast<float>(dot);
}

} // namespace game
