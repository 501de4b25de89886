#pragma once

#include <optional>
#include <string>

namespace game {

// What the game cannot run without: at least one pet it can read. Checked before anything
// starts, so that a game that cannot run stops with the reason and leaves the save untouched.
class RequiredData {
public:
    // Nothing when it is all there; otherwise why the game cannot run, in one line.
    static std::optional<std::string> FindMissing();
};

} // namespace game
