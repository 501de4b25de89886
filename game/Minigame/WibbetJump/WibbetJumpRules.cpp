/*
 * Picks gaps and platform kinds by height and folds a running time into a back-and-forth distance,
 * keeping no state.
 */
#include "game/Minigame/WibbetJump/WibbetJumpRules.h"

#include <cmath>

namespace game {

WibbetJumpRules::Range WibbetJumpRules::PlatformGap(float cameraY) {
    // Tested from the top down and strictly: at exactly 100 the middle range still applies.
    if (cameraY > 100.0f) {
        return {1.6f, 1.8f};
    }
    if (cameraY > 50.0f) {
        return {1.0f, 1.6f};
    }
    return {0.5f, 1.4f};
}

WibbetJumpRules::Range WibbetJumpRules::EnemyGap(float cameraY) {
    return cameraY > 100.0f ? Range{10.0f, 20.0f} : Range{15.0f, 30.0f};
}

const char* WibbetJumpRules::PlatformKind(float cameraY, int draw) {
    if (cameraY > 120.0f) {
        // Of 100 draws, 60 are clouds, 35 movers and 5 bouncy.
        return draw <= 60 ? "cloud" : draw <= 95 ? "moving" : "bouncy";
    }
    if (cameraY > 40.0f) {
        return draw <= 75 ? "normal" : draw <= 85 ? "cloud" : draw <= 95 ? "moving" : "bouncy";
    }
    if (cameraY > 15.0f) {
        return draw <= 85 ? "normal" : "bouncy";
    }
    return "normal";
}

float WibbetJumpRules::PingPong(float time, float length) {
    if (length <= 0.0f) {
        return 0.0f;
    }
    // With length 2, time 3 folds back to 1 and time 5 wraps to 1.
    const float wrapped = std::fmod(time, 2.0f * length);
    return wrapped <= length ? wrapped : 2.0f * length - wrapped;
}

} // namespace game
