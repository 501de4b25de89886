#pragma once

namespace game {

// The points, cones and level of one bubble-shooter run. Every popped or dropped bubble is worth
// 5 points; a level ends once its points reach 25 × level + 75.
class BubblesScore {
public:
    static constexpr int INIT_SCORE_TARGET = 75;
    static constexpr int SCORE_TARGET_INCREMENTER = 25;
    static constexpr int PointsPerBubble = 5;
    // At every pop the level's points before it buy one cone per 50.
    static constexpr int PointsPerCone = 50;
    static constexpr int MaxConesPerLevel = 3;
    static constexpr int LevelDecorations = 5;

    static int TargetForLevel(int level);

    // count bubbles popped or dropped by one match.
    void AddPopped(int count);
    bool HasReachedTarget() const;
    // Pays the level's cones and moves on to the next level's target.
    void CompleteLevel();

    int GetLevel() const { return _bubblesLevel; }
    int GetLevelScore() const { return _bubblesScore; }
    int GetTarget() const { return _bubblesTarget; }
    int GetScore() const { return _score; }
    int GetCones() const { return _iceCreamCones; }
    // Which of the five level decorations shows: 1 to 5, the last one from level 5 on.
    int GetLevelDecoration() const;
    // The level's points over its target, 0 to 1, for the progress bar.
    float GetLevelProgress() const;

private:
    int _bubblesLevel = 1;
    int _bubblesScore = 0;
    // The first level's target is already the one its points are measured against.
    int _bubblesTarget = TargetForLevel(1);
    int _score = 0;
    int _iceCreamCones = 0;
};

} // namespace game
