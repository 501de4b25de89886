#pragma once

#include <array>

#include "game/Minigame/Flappy/FlappyGap.h"

namespace engine {
class Random;
}

namespace game {

// The rules of the flappy course, without a scene: three obstacles on a layer that scrolls to
// the left, each placed a random step after the last, with a gap that starts wider and narrows
// over the first points; passing one scores, and one that has left the screen is placed again
// after the last.
class FlappyCourse {
public:
    static constexpr int obstacleCount = 3;
    static constexpr float minUpY = 1.5f;
    static constexpr float maxUpY = 7.5f;
    static constexpr float minDownY = -8.0f;
    static constexpr float maxDownY = -1.3f;
    static constexpr float minDiffHori = 3.95f;
    static constexpr float maxDiffHori = 5.45f;
    static constexpr float minDiffVert = 9.475f;
    static constexpr float maxDiffVert = 10.125f;
    static constexpr float startExtraGap = 1.85f;
    static constexpr int narrowingScore = 15;

    using Gaps = std::array<FlappyGap, obstacleCount>;

    // maxX: where the first obstacle comes in, just past the right edge; minObstacleX: where a
    // passed one has left the screen on the left (both in world x). Each obstacle has
    // `upVariants` looks of its upper part and `downVariants` of its lower part (at least two).
    FlappyCourse(engine::Random& random, int upVariants, int downVariants, float maxX, float minObstacleX);

    // The layer back at the origin and every obstacle placed again from scratch.
    void PlaceAll(int score);
    // One running frame: obstacles behind the pet at pombleX are passed (each one point) and
    // those gone off the left placed again; then the layer moves by `step` (world x). Returns the
    // score after the passes.
    int Advance(float pombleX, float step, int score);

    // The extra gap at this score: startExtraGap at 0, narrowing to nothing at narrowingScore.
    static float ExtraGap(int score);
    // The lower part's y under an upper part at upY, diffVert apart, held on the screen.
    static float LowerPartY(float upY, float diffVert, int score);

    // The layer's x; an obstacle stands at GetOffset() + its x in the world.
    float GetOffset() const { return _offset; }
    float WorldX(const FlappyGap& gap) const { return _offset + gap.x; }
    const Gaps& GetGaps() const { return _gaps; }

private:
    // Places the obstacle after the one placed last (or at maxX when none is).
    void Place(int index, int score);

    engine::Random& _random;
    int _upVariants;
    int _downVariants;
    float _maxX;
    float _minObstacleX;
    float _offset = 0.0f;
    Gaps _gaps{};
    int _lastPlaced = -1;
};

} // namespace game
