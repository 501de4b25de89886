#pragma once

namespace game {

// What turning a card did.
enum class MemoryTurn {
    Refused,  // not a card that can be turned now
    First,    // the first card of a pair
    Match,    // the second card of a pair: both stay face up
    Mismatch, // a chance lost; the turned cards go back after a pause
    Bonus,    // a chance won; the turned cards go back after a pause
};

} // namespace game
