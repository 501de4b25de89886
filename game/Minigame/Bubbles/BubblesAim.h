#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace game {

// The launcher's aiming: where a touch turns it, how fast it follows, and the preview dots
// along the line it points. Angles are degrees about the screen axis, 0 straight up and
// positive turning left.
class BubblesAim {
public:
    // The aim stays where it was for a touch this far or further to either side.
    static constexpr float MaxAimAngle = 60.0f;
    static constexpr float TurnRate = 5.0f;
    static constexpr int MAX_PREVIEW_DOTS = 5;
    static constexpr float PreviewDotSpacing = 0.5f;
    static constexpr float PreviewDotFadeStep = 0.2f;

    // The angle from the launcher towards a touch at point (both in the world).
    static float AngleTowards(glm::vec2 launcher, glm::vec2 point);
    // The launcher's new target rotation for that touch, or none when it keeps its target.
    static std::optional<float> TargetRotation(glm::vec2 launcher, glm::vec2 point);
    // One frame of the launcher turning from current towards target.
    static float TurnTowards(float current, float target, float deltaTime);
    // The launcher's up direction at a rotation: where it aims and where a shot flies.
    static glm::vec2 UpDirection(float rotation);
    // Dot 1 to MAX_PREVIEW_DOTS, counted from the loaded bubble outwards.
    static glm::vec2 PreviewDotPosition(glm::vec2 loadedBubble, glm::vec2 up, int dot);
    // A dot's scale, relative to the dot template, and its opacity: fainter further out.
    static float PreviewDotFade(int dot);
};

} // namespace game
