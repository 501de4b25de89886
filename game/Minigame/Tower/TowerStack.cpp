/*
 * Keeps the tower as plain numbers: the top block's place and width, the sliding speed and
 * direction, and the run's counts. Reset must come first, since Drop divides by the width it sets.
 * Slide moves the block, Drop judges it, and a drop that holds passes through Land, which makes it
 * the new top.
 */
#include "game/Minigame/Tower/TowerStack.h"

#include <algorithm>
#include <cmath>

namespace game {

void TowerStack::Reset(float baseX, const glm::vec2& basePictureSize) {
    _basePictureSize = basePictureSize;
    _lastPieceX = baseX;
    _lastPieceSRSize = basePictureSize;
    _lastPieceWidth = WorldWidth(basePictureSize.x);
    _currentMovingPieceSpeed = startMovingPieceSpeed;
    _perfCombo = 0;
    _score = 0;
    _cones = 0;
}

void TowerStack::RestoreBaseWidth() {
    _lastPieceSRSize = _basePictureSize;
    _lastPieceWidth = WorldWidth(_basePictureSize.x);
}

float TowerStack::Slide(float x, float seconds) {
    const float moved = x + (_pieceMovingLeft ? -1.0f : 1.0f) * _currentMovingPieceSpeed * seconds;
    // The direction is set, not flipped, so a block still outside the range on the next step keeps
    // heading back in.
    if (moved < movingPieceMinX) {
        _pieceMovingLeft = false;
    } else if (moved > movingPieceMaxX) {
        _pieceMovingLeft = true;
    }
    return moved;
}

TowerDrop TowerStack::Drop(float x) {
    const float pictureWidth = _lastPieceSRSize.x;
    const float r = (_lastPieceX - x) / _lastPieceWidth;
    const float overhang = std::abs(r) * pictureWidth;
    TowerDrop drop;
    // A miss leaves the tower and the streak untouched. A remainder of 0.3 or less also misses, so
    // a trimmed top stays wider than the tolerance.
    if (std::abs(r) >= 1.0f || pictureWidth - overhang <= perfectFitFloatValue) {
        drop.perfectStreak = _perfCombo;
        return drop;
    }
    if (overhang <= perfectFitFloatValue) {
        drop.kind = TowerDrop::Kind::Perfect;
        drop.x = _lastPieceX;
        drop.pictureWidth = pictureWidth;
    } else {
        // The block to the right of the top block (r < 0) hangs over on the right.
        const float side = r < 0.0f ? 1.0f : -1.0f;
        drop.kind = TowerDrop::Kind::Trimmed;
        drop.pictureWidth = pictureWidth - overhang;
        // Top at 0, picture width 4 (world 1), drop at 0.25: the overhang is 1, the landed part is
        // 3 wide at 0.125 and the cut-off lies at 0.625.
        drop.x = x - side * (_lastPieceWidth - WorldWidth(drop.pictureWidth)) / 2.0f;
        drop.cutOffX = x + side * (1.0f - std::abs(r)) * WorldWidth(pictureWidth) / 2.0f;
        drop.cutOffPictureWidth = overhang;
        drop.overhangSide = side;
    }
    drop.earnedCone = _score % 3 == 0; // the 1st, 4th, 7th … landing
    Land(drop);
    drop.perfectStreak = _perfCombo;
    return drop;
}

void TowerStack::Land(const TowerDrop& drop) {
    _perfCombo = drop.kind == TowerDrop::Kind::Perfect ? _perfCombo + 1 : 0;
    if (drop.earnedCone) {
        ++_cones;
    }
    _currentMovingPieceSpeed += movingSpeedIncrement;
    ++_score;
    _lastPieceX = drop.x;
    _lastPieceSRSize.x = drop.pictureWidth;
    _lastPieceWidth = WorldWidth(drop.pictureWidth);
}

float TowerStack::ScrollStep(float blockY, float middleOfScreenY, float seconds) {
    if (blockY <= middleOfScreenY) {
        return 0.0f;
    }
    // The cap keeps a long frame from scrolling past the middle; 0.1 s closes 15% of the gap.
    return (blockY - middleOfScreenY) * std::min(1.5f * seconds, 1.0f);
}

} // namespace game
