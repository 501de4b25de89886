#pragma once

namespace game {

// One obstacle of the flappy course: an upper and a lower part with the gap between them.
struct FlappyGap {
    float x = 0.0f;     // on the obstacle layer
    float upY = 0.0f;   // the upper part's y
    float downY = 0.0f; // the lower part's y
    int upVariant = 0;
    int downVariant = 0;
    bool aheadOfPomble = true; // not passed yet
};

} // namespace game
