#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class DailyChallengeManager;
class MeterManager;
class TimeManager;

// Reminders while the game is away: when the pet has slept enough, when it is hungry, sad or
// misses its bestie, when the next daily challenge is up, and some days after the first start.
// They are scheduled whenever the game loses focus or quits and cancelled whenever it is back,
// so none comes while the player plays. The settings' switch turns them all off.
class NotificationManager final : public engine::Component {
public:
    static constexpr int NeedThreshold = 40;
    static constexpr std::int64_t NeedDelaySeconds = 14400;
    static constexpr std::int64_t DailyChallengeExtraSeconds = 36000;

    engine::Handle<MeterManager> meterManager;
    engine::Handle<DailyChallengeManager> dailyChallengeManager;
    engine::Handle<TimeManager> timeManager;
    std::vector<std::string> sleepingTitles, sleepingMessages;
    std::vector<std::string> sadTitles, sadMessages;
    std::vector<std::string> bestieTitles, bestieMessages;
    std::vector<std::string> dailyChallengeTitles, dailyChallengeMessages;
    std::vector<std::string> foodTitles, foodMessages;
    std::vector<std::string> day3Titles, day3Messages;
    std::vector<std::string> day7Titles, day7Messages;
    std::vector<std::string> day14Titles, day14Messages;
    std::vector<std::string> day28Titles, day28Messages;
    std::vector<std::string> day30Titles, day30Messages;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    void SetupNotifications();

private:
    void FillTexts();
    void ScheduleNeedReminders();
    void ScheduleDayReminders();
    void Schedule(const std::string& identifier, const std::vector<std::string>& titles,
                  const std::vector<std::string>& messages, std::int64_t delaySeconds);
    void OnReceived(const std::string& identifier, bool launchedApp);
    std::int64_t SleepingDelay() const;
};

} // namespace game
