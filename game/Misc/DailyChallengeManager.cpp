/*
 * Sets a target score in one minigame per challenge day and tracks its completion, streak and
 * reward in the store. Initialisation and a check about once a second both replace the challenge
 * when its day has run out or none is valid. A finished game reports its score to
 * CheckIfChallengeCompleted, which flags the reward that CollectDailyReward later pays. The streak
 * moves only when the next challenge is set, so target, analytics and reward for one day all use
 * the same value.
 */
#include "game/Misc/DailyChallengeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/TimeManager.h"
#include "game/Utils/Constants.h"
#include "game/Utils/RoundReward.h"
#include "game/Utils/StoredSeconds.h"

namespace game {
namespace {

int ClampedStreak(int streak) {
    // Keeps the streak within the indexes of the rewards table, 0 to 4.
    return std::clamp(streak, 0, DailyChallengeManager::MaxStreak);
}

void AddIfPresent(engine::Store& store, const char* key, int amount) {
    // A currency whose key does not exist yet is left alone rather than created here.
    if (store.HasKey(key)) {
        store.SetInt(key, store.GetInt(key) + amount);
    }
}

} // namespace

void DailyChallengeManager::InitialiseDailyChallenge() {
    // Needed before the day check, because Now prefers this handle over the device clock.
    timeManager = GetGameObject().GetComponent<TimeManager>();
    engine::Store& store = App().GetStore();
    // The completion key stands for all three: when it is missing, the streak and the reward flag
    // are reset with it.
    if (!store.HasKey(Constants::KEY_COMPLETED)) {
        store.SetInt(Constants::KEY_COMPLETED, 0);
        store.SetInt(Constants::KEY_STREAK, 0);
        store.SetInt(Constants::KEY_REWARD_TO_COLLECT, 0);
    }
    if (HasChallenge()) {
        CheckIfDayHasPassed();
    } else {
        SetNewChallenge();
    }
}

void DailyChallengeManager::Update() {
    accumulator += App().GetTime().DeltaTime();
    if (accumulator < 1.0f) {
        return;
    }
    accumulator = 0.0f;
    if (timeManager != nullptr) {
        CheckIfDayHasPassed();
    }
}

// A stored id outside the table (a damaged save) counts as no challenge, so a new one replaces it.
bool DailyChallengeManager::HasChallenge() const {
    const engine::Store& store = App().GetStore();
    const int id = store.GetInt(Constants::KEY_ID);
    // The id is tested as well as the start time because it later indexes the challenges table.
    return store.HasKey(Constants::KEY_START_TIME) && store.GetInt(Constants::KEY_START_TIME) != 0 &&
           id >= 0 && id < static_cast<int>(challenges.size());
}

double DailyChallengeManager::Now() const {
    return timeManager != nullptr ? timeManager->GetCurrentTime()
                                  : static_cast<double>(App().GetClock().NowUnixSeconds());
}

// Before any challenge game is built there is no challenge to replace; the first start that has
// one sets it.
void DailyChallengeManager::CheckIfDayHasPassed() {
    if (!HasChallenge()) {
        SetNewChallenge();
        return;
    }
    // The time must be strictly past the end, so exactly 86400 seconds after the start the old
    // challenge still stands.
    if (Now() > GetStartTime() + static_cast<double>(CHALLENGE_DURATION)) {
        SetNewChallenge();
    }
}

std::vector<int> DailyChallengeManager::BuiltChallenges() const {
    const engine::SceneManager& scenes = App().GetSceneManager();
    std::vector<int> built;
    for (int id = 0; id < static_cast<int>(challenges.size()); ++id) {
        // A challenge whose scene is not registered could not be played, so its id never enters
        // the draw.
        if (scenes.HasScene(challenges[id].sceneName)) {
            built.push_back(id);
        }
    }
    return built;
}

void DailyChallengeManager::SetNewChallenge() {
    engine::Application& app = App();
    const std::vector<int> built = BuiltChallenges();
    if (built.empty()) {
        // The periodic check comes back here about every second while no game is built, so the
        // flag limits the message to one per instance.
        if (!toldNoGame) {
            app.GetLog().Write("[DailyChallengeManager] no challenge game is built yet: no challenge is set");
            toldNoGame = true;
        }
        return;
    }
    engine::Store& store = app.GetStore();
    // Worked out before the completion flag is cleared below, since it tells whether the outgoing
    // challenge was met. Met at streak 2 gives 3, met at 4 stays at 4, and missed gives 0.
    const int streak = store.GetInt(Constants::KEY_COMPLETED) != 0 ? ClampedStreak(GetStreak() + 1) : 0;
    store.SetInt(Constants::KEY_STREAK, streak);
    store.SetInt(Constants::KEY_COMPLETED, 0);
    // A reward not collected before the new challenge is set is dropped here.
    store.SetInt(Constants::KEY_REWARD_TO_COLLECT, 0);
    const engine::DateTime local = app.GetClock().NowLocal();
    // Counts from local midnight, not from the moment of the draw, so a challenge first set at
    // 18:00 has six hours left.
    const auto dayStart = static_cast<std::int64_t>(std::llround(Now() - local.SecondsIntoDay()));
    StoredSeconds::Write(store, Constants::KEY_START_TIME, dayStart);
    engine::Random& random = app.GetRandom();
    // The draw picks a position in the built list, not an id: with {0, 3}, position 1 gives
    // challenge 3.
    const int id = built[random.Range(0, static_cast<int>(built.size()))];
    store.SetInt(Constants::KEY_ID, id);
    const Challenge& challenge = challenges[id];
    const float half = static_cast<float>(challenge.scoreVariation) * 0.5f;
    const int offset = RoundReward(random.Range(-half, half));
    // Variation and streak are counted in score units. For Match3 at streak 2 with an offset of 1,
    // the target is 500 + 1 * 50 + 5 * 2 * 50 = 1050.
    const int target = challenge.baseScore + offset * challenge.scoreUnitValue +
                       challenge.scoreVariation * streak * challenge.scoreUnitValue;
    store.SetInt(Constants::KEY_SCORE, target);
}

void DailyChallengeManager::CheckIfChallengeCompleted(int gameID, int gameScore) {
    // Reaching the target exactly is enough. The HasCompleted test stops a second good game that
    // day from raising the reward flag again after it was collected.
    if (!HasChallenge() || HasCompleted() || gameID != GetID() || gameScore < GetScore()) {
        return;
    }
    ChallengeCompleted();
}

void DailyChallengeManager::ChallengeCompleted() {
    AppManager::instance->GetAnalyticsManager().ReportDailyChallengeCompleted(GetStreak());
    engine::Store& store = App().GetStore();
    store.SetInt(Constants::KEY_COMPLETED, 1);
    store.SetInt(Constants::KEY_REWARD_TO_COLLECT, 1);
}

void DailyChallengeManager::CollectDailyReward() {
    engine::Store& store = App().GetStore();
    // The flag is lowered here but not tested, so HasRewardToCollect is what tells a caller
    // whether a reward is due.
    store.SetInt(Constants::KEY_REWARD_TO_COLLECT, 0);
    AddIfPresent(store, Constants::ICECREAM, GetRewardCones(GetStreak()));
    AddIfPresent(store, Constants::CANDY, GetRewardCandies(GetStreak()));
}

bool DailyChallengeManager::HasRewardToCollect() const {
    return App().GetStore().GetInt(Constants::KEY_REWARD_TO_COLLECT) == 1;
}

bool DailyChallengeManager::HasCompleted() const {
    return App().GetStore().GetInt(Constants::KEY_COMPLETED) == 1;
}

int DailyChallengeManager::GetID() const {
    return App().GetStore().GetInt(Constants::KEY_ID);
}

int DailyChallengeManager::GetScore() const {
    return App().GetStore().GetInt(Constants::KEY_SCORE);
}

int DailyChallengeManager::GetStreak() const {
    return App().GetStore().GetInt(Constants::KEY_STREAK);
}

double DailyChallengeManager::GetStartTime() const {
    return static_cast<double>(StoredSeconds::Read(App().GetStore(), Constants::KEY_START_TIME));
}

double DailyChallengeManager::GetTimeRemainingDouble() const {
    // Goes negative between the end of the day and the next check; GetTimeRemaining clamps that to
    // zero for display.
    return GetStartTime() + static_cast<double>(CHALLENGE_DURATION) - Now();
}

std::string DailyChallengeManager::GetTimeRemaining() const {
    const auto remaining = static_cast<long long>(std::max(GetTimeRemainingDouble(), 0.0));
    char text[32];
    // For 3725 seconds this gives 01:02:05.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", remaining / 3600, remaining / 60 % 60,
                  remaining % 60);
    return text;
}

