#pragma once

namespace game {

// How long an absent player's pet stays awake before it counts as asleep.
struct SleepConfig {
    int IdleSecondsUntilSleep = 0;
};

} // namespace game
