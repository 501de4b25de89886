/*
 * Runs the rules of a bubble-shooter game as a cycle: a bubble is loaded, AddBubble settles it in
 * the grid and scores it, and TryToSpawnNewBubble decides what follows. That is a new level, the
 * end of the run or the next bubble. After a level-up shooting is blocked until StartNewGrid is
 * called.
 */
#include "game/Minigame/Bubbles/BubblesGame.h"

#include <cassert>

#include "engine/random/Random.h"

namespace game {

BubblesGame::BubblesGame(engine::Random& random, const int colourCount, const BubblesGridLayout& layout)
    : _random(random)
    , _colourCount(colourCount)
    , _layout(layout) {}

void BubblesGame::StartNewGame() {
    _isRunning = true;
    _score = BubblesScore();
    _bubblesMoves = ShotsPerLevel;
    StartNewGrid();
}

void BubblesGame::StartNewGrid() {
    _currentBubbleType.reset();
    _gridBubbles.Build(_random, _colourCount);
    SpawnNewBubble();
    _isTransitioning = false;
}

// Needs a loaded bubble and uses it up, so CanShoot is false until another one is spawned.
BubblesShot BubblesGame::AddBubble(const std::optional<BubblesCell> hit, const glm::vec2 bulletPosition) {
    assert(_currentBubbleType);
    const int type = *_currentBubbleType;
    _currentBubbleType.reset();
    BubblesShot shot = _gridBubbles.AddBubble(type, hit, bulletPosition, _layout);
    if (shot.match.Count() > 0) {
        _score.AddPopped(shot.match.Count());
    }
    return shot;
}

BubblesTurn BubblesGame::TryToSpawnNewBubble() {
    // Whatever was loaded has been shot by now.
    _currentBubbleType.reset();
    BubblesTurn turn;
    // Asked before the shots left, so a last shot that reaches the target wins the level instead
    // of ending the run.
    if (_score.HasReachedTarget()) {
        turn.outcome = BubblesTurn::Outcome::LevelUp;
        _score.CompleteLevel();
        _bubblesMoves = ShotsPerLevel;
        turn.cleared = _gridBubbles.Clear();
        _isTransitioning = true;
        return turn;
    }
    // The run stays marked as running here; GameOver() ends it later.
    if (_bubblesMoves == 0) {
        turn.outcome = BubblesTurn::Outcome::GameOver;
        return turn;
    }
    SpawnNewBubble();
    // The count excludes the loaded bubble: at 0 one shot is still to come. Starting from 15, new
    // rows arrive at 12, 8, 4 and 0.
    --_bubblesMoves;
    if (_bubblesMoves % ShotsPerLine == 0) {
        turn.lineAdded = _gridBubbles.AddLine(_random, _colourCount);
    }
    return turn;
}

void BubblesGame::GameOver() {
    _isRunning = false;
}

void BubblesGame::KeepPlaying() {
    _isRunning = true;
    _bubblesMoves = KeepPlayingShots;
    SpawnNewBubble();
}

bool BubblesGame::CanShoot() const {
    return _isRunning && !_isTransitioning && _currentBubbleType.has_value();
}

void BubblesGame::SpawnNewBubble() {
    // The upper bound is excluded, so the colour is a valid index from 0 to _colourCount - 1.
    _currentBubbleType = _random.Range(0, _colourCount);
}

} // namespace game
