#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/store/Store.h"
#include "game/Utils/Constants.h"

namespace game {

class TimeManager;

// The pet's four needs: the rules by which they fall while the game runs, catch up for the time
// away, and rise when others ask. Also owns the asleep flag and the energy timers.
class MeterManager final : public engine::Component {
public:
    static constexpr int secondsToGainOneEnergy = 63;
    static constexpr int secondsToLoseOneEnergy = 36;
    static constexpr int secondsToLoseOneEnergyInMinigame = 18;
    static constexpr int secondsToLoseOneHunger = 180;
    static constexpr int secondsToLoseOnePombleHappiness = 120;
    static constexpr int secondsToLoseOneBestieHappiness = 60;

    void Awake() override;
    void Start() override;

    int GetSleepPercentage() const;
    int GetHungerPercentage() const;
    int GetPombleHappinessPercentage() const;
    int GetBestieHappinessPercentage() const;
    bool IsSleeping() const;
    int GetSecondsToFullEnergy() const;

    void InitializeMeterKeys();
    void CalculateMeterChanges();
    // Whether this start's first catch-up has run: until then the time away since the stored save
    // is still to apply.
    bool HasAppliedTimeAway() const { return appliedTimeAway; }
    void PutToSleep();
    void WakeUp();
    void UpdatePlayingMinigame(bool isPlayingMinigame);
    void IncreaseSleep(int energyGained);
    void IncreaseHungerMeter(int hungerGained);
    void IncreasePombleHappiness(int happinessGained);
    void IncreaseBestieHappiness(int happinessGained);

private:
    void CatchUpEnergy(std::int64_t secondsAway);
    void FallAsleepWhileAway();
    void StartDecreasingSleep(int periodSeconds);
    void DecreaseHungerOverTime();
    void DecreaseSleepOverTime();
    void IncreaseSleepOverTime();
    int ReadMeter(const engine::Store::Key& key) const;
    void RaiseMeter(const engine::Store::Key& key, int amount);
    void LowerMeterBy(const engine::Store::Key& key, std::int64_t amount);

    engine::Handle<TimeManager> timeManager;
    bool appliedTimeAway = false;
    // The gauges and the pet read these every frame.
    const engine::Store::Key sleepKey{Constants::SLEEP_METER};
    const engine::Store::Key hungerKey{Constants::HUNGER_METER};
    const engine::Store::Key happyKey{Constants::HAPPY_METER};
    const engine::Store::Key bestieKey{Constants::BESTIE_METER};
    const engine::Store::Key isSleepingKey{Constants::IS_SLEEPING};
};

} // namespace game
