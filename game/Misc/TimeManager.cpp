#include "game/Misc/TimeManager.h"

#include "engine/app/Application.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Utils/Constants.h"
#include "game/Utils/StoredSeconds.h"

namespace game {

void TimeManager::Awake() {
    engine::Store& store = App().GetStore();
    currentTimeinSeconds = GetCurrentTime();
    lastTimePlayed = store.HasKey(Constants::LAST_TIME_PLAYED)
                         ? static_cast<double>(StoredSeconds::Read(store, Constants::LAST_TIME_PLAYED))
                         : currentTimeinSeconds;
    if (!store.HasKey(Constants::FIRST_TIME_PLAYED)) {
        StoredSeconds::Write(store, Constants::FIRST_TIME_PLAYED,
                             static_cast<std::int64_t>(currentTimeinSeconds));
        store.Flush();
    }
}

void TimeManager::OnApplicationQuit() {
    if (!IsTimeAwayPending()) {
        SaveLastTimePlayed();
    }
}

void TimeManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        // Focus lost before the meters' first frame: the time away since the stored save is
        // applied before this save replaces it.
        if (IsTimeAwayPending()) {
            AppManager::instance->GetMeterManager().CalculateMeterChanges();
        }
        SaveLastTimePlayed();
        return;
    }
    currentTimeinSeconds = GetCurrentTime();
    if (AppManager::instance != nullptr) {
        AppManager::instance->GetMeterManager().CalculateMeterChanges();
    }
}

// A start that ends before its time away was applied keeps the stored save, so that the next
// start applies that time.
bool TimeManager::IsTimeAwayPending() const {
    return GetTimeSinceLastTimePlayedInSeconds() != 0 && AppManager::instance != nullptr &&
           !AppManager::instance->GetMeterManager().HasAppliedTimeAway();
}

double TimeManager::GetCurrentTime() const {
    return static_cast<double>(App().GetClock().NowUnixSeconds());
}

std::int64_t TimeManager::GetTimeSinceLastTimePlayedInSeconds() const {
    return static_cast<std::int64_t>(currentTimeinSeconds - lastTimePlayed);
}

void TimeManager::SaveLastTimePlayed() {
    currentTimeinSeconds = GetCurrentTime();
    lastTimePlayed = currentTimeinSeconds;
    engine::Store& store = App().GetStore();
    StoredSeconds::Write(store, Constants::LAST_TIME_PLAYED, static_cast<std::int64_t>(lastTimePlayed));
    store.Flush();
}

} // namespace game
