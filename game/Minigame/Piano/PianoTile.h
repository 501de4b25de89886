#pragma once

namespace game {

// One pooled tile of the piano game as the rules see it.
struct PianoTile {
    enum class State {
        Hidden,  // in the pool, free to be reused
        OnBoard, // sliding down its lane, tappable
        Flying,  // tapped: flies off for a while, then goes back to the pool
    };

    State state = State::Hidden;
    int laneNum = 0;
    // Height in the board's frame; only kept while on the board.
    float y = 0.0f;
    // Seconds of flying away left.
    float timeToDelete = 0.0f;
};

} // namespace game
