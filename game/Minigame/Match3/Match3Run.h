#pragma once

namespace game {

// Where a match-three run stands: its level, the points toward the level's target, the moves
// left, and what the run has earned so far (its score and its cones).
struct Match3Run {
    static constexpr int startingTarget = 500;
    static constexpr int stdMovesLeft = 15;

    int level = 1;
    int match3Score = 0; // toward the level's target
    int match3Target = startingTarget;
    int movesLeft = stdMovesLeft;
    int score = 0;
    int iceCreamCones = 0;

    bool operator==(const Match3Run&) const = default;
};

} // namespace game
