/*
 * Keeps the energy, hunger and two happiness meters in the store as numbers from 0 to 100, and
 * moves them with time. Time away is settled in one step by CalculateMeterChanges, which also
 * starts the hunger timer; time in play is handled by repeating calls that move a meter one point
 * per tick. PutToSleep, WakeUp and UpdatePlayingMinigame switch the energy timers. Energy gained
 * in sleep also pays XP through the level manager, both live and for time away.
 */
#include "game/Misc/MeterManager.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/LevelManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/Misc/TimeManager.h"
#include "game/UI/SleepMeter.h"
#include "game/UI/UIManager.h"
#include "game/Utils/Constants.h"

namespace game {
namespace {

constexpr const char* IsSleepingValue = "isSleeping";
constexpr const char* NotSleepingValue = "notSleeping";
// These names identify the repeating calls, so starting, testing and cancelling one must use the
// same constant.
constexpr const char* DecreaseHungerCall = "DecreaseHungerOverTime";
constexpr const char* DecreaseSleepCall = "DecreaseSleepOverTime";
constexpr const char* IncreaseSleepCall = "IncreaseSleepOverTime";

struct MeterDefault {
    const char* key;
    int freshValue;
};

constexpr MeterDefault MeterDefaults[] = {
    {Constants::SLEEP_METER, 20},
    {Constants::HUNGER_METER, 30},
    {Constants::HAPPY_METER, 30},
    {Constants::BESTIE_METER, 30},
};

// Time away is 64-bit seconds: however long, forwards or back, a meter ends in 0..100.
int ClampedMeter(std::int64_t value) {
    // The type is spelled out so that the bounds become 64-bit too, and narrowing to int happens
    // only after the clamp.
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, 100));
}

} // namespace

void MeterManager::Awake() {
    timeManager = GetGameObject().GetComponent<TimeManager>();
}

// A focus event before this first frame may have applied the time away already.
void MeterManager::Start() {
    if (!appliedTimeAway) {
        CalculateMeterChanges();
    }
}

int MeterManager::ReadMeter(const engine::Store::Key& key) const {
    return App().GetStore().GetInt(key);
}

int MeterManager::GetSleepPercentage() const {
    return ReadMeter(sleepKey);
}

int MeterManager::GetHungerPercentage() const {
    return ReadMeter(hungerKey);
}

int MeterManager::GetPombleHappinessPercentage() const {
    return ReadMeter(happyKey);
}

int MeterManager::GetBestieHappinessPercentage() const {
    return ReadMeter(bestieKey);
}

bool MeterManager::IsSleeping() const {
    return App().GetStore().HoldsString(isSleepingKey, IsSleepingValue);
}

// One period per missing point: at energy 40 this is 60 times secondsToGainOneEnergy. Progress
// within the current period is not counted.
int MeterManager::GetSecondsToFullEnergy() const {
    return 100 * secondsToGainOneEnergy - secondsToGainOneEnergy * GetSleepPercentage();
}

// Missing meters get their fresh value and stored ones are forced into 0..100, so that the
// one-point steps later start from a valid number.
void MeterManager::InitializeMeterKeys() {
    engine::Store& store = App().GetStore();
    for (const MeterDefault& meter : MeterDefaults) {
        if (!store.HasKey(meter.key)) {
            store.SetInt(meter.key, meter.freshValue);
        } else if (store.GetInt(meter.key) > 100) {
            store.SetInt(meter.key, 100);
        } else if (store.GetInt(meter.key) < 0) {
            store.SetInt(meter.key, 0);
        }
    }
    if (!store.HasKey(Constants::IS_SLEEPING)) {
        store.SetString(Constants::IS_SLEEPING, NotSleepingValue);
    }
}

void MeterManager::CalculateMeterChanges() {
    const std::int64_t secondsAway = timeManager->GetTimeSinceLastTimePlayedInSeconds();
    if (secondsAway < 0) {
        App().GetLog().Write("[MeterManager] the clock went back " + std::to_string(-secondsAway) +
                             " seconds since the last save");
    }
    // Energy comes first and has its own rule, since it can rise or fall while the player is away;
    // the other three only lose points for time that has passed.
    CatchUpEnergy(secondsAway);
    LowerMeterBy(hungerKey, secondsAway / secondsToLoseOneHunger);
    LowerMeterBy(happyKey, secondsAway / secondsToLoseOnePombleHappiness);
    LowerMeterBy(bestieKey, secondsAway / secondsToLoseOneBestieHappiness);
    appliedTimeAway = true;
    // This function can run more than once, and the test keeps a second run from starting another
    // hunger timer.
    if (!IsInvoking(DecreaseHungerCall)) {
        InvokeRepeating(DecreaseHungerCall, secondsToLoseOneHunger, secondsToLoseOneHunger,
                        [this] { DecreaseHungerOverTime(); });
    }
}

// A negative time away (a clock set back) raises the meters by the same rule, never past 100.
void MeterManager::LowerMeterBy(const engine::Store::Key& key, std::int64_t amount) {
    App().GetStore().SetInt(key.Name(), ClampedMeter(ReadMeter(key) - amount));
}

