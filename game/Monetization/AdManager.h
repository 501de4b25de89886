#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/RewardedAd.h"
#include "game/Monetization/AdEvent.h"
#include "game/Monetization/RewardEventArgs.h"

namespace game {

// The one component that talks to the rewarded-ads service: keeps at most one advertisement
// loaded, shows it on request and tells its subscribers, on the next frame, whether the player
// earned the reward. At start it resets the day's advertisement counters.
//
// Callers subscribe just before ShowRewardedAd() and unsubscribe in their handler. A player who
// closes an advertisement before earning the reward raises no event; the subscriptions made for
// that show are forgotten when the next show is asked for, so they never answer for another one.
class AdManager final : public engine::Component {
public:
    using WatchedHandler = AdEvent<AdManager&, const RewardEventArgs&>::Handler;
    using NotifyHandler = AdEvent<AdManager&>::Handler;

    // Called once by the hub while it builds its managers.
    void Initialize();
    void Update() override;

    bool IsAdLoaded() const;
    void LoadRewardedAd(bool forceReload);
    void ClearLoadedAd();
    void ShowRewardedAd();

    void AddOnAdWatched(engine::Component& subscriber, WatchedHandler handler);
    void RemoveOnAdWatched(const engine::Component& subscriber);
    void AddOnAdNotWatched(engine::Component& subscriber, NotifyHandler handler);
    void RemoveOnAdNotWatched(const engine::Component& subscriber);
    void AddOnAdLoaded(engine::Component& subscriber, NotifyHandler handler);
    void RemoveOnAdLoaded(const engine::Component& subscriber);

    const std::string& GetAdUnitId() const { return _adUnitId; }

private:
    void ReadSettings();
    void ResetDailyCounters();
    void OnAdLoadResult(std::unique_ptr<engine::RewardedAd> ad, const std::string& error);
    void WatchShownAd();
    void DispatchPendingEvents();

    std::string _adUnitId;
    bool _initialized = false;
    std::vector<std::string> _TEST_DEVICES;
    std::optional<RewardEventArgs> _pendingRewardArgs;
    AdEvent<AdManager&, const RewardEventArgs&> OnAdWatched;
    bool _pendingNoRewardArgs = false;
    AdEvent<AdManager&> OnAdNotWatched;
    bool _isLatestAdLoaded = false;
    AdEvent<AdManager&> OnAdLoaded;
    std::unique_ptr<engine::RewardedAd> _rewardedAd;
    double _timeAdStart = 0.0;
    int _showsAskedFor = 0;
};

} // namespace game
