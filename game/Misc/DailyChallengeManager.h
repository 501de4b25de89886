#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class TimeManager;

// Once a challenge day the player is set a target score in one minigame. Meeting it earns cones
// (and candy at higher streaks); meeting the challenges of consecutive challenge days raises the
// streak, which makes targets and rewards larger. Everything is kept in the store; a challenge day
// lasts CHALLENGE_DURATION from its stored start, whatever the clock or the time zone does
// meanwhile. Only games that are built are ever set as a challenge.
class DailyChallengeManager final : public engine::Component {
public:
    static constexpr std::int64_t CHALLENGE_DURATION = 86400;
    static constexpr int MaxStreak = 4;

    struct Challenge {
        const char* name;
        const char* sceneName;
        int baseScore;
        int scoreUnitValue;
        int scoreVariation;
    };
    struct Reward {
        int cones;
        int candy;
    };
    // Keyed by the minigame id of the same game.
    static constexpr std::array<Challenge, 7> challenges{{
        {"Flappy Pomble", "scn_minigame_flappy-pomble", 4, 1, 2},
        {"Pomble Tower", "scn_minigame_bestie-tower", 8, 1, 3},
        {"Match3", "scn_minigame_match3", 500, 50, 5},
        {"Memory Pomble", "scn_minigame_memory", 5, 1, 3},
        {"Taco Toss", "scn_minigame_taco-toss", 3, 1, 1},
        {"Bestie Drop", "scn_minigame_piano", 200, 10, 10},
        {"Bubble Shooter", "scn_minigame_bubbles", 100, 10, 3},
    }};
    // Keyed by streak level.
    static constexpr std::array<Reward, MaxStreak + 1> rewards{{{10, 0}, {15, 0}, {20, 1}, {25, 1}, {30, 2}}};

    void InitialiseDailyChallenge();
    void Update() override;

    void CheckIfChallengeCompleted(int gameID, int gameScore);
    void ChallengeCompleted();
    void CollectDailyReward();
    bool HasRewardToCollect() const;
    bool HasCompleted() const;
    // Whether a challenge is set at all: none until a challenge game is built.
    bool HasChallenge() const;
    int GetID() const;
    int GetScore() const;
    int GetStreak() const;
    double GetStartTime() const;
    double GetTimeRemainingDouble() const;
    std::string GetTimeRemaining() const;
    std::string GetDescription() const;

    static int GetRewardCones(int currentStreak);
    static int GetRewardCandies(int currentStreak);
    static std::string GetChallengeName(int id);
    static std::string GetChallengeSceneName(int id);
    static int GetChallengeBaseScore(int id);
    static int GetChallengeScoreUnitValue(int id);
    static int GetChallengeScoreVariation(int id);

private:
    void CheckIfDayHasPassed();
    void SetNewChallenge();
    // The ids of the challenges whose game scene is registered, in id order.
    std::vector<int> BuiltChallenges() const;
    double Now() const;

    engine::Handle<TimeManager> timeManager;
    float accumulator = 0.0f;
    bool toldNoGame = false;
};

} // namespace game
