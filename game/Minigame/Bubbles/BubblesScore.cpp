/*
 * Keeps the run's points apart from the current level's: both grow by the same amount at a pop,
 * but only the level's go back to zero when it ends.
 */
#include "game/Minigame/Bubbles/BubblesScore.h"

#include <algorithm>

namespace game {

int BubblesScore::TargetForLevel(const int level) {
    return SCORE_TARGET_INCREMENTER * level + INIT_SCORE_TARGET;
}

void BubblesScore::AddPopped(const int count) {
    const int points = PointsPerBubble * count;
    _score += points;
    // Runs before this pop's points are added: at 45 points a pop of 3 pays nothing, and the next
    // one pays 60 / 50 = 1 cone.
    _iceCreamCones += _bubblesScore / PointsPerCone;
    _bubblesScore += points;
    _bubblesTarget = TargetForLevel(_bubblesLevel);
}

bool BubblesScore::HasReachedTarget() const {
    return _bubblesScore >= _bubblesTarget;
}

void BubblesScore::CompleteLevel() {
    // Counts the level just finished, so it comes before the increment: level 2 pays 2 cones,
    // level 7 pays 3.
    _iceCreamCones += std::min(_bubblesLevel, MaxConesPerLevel);
    ++_bubblesLevel;
    _bubblesScore = 0;
    _bubblesTarget = TargetForLevel(_bubblesLevel);
}

int BubblesScore::GetLevelDecoration() const {
    return std::min(_bubblesLevel, LevelDecorations);
}

float BubblesScore::GetLevelProgress() const {
    const float progress = static_cast<float>(_bubblesScore) / static_cast<float>(_bubblesTarget);
    return std::clamp(progress, 0.0f, 1.0f);
}

} // namespace game
