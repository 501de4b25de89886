#include "game/Misc/TimeManager.h"

#include <cmath>

#include "engine/app/Application.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Utils/Constants.h"

namespace game {

void TimeManager::Awake() {
    engine::Store& store = App().GetStore();
    currentTimeinSeconds = GetCurrentTime();
    lastTimePlayed = store.HasKey(Constants::LAST_TIME_PLAYED) ? store.GetInt(Constants::LAST_TIME_PLAYED)
                                                               : currentTimeinSeconds;
    if (!store.HasKey(Constants::FIRST_TIME_PLAYED)) {
        store.SetInt(Constants::FIRST_TIME_PLAYED, static_cast<int>(currentTimeinSeconds));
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

int TimeManager::GetTimeSinceLastTimePlayedInSeconds() const {
    return static_cast<int>(currentTimeinSeconds - lastTimePlayed);
}

void TimeManager::SaveLastTimePlayed() {
    currentTimeinSeconds = GetCurrentTime();
    lastTimePlayed = currentTimeinSeconds;
    engine::Store& store = App().GetStore();
    store.SetInt(Constants::LAST_TIME_PLAYED, static_cast<int>(lastTimePlayed));
    store.Flush();
}

} // namespace game