void MeterManager::CatchUpEnergy(std::int64_t secondsAway) {
    AppManager& hub = *AppManager::instance;
    // Until the tutorial is completed, time away leaves the energy as it is; the other meters
    // still change.
    if (!hub.GetPlayerDataManager().GetIsTutorialCompleted()) {
        return;
    }
    std::int64_t energy = GetSleepPercentage();
    const int idleSeconds = hub.GetSleepConfig().IdleSecondsUntilSleep;
    // A pet already asleep gains for the whole time away. One left awake for at least idleSeconds
    // falls asleep, and only the time after that counts: with 600 idle seconds and 60 per point,
    // 1800 seconds away give (1800 - 600) / 60 = 20 points. A shorter absence costs energy
    // instead.
    if (IsSleeping() || secondsAway >= idleSeconds) {
        if (!IsSleeping()) {
            FallAsleepWhileAway();
            secondsAway -= idleSeconds;
        }
        // Capped at the room left in the meter, so XP is paid only for energy really gained: from
        // 90, at most 10 points of each.
        const std::int64_t gained = std::min(secondsAway / secondsToGainOneEnergy, 100 - energy);
        // A clock set back can make the gain negative; experience is never taken away.
        hub.GetLevelManager().UpdateXP(ClampedMeter(gained));
        energy += gained;
    } else {
        energy -= secondsAway / secondsToLoseOneEnergy;
    }
    App().GetStore().SetInt(Constants::SLEEP_METER, ClampedMeter(energy));
}

// In the home the sleep gauge puts the pet to bed and the bedroom shows; elsewhere the flag is
// enough: the gauge reads it when the home starts.
void MeterManager::FallAsleepWhileAway() {
    UIManager* home = AppManager::instance->GetUIManager();
    SleepMeter* sleepGauge = home != nullptr ? home->GetSleepMeter() : nullptr;
    if (sleepGauge == nullptr) {
        App().GetStore().SetString(Constants::IS_SLEEPING, IsSleepingValue);
        return;
    }
    sleepGauge->PutToSleep();
    // Switches only when some main screen is already showing; an empty name means there is none to
    // replace.
    if (!home->GetCurrentMainScreenName().empty()) {
        home->SwitchMainScreen(UIManager::SleepScreen);
    }
}

void MeterManager::PutToSleep() {
    // The drain stops before the gain starts, otherwise both timers would pull on the same meter.
    CancelInvoke(DecreaseSleepCall);
    InvokeRepeating(IncreaseSleepCall, secondsToGainOneEnergy, secondsToGainOneEnergy,
                    [this] { IncreaseSleepOverTime(); });
    App().GetStore().SetString(Constants::IS_SLEEPING, IsSleepingValue);
}

void MeterManager::WakeUp() {
    // Both timers are cancelled, the drain too, so that waking a pet already awake restarts its
    // period instead of adding to it.
    CancelInvoke(DecreaseSleepCall);
    CancelInvoke(IncreaseSleepCall);
    StartDecreasingSleep(secondsToLoseOneEnergy);
    App().GetStore().SetString(Constants::IS_SLEEPING, NotSleepingValue);
}

void MeterManager::UpdatePlayingMinigame(bool isPlayingMinigame) {
    App().GetLog().Write(std::string("<MeterManager> - UpdatePlayingMinigame: ") +
                         (isPlayingMinigame ? "True" : "False"));
    // The old drain has to go first, because the new one runs under the same name with a different
    // period.
    CancelInvoke(DecreaseSleepCall);
    StartDecreasingSleep(isPlayingMinigame ? secondsToLoseOneEnergyInMinigame : secondsToLoseOneEnergy);
}

void MeterManager::StartDecreasingSleep(int periodSeconds) {
    InvokeRepeating(DecreaseSleepCall, static_cast<float>(periodSeconds), static_cast<float>(periodSeconds),
                    [this] { DecreaseSleepOverTime(); });
}

void MeterManager::RaiseMeter(const engine::Store::Key& key, int amount) {
    // Bounded only from above, so the amount is expected not to be negative.
    App().GetStore().SetInt(key.Name(), std::min(ReadMeter(key) + amount, 100));
}

void MeterManager::IncreaseSleep(int energyGained) {
    RaiseMeter(sleepKey, energyGained);
}

void MeterManager::IncreaseHungerMeter(int hungerGained) {
    RaiseMeter(hungerKey, hungerGained);
}

void MeterManager::IncreasePombleHappiness(int happinessGained) {
    RaiseMeter(happyKey, happinessGained);
}

void MeterManager::IncreaseBestieHappiness(int happinessGained) {
    RaiseMeter(bestieKey, happinessGained);
}

void MeterManager::DecreaseHungerOverTime() {
    // At 0 nothing is written, which keeps the meter from going negative.
    const int fullness = GetHungerPercentage();
    if (fullness > 0) {
        App().GetStore().SetInt(Constants::HUNGER_METER, fullness - 1);
    }
}

void MeterManager::DecreaseSleepOverTime() {
    const int energy = GetSleepPercentage();
    if (energy > 0) {
        App().GetStore().SetInt(Constants::SLEEP_METER, energy - 1);
    }
}

void MeterManager::IncreaseSleepOverTime() {
    const int energy = GetSleepPercentage();
    if (energy <= 98) {
        // Each tick pays one XP for one point of energy, the same rate that CatchUpEnergy uses for
        // time away.
        AppManager::instance->GetLevelManager().UpdateXP(1);
        App().GetStore().SetInt(Constants::SLEEP_METER, energy + 1);
    }
}

} // namespace game
