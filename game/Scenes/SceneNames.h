#pragma once

namespace game {

struct SceneNames {
    static constexpr const char* Splash = "scn_splash";
    static constexpr const char* Master = "scn_master";
};

} // namespace game
