#pragma once

namespace engine {
class Application;
}

namespace game {

// Registers every scene builder and template of the game, and what its screen files may hold.
void RegisterGame(engine::Application& app);

} // namespace game
