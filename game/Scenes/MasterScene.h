#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The home: five rooms, the pet, the bestie and the screens over them.
void BuildMasterScene(engine::SceneManager& scenes);

} // namespace game
