#pragma once

namespace engine {
class SceneManager;
}

namespace game {

class BackgroundManager;
class UIManager;

// The five rooms in the world: backdrops, cameras, lights, the pet's and the bestie's spots, the
// kitchen's plates and the disco ball. Fills the screen manager's and the background manager's
// scene references.
void BuildHomeRooms(engine::SceneManager& scenes, UIManager& ui, BackgroundManager& background);

} // namespace game
