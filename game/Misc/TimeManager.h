#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The game's wall clock: now in Unix seconds, when the game was last saved as played, and how
// long the player was away.
class TimeManager final : public engine::Component {
public:
    void Awake() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool hasFocus) override;

    double GetCurrentTime() const;
    std::int64_t GetTimeSinceLastTimePlayedInSeconds() const;
    void SaveLastTimePlayed();

private:
    bool IsTimeAwayPending() const;

    double currentTimeinSeconds = 0.0;
    double lastTimePlayed = 0.0;
};

} // namespace game
