#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The match-three scene's names and measures.
struct Match3Scene {
    static constexpr const char* Name = "scn_minigame_match3";
    static constexpr const char* File = "match3.json";
    static constexpr int poolSize = 98; // two boards: every cell, and every cell bursting
    static constexpr float boardCentreY = -1.5f;
    static constexpr float pieceSize = 1.28f; // the pictures' 128 pixels
};

// The match-three scene: the camera and the backdrop, the board with its pooled pieces and
// effects, the controller with its sound sources, the game's own counters (match3.json) and the
// minigame screens over them.
void BuildMatch3Scene(engine::SceneManager& scenes);

} // namespace game
