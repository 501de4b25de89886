#pragma once

#include <array>

namespace engine {
class SceneManager;
}

namespace game {

// The props the AR games make as they need them: the shuffle game's box and its success burst,
// the targets game's projectile, targets and their burst.
struct ARPombleTemplates {
    static constexpr const char* CorrectEffect = "ARCorrectEffect";
    static constexpr const char* Projectile = "ARTargetProjectile";
    static constexpr const char* ExplodeEffect = "ARTargetExplode";
    static constexpr std::array<const char*, 3> Targets{"ARTargetA", "ARTargetB", "ARTargetC"};

    static void Register(engine::SceneManager& scenes);
};

} // namespace game
