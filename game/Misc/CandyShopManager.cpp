/*
 * Keeps one free prize per local day in the store and redraws it once the day is over. Start picks
 * up the stored day or draws a first prize, and Update repeats the day check about once a second.
 * Both lead to SetNewDailyPrize, which resets the collected flag, moves the stored day start and
 * writes the two reward amounts. The getters read the store afresh, so the page and the day check
 * share one state.
 */
#include "game/Misc/CandyShopManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/Misc/TimeManager.h"
#include "game/Utils/Constants.h"
#include "game/Utils/StoredSeconds.h"

namespace game {
namespace {

constexpr float CheckPeriodSeconds = 1.0f;
// One draw in four is the candy prize.
constexpr int PrizeDrawSides = 4;

} // namespace

void CandyShopManager::Start() {
    // Fetched first because the day check below reads the time through CurrentTime, which uses
    // this handle when it is set.
    time = GetGameObject().GetComponent<TimeManager>();
    engine::Store& store = App().GetStore();
    if (!store.HasKey(Constants::COMPLETED)) {
        store.SetInt(Constants::COMPLETED, 0);
    }
    // A start time of 0 counts as no day at all, so a prize is drawn at once.
    if (store.HasKey(Constants::START_TIME) && store.GetInt(Constants::START_TIME) != 0) {
        App().GetLog().Write("[CandyShopManager] - CheckIfDayHasPassed - INIT");
        CheckIfDayHasPassed();
    } else {
        App().GetLog().Write("[CandyShopManager] - SETTING NEW daily Prize - INIT");
        SetNewDailyPrize();
    }
}

void CandyShopManager::Update() {
    timeElapsed += App().GetTime().DeltaTime();
    if (timeElapsed < CheckPeriodSeconds) {
        return;
    }
    if (time != nullptr) {
        CheckIfDayHasPassed();
    }
    timeElapsed = 0.0f;
}

double CandyShopManager::CurrentTime() const {
    // Without a TimeManager the device clock stands in, so Start can still date a prize.
    return time != nullptr ? time->GetCurrentTime() : static_cast<double>(App().GetClock().NowUnixSeconds());
}

std::int64_t CandyShopManager::StartTime() const {
    return StoredSeconds::Read(App().GetStore(), Constants::START_TIME);
}

void CandyShopManager::SetNewDailyPrize() {
    engine::Application& app = App();
    engine::Store& store = app.GetStore();
    store.SetInt(Constants::COMPLETED, 0);
    const int secondsIntoDay = app.GetClock().NowLocal().SecondsIntoDay();
    // Storing local midnight rather than the moment of the draw makes the prize change at
    // midnight. Drawn at 100000 with 36000 seconds into the day, the start is 64000 and the next
    // draw comes after 150400.
    StoredSeconds::Write(store, Constants::START_TIME,
                         static_cast<std::int64_t>(std::lround(CurrentTime() - secondsIntoDay)));
    const bool candyDay = app.GetRandom().Range(1, PrizeDrawSides + 1) == PrizeDrawSides;
    // Both amounts are written on every draw, one of them 0, so yesterday's reward cannot linger
    // beside today's.
    store.SetInt(Constants::CANDY_REWARD, candyDay ? CandyPrize : 0);
    store.SetInt(Constants::CONES_REWARD, candyDay ? 0 : ConesPrize);
    store.Flush();
    refreshPrizeUI = true;
}

void CandyShopManager::CheckIfDayHasPassed() {
    if (CurrentTime() > static_cast<double>(StartTime() + DAY_DURATION)) {
        App().GetLog().Write("[CandyShopManager] - SETTING NEW DAILY PRIZE - DAY");
        SetNewDailyPrize();
    }
}

void CandyShopManager::SetCollectedDailyPrizeToday() {
    App().GetStore().SetInt(Constants::COMPLETED, 1);
}

bool CandyShopManager::HasCollectedDailyPrizeToday() const {
    return App().GetStore().GetInt(Constants::COMPLETED) == 1;
}

int CandyShopManager::GetCandyReward() const {
    return App().GetStore().GetInt(Constants::CANDY_REWARD);
}

int CandyShopManager::GetConesReward() const {
    return App().GetStore().GetInt(Constants::CONES_REWARD);
}

std::string CandyShopManager::GetTimeRemaining() const {
    // Clamped at zero because up to a second can pass between the end of the day and the next
    // check.
    const double remaining = std::max(0.0, static_cast<double>(StartTime() + DAY_DURATION) - CurrentTime());
    const auto seconds = static_cast<long long>(remaining);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

} // namespace game
