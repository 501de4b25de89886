#pragma once

#include <array>

namespace engine {
class SceneManager;
class Transform;
} // namespace engine

namespace game {

class BackgroundManager;
class UIManager;

// The five rooms in the world: backdrops, cameras, lights, the pet's and the bestie's spots, the
// kitchen's plates and the disco ball. Fills the screen manager's and the background manager's
// scene references and returns each room's root, by room index.
std::array<engine::Transform*, 5> BuildHomeRooms(engine::SceneManager& scenes, UIManager& ui,
                                                 BackgroundManager& background);

} // namespace game
