#pragma once

#include <glm/vec2.hpp>

#include "game/Minigame/Tower/TowerDrop.h"

namespace game {

// The rules of the stacking tower, without a scene: the block on top of the tower, the sliding
// block's back-and-forth, what a drop does to the tower, and the run's score, cones, speed and
// perfect streak.
//
// A block has two widths: its picture width (the size of its tiled picture, in the picture's own
// units) and its world width (blocks are drawn at pieceScale). The perfect tolerance is in
// picture units.
class TowerStack {
public:
    static constexpr float movingPieceMaxX = 1.5f;
    static constexpr float movingPieceMinX = -1.5f;
    static constexpr float startMovingPieceSpeed = 2.0f;
    static constexpr float movingSpeedIncrement = 0.075f;
    static constexpr float perfectFitFloatValue = 0.3f;
    static constexpr float pieceScale = 0.25f;

    // A new run on the base block: no score, start speed, no streak.
    void Reset(float baseX, const glm::vec2& basePictureSize);
    // The second chance: the top block takes the base block's width again (it stays where it is).
    void RestoreBaseWidth();

    // The sliding block's x after `seconds`; it turns at the ends of its range, and the
    // direction carries over to the next block.
    float Slide(float x, float seconds);
    // Drops the sliding block (as wide as the top block) at x.
    TowerDrop Drop(float x);

    // How far the world moves down this frame to bring a block above the middle of the screen
    // back toward it.
    static float ScrollStep(float blockY, float middleOfScreenY, float seconds);
    static float WorldWidth(float pictureWidth) { return pictureWidth * pieceScale; }

    int GetScore() const { return _score; }
    int GetCones() const { return _cones; }
    int GetPerfectStreak() const { return _perfCombo; }
    float GetSpeed() const { return _currentMovingPieceSpeed; }
    bool IsMovingLeft() const { return _pieceMovingLeft; }
    float GetTopX() const { return _lastPieceX; }
    float GetTopWidth() const { return _lastPieceWidth; }
    const glm::vec2& GetTopPictureSize() const { return _lastPieceSRSize; }

private:
    void Land(const TowerDrop& drop);

    glm::vec2 _basePictureSize{0.0f};
    float _lastPieceX = 0.0f;
    float _lastPieceWidth = 0.0f;
    glm::vec2 _lastPieceSRSize{0.0f};
    float _currentMovingPieceSpeed = startMovingPieceSpeed;
    bool _pieceMovingLeft = true;
    int _perfCombo = 0;
    int _score = 0;
    int _cones = 0;
};

} // namespace game
