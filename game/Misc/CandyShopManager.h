#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class TimeManager;

// The candy page's free prize: one a calendar day, 50 cones or 2 candy, drawn when the day
// begins and collected at most once. The day is the local midnight at which the prize was drawn,
// kept in the store, so a restart keeps it and a clock set back cannot start a second one.
class CandyShopManager final : public engine::Component {
public:
    static constexpr int DAY_DURATION = 86400;
    static constexpr int CandyPrize = 2;
    static constexpr int ConesPrize = 50;

    void Start() override;
    void Update() override;

    void SetCollectedDailyPrizeToday();
    bool HasCollectedDailyPrizeToday() const;
    // "HH:MM:SS" until the next prize, never below zero.
    std::string GetTimeRemaining() const;
    int GetCandyReward() const;
    int GetConesReward() const;

    // A new prize was drawn: the candy page redraws and clears it.
    bool refreshPrizeUI = false;

private:
    void SetNewDailyPrize();
    void CheckIfDayHasPassed();
    double CurrentTime() const;
    std::int64_t StartTime() const;

    engine::Handle<TimeManager> time;
    float timeElapsed = 0.0f;
};

} // namespace game
