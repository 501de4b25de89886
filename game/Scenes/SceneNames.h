/*
 * Spells scene names once, as compile-time strings, so that code which loads a scene, such as the
 * selfie screen's face-tracking button, need not repeat the literal.
 */
#pragma once

namespace game {

struct SceneNames {
    static constexpr const char* Splash = "scn_splash";
    static constexpr const char* Master = "scn_master";
    static constexpr const char* ARPomble = "scn_misc_ar-pomble";
    static constexpr const char* ARPombleAndroid = "scn_misc_ar-pomble-android";
    static constexpr const char* Selfie = "scn_misc_selfie";
    static constexpr const char* ARSelfie = "scn_misc_ar-selfie";
    static constexpr const char* Credits = "scn_misc_credits";
    static constexpr const char* WibbetMaze = "scn_minigame_wibbet-maze";
};

} // namespace game
