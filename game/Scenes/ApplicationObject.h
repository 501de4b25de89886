#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The long-lived object that carries the hub and every manager, in the order their creation
// relies on: the hub first, so that its start-up runs before any other manager reads the store.
void BuildApplicationObject(engine::SceneManager& scenes);

} // namespace game
