/*
 * Keeps the obstacles as a chain in the layer's own coordinates: each is placed beyond the one
 * before it, and scrolling changes only _offset. PlaceAll lays the chain and has to come before
 * the first Advance, which then scores passes and moves obstacles from the front of the chain to
 * its end.
 */
#include "game/Minigame/Flappy/FlappyCourse.h"

#include <algorithm>

#include "engine/random/Random.h"

namespace game {

FlappyCourse::FlappyCourse(engine::Random& random, int upVariants, int downVariants, float maxX,
                           float minObstacleX)
    : _random(random)
    , _upVariants(upVariants)
    , _downVariants(downVariants)
    , _maxX(maxX)
    , _minObstacleX(minObstacleX) {}

void FlappyCourse::PlaceAll(int score) {
    _offset = 0.0f;
    _lastPlaced = -1;
    for (int i = 0; i < obstacleCount; ++i) {
        Place(i, score);
    }
}

int FlappyCourse::Advance(float pombleX, float step, int score) {
    for (int i = 0; i < obstacleCount; ++i) {
        FlappyGap& gap = _gaps[i];
        // The flag lets an obstacle score once and keeps it from being placed again before it was
        // passed.
        if (gap.aheadOfPomble && pombleX > WorldX(gap)) {
            gap.aheadOfPomble = false;
            ++score;
        } else if (!gap.aheadOfPomble && WorldX(gap) < _minObstacleX) {
            Place(i, score);
        }
    }
    _offset += step;
    return score;
}

float FlappyCourse::ExtraGap(int score) {
    if (score > narrowingScore) {
        return 0.0f;
    }
    return startExtraGap - startExtraGap * static_cast<float>(score) / narrowingScore;
}

float FlappyCourse::LowerPartY(float upY, float diffVert, int score) {
    // An upper part at 1.5 with 9.5 between them at score 0 would put the lower one at -9.85; it
    // is held at -8.
    return std::clamp(upY - diffVert - ExtraGap(score), minDownY, maxDownY);
}

void FlappyCourse::Place(int index, int score) {
    FlappyGap& gap = _gaps[index];
    gap.upVariant = _random.Range(0, _upVariants);
    // Draws again until the two indices differ; a single lower variant is taken as it is, or the
    // loop might never end.
    do {
        gap.downVariant = _random.Range(0, _downVariants);
    } while (gap.downVariant == gap.upVariant && _downVariants > 1);
    gap.aheadOfPomble = true;
    gap.x =
        _lastPlaced < 0 ? _maxX - _offset : _gaps[_lastPlaced].x + _random.Range(minDiffHori, maxDiffHori);
    gap.upY = _random.Range(minUpY, maxUpY);
    gap.downY = LowerPartY(gap.upY, _random.Range(minDiffVert, maxDiffVert), score);
    _lastPlaced = index;
}

} // namespace game
