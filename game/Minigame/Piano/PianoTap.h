#pragma once

namespace game {

// What a tap on a tile did.
struct PianoTap {
    bool accepted = false; // the tile was on the board: it flies off
    bool started = false;  // the tap started the run
};

} // namespace game
