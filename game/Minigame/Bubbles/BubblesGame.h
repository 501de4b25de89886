#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "game/Minigame/Bubbles/BubblesGrid.h"
#include "game/Minigame/Bubbles/BubblesGridLayout.h"
#include "game/Minigame/Bubbles/BubblesScore.h"
#include "game/Minigame/Bubbles/BubblesShot.h"
#include "game/Minigame/Bubbles/BubblesTurn.h"

namespace engine {
class Random;
}

namespace game {

// One bubble-shooter run without its scene: the grid, the loaded bubble's colour, the shots
// left, the levels and the score. The controller calls these operations at the moments their
// names say and mirrors what they answer in the scene.
class BubblesGame {
public:
    static constexpr int ShotsPerLevel = 15;
    static constexpr int KeepPlayingShots = 5;
    // A new top row comes in whenever the shots left reach a multiple of this.
    static constexpr int ShotsPerLine = 4;

    // colourCount: how many bubble colours there are; random draws every colour.
    BubblesGame(engine::Random& random, int colourCount, const BubblesGridLayout& layout);

    void StartNewGame();
    // A fresh grid with its first bubble loaded; the end of a level transition.
    void StartNewGrid();
    // The loaded bubble stopped against the grid bubble hit, or the top wall when hit is none,
    // at bulletPosition in the layout's frame. Scores what popped and dropped.
    BubblesShot AddBubble(std::optional<BubblesCell> hit, glm::vec2 bulletPosition);
    // After every shot, settled or lost.
    BubblesTurn TryToSpawnNewBubble();
    void GameOver();
    // The second chance: five more shots with a bubble loaded.
    void KeepPlaying();

    // Whether the player may aim and shoot now.
    bool CanShoot() const;
    std::optional<int> GetCurrentBubbleType() const { return _currentBubbleType; }
    int GetMoves() const { return _bubblesMoves; }
    bool IsRunning() const { return _isRunning; }
    bool IsTransitioning() const { return _isTransitioning; }
    const BubblesGrid& GetGrid() const { return _gridBubbles; }
    const BubblesScore& GetScore() const { return _score; }

private:
    void SpawnNewBubble();

    engine::Random& _random;
    const int _colourCount;
    const BubblesGridLayout _layout;
    BubblesGrid _gridBubbles;
    BubblesScore _score;
    std::optional<int> _currentBubbleType;
    int _bubblesMoves = ShotsPerLevel;
    bool _isRunning = false;
    bool _isTransitioning = false;
};

} // namespace game