std::string DailyChallengeManager::GetDescription() const {
    // Without a valid challenge the stored id may lie outside the table, and the name lookup below
    // would throw.
    if (!HasChallenge()) {
        return "";
    }
    const AppManager& hub = *AppManager::instance;
    return hub.Localise("daily-score") + " " + std::to_string(GetScore()) + " " +
           hub.Localise("daily-points-in") + " " + GetChallengeName(GetID());
}

int DailyChallengeManager::GetRewardCones(int currentStreak) {
    return rewards[ClampedStreak(currentStreak)].cones;
}

int DailyChallengeManager::GetRewardCandies(int currentStreak) {
    return rewards[ClampedStreak(currentStreak)].candy;
}

std::string DailyChallengeManager::GetChallengeName(int id) {
    // An id outside the table throws std::out_of_range, here and in the getters below, whereas the
    // reward getters clamp their streak.
    return challenges.at(id).name;
}

std::string DailyChallengeManager::GetChallengeSceneName(int id) {
    return challenges.at(id).sceneName;
}

int DailyChallengeManager::GetChallengeBaseScore(int id) {
    return challenges.at(id).baseScore;
}

int DailyChallengeManager::GetChallengeScoreUnitValue(int id) {
    return challenges.at(id).scoreUnitValue;
}

int DailyChallengeManager::GetChallengeScoreVariation(int id) {
    return challenges.at(id).scoreVariation;
}

} // namespace game
