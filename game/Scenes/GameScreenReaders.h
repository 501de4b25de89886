#pragma once

namespace engine {
class Log;
class ScreenLoader;
} // namespace engine

namespace game {

// Teaches the loader the game's palette (assets/screens/palette.json) and the game components a
// screen file may carry: "localised" (a label in the player's language) and "rotate" (a spinner).
void RegisterGameScreenReaders(engine::ScreenLoader& loader, engine::Log& log);

} // namespace game
