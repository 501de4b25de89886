#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The reveal box a bought pet comes in, as the template the home instantiates at the pet's spot.
struct LootBoxTemplate {
    static void Register(engine::SceneManager& scenes);
};

} // namespace game
