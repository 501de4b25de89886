#pragma once

#include <string>

namespace game {

// The numbers of a jump run apart from the scene: which platform comes at which height, how far
// apart things are placed, and the back-and-forth of a sliding piece.
struct WibbetJumpRules {
    struct Range {
        float min;
        float max;
    };

    static constexpr Range platformX{-2.0f, 2.0f};
    static constexpr Range cloudX{-3.0f, 3.0f};
    static constexpr Range cloudGap{5.0f, 10.0f};
    static constexpr Range enemyX{-3.0f, 3.0f};
    static constexpr Range powerUpX{-2.0f, 2.0f};
    static constexpr Range powerUpGap{15.0f, 30.0f};
    static constexpr float platformRecycleMargin = 1.25f;
    static constexpr float otherRecycleMargin = -1.0f;

    // The gap above the last platform, by the camera's height: wider higher up.
    static Range PlatformGap(float cameraY);
    static Range EnemyGap(float cameraY);
    // A placed platform's kind from a draw of 1 to 100: clouds and movers take over higher up.
    static const char* PlatformKind(float cameraY, int draw);
    // Slides between `min` and `max` and back, as a sliding piece's x.
    static float PingPong(float time, float length);
};

} // namespace game
