#pragma once

namespace game {

// One card of the memory deck as the rules see it. Type 0 is the bonus card; 1 to 10 are the pet
// pictures.
struct MemoryCard {
    int cardType = 0;
    bool inPlay = false;
    // Face up and waiting for its partner.
    bool pairing = false;
    // Resolved: stays face up for the rest of the board.
    bool foundPair = false;
    // The face picture shows (still true for a missed card until it is turned back).
    bool faceShown = false;
};

} // namespace game
