/*
 * Keeps one rewarded advertisement loaded ahead, shows it on request and tells subscribers how it
 * went. Initialize configures and starts the service, whose callback asks for the first load;
 * closing a shown advertisement asks for the next. Callbacks from the service leave their results
 * in pending fields, and Update turns these into events once Initialize has finished. Initialize
 * needs AppManager::instance and its player data to be in place, because the daily counters depend
 * on the login dates.
 */
#include "game/Monetization/AdManager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Handle.h"
#include "engine/platform/RewardedAds.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/Utils/Constants.h"

namespace game {
namespace {

constexpr std::size_t TestDeviceIdLength = 32;

// Accepts exactly 32 digits or capital letters A to F; lower-case letters are refused. The
// character is taken as unsigned because isdigit is undefined for negative values.
bool IsTestDeviceId(const std::string& id) {
    return id.size() == TestDeviceIdLength && std::all_of(id.begin(), id.end(), [](unsigned char c) {
               return std::isdigit(c) != 0 || (c >= 'A' && c <= 'F');
           });
}

// Text of blanks alone gives an empty string; without that check substr would throw on npos. For "
// AB " first is 1 and last is 2, so two characters are taken.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

bool SameCalendarDate(const engine::DateTime& a, const engine::DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

} // namespace

void AdManager::Initialize() {
    engine::Application& app = App();
    ReadSettings();
    engine::RewardedAds& service = app.GetRewardedAds();
    // Set before the service starts, so that the configuration is in place when the callback asks
    // for the first load.
    service.SetRequestConfiguration(
        engine::AdRequestConfiguration{_TEST_DEVICES, app.GetSettings().GetBool("ad_same_app_key", true)});
    // The callback may come after this component is gone. The handle then tests false, where a
    // plain this would dangle.
    const engine::Handle<AdManager> self(this);
    service.Initialize([self] {
        if (self) {
            self->LoadRewardedAd(false);
        }
    });
    ResetDailyCounters();
    app.GetStore().Flush();
    _initialized = true;
}

void AdManager::ReadSettings() {
    const engine::Settings& settings = App().GetSettings();
    _adUnitId = settings.GetString("ad_unit_id");
    // Cleared first, so that reading the settings again does not list a device twice.
    _TEST_DEVICES.clear();
    std::istringstream ids(settings.GetString("ad_test_devices"));
    for (std::string id; std::getline(ids, id, ',');) {
        id = Trimmed(id);
        if (IsTestDeviceId(id)) {
            _TEST_DEVICES.push_back(id);
        } else if (!id.empty()) {
            App().GetLog().Write("[AdManager] not a test device id, left out: " + id);
        }
    }
}

// Only here, at start: a game left running past midnight keeps the day's counts until it starts
// again.
void AdManager::ResetDailyCounters() {
    engine::Store& store = App().GetStore();
    engine::Log& log = App().GetLog();
    PlayerDataManager& player = AppManager::instance->GetPlayerDataManager();
    // Calendar dates are compared, not hours passed: a login just before midnight and one just
    // after it count as two days. Both a first play and a new day go on to zero the counters; the
    // same day returns early. Initialize flushes the store afterwards.
    if (player.IsCurrentSessionFirstLogin()) {
        log.Write("[AdManager] first play");
    } else if (!SameCalendarDate(player.GetLastLoginDate(), player.GetTodayLoginDate())) {
        log.Write("[AdManager] new day reset");
    } else {
        log.Write("[AdManager] same day");
        return;
    }
    store.SetInt(Constants::AD_GIFTCOUNTER, 0);
    store.SetInt(Constants::AD_SLEEPCOUNTER, 0);
}

bool AdManager::IsAdLoaded() const {
    return _rewardedAd != nullptr && _rewardedAd->CanShowAd();
}

// An unforced call keeps an advertisement that can still be shown, but replaces one that no longer
// can. The old one is dropped before the request, so IsAdLoaded stays false until a result
// arrives, and after a failed load too.
void AdManager::LoadRewardedAd(bool forceReload) {
    if (IsAdLoaded() && !forceReload) {
        return;
    }
    ClearLoadedAd();
    App().GetLog().Write("AdManager: Loading the rewarded ad.");
    const engine::Handle<AdManager> self(this);
    App().GetRewardedAds().Load(_adUnitId,
                                [self](std::unique_ptr<engine::RewardedAd> ad, const std::string& error) {
                                    if (self) {
                                        self->OnAdLoadResult(std::move(ad), error);
                                    }
                                });
}

// No retry: the next load comes with the next closed advertisement or the next forced load.
void AdManager::OnAdLoadResult(std::unique_ptr<engine::RewardedAd> ad, const std::string& error) {
    engine::Log& log = App().GetLog();
    if (ad == nullptr || !error.empty()) {
        log.Write("AdManager: Rewarded ad failed to load an ad with error : " + error);
        return;
    }
    log.Write("AdManager: Rewarded ad loaded with response : " + ad->GetResponseInfo());
    _rewardedAd = std::move(ad);
    _isLatestAdLoaded = true;
}

// The flag goes with the advertisement, or the next Update would announce one that is no longer
// held.
void AdManager::ClearLoadedAd() {
    _isLatestAdLoaded = false;
    _rewardedAd.reset();
}

// A subscription to the watched or not-watched event serves one request, so subscribe before
// calling this. With two requests made so far, subscriptions stamped 2 stay and those stamped 1
// are forgotten; then the count becomes 3. A request counts even when nothing is loaded, and in
// that case neither event is raised.
void AdManager::ShowRewardedAd() {
    OnAdWatched.ForgetSubscribedBefore(_showsAskedFor);
    OnAdNotWatched.ForgetSubscribedBefore(_showsAskedFor);
    ++_showsAskedFor;
    if (!IsAdLoaded()) {
        // "True" means that no advertisement is held, "False" that one is held but can no longer
        // be shown.
        App().GetLog().Write(std::string("AdManager: Show rewarded Ad is null: ") +
                             (_rewardedAd == nullptr ? "True" : "False"));
        return;
    }
    _isLatestAdLoaded = false;
    // Results left from an earlier advertisement must not reach the subscribers of this one.
    _pendingRewardArgs.reset();
    _pendingNoRewardArgs = false;
    _timeAdStart = App().GetTime().UnscaledTotalTime();
    // The listeners are attached before Show, so that a failure reported during that call is not
    // missed.
    WatchShownAd();
    App().GetLog().Write("AdManager: Show rewarded Ad");
    const engine::Handle<AdManager> self(this);
    _rewardedAd->Show([self](const engine::AdReward& reward) {
        if (self) {
            self->_pendingRewardArgs = RewardEventArgs{reward.type, reward.amount};
        }
    });
}

// The service's callbacks only leave values behind; the events are raised on the next frame.
void AdManager::WatchShownAd() {
    const engine::Handle<AdManager> self(this);
    _rewardedAd->onFullScreenFailed.AddListener([self](const std::string& error) {
        if (self) {
            self->_pendingNoRewardArgs = true;
            self->App().GetLog().Write(
                "AdManager: Rewarded ad failed to open full screen content with error : " + error);
        }
    });
    _rewardedAd->onFullScreenClosed.AddListener([self] {
        if (self) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.1f",
                          self->App().GetTime().UnscaledTotalTime() - self->_timeAdStart);
            self->App().GetLog().Write(std::string("AdManager: Rewarded ad closed after ") + seconds + " s");
            self->LoadRewardedAd(true);
        }
    });
}

void AdManager::Update() {
    if (_initialized) {
        DispatchPendingEvents();
    }
}

// A reward and a failure pending in the same frame are told in that order.
void AdManager::DispatchPendingEvents() {
    if (_pendingRewardArgs) {
        const RewardEventArgs reward = *std::exchange(_pendingRewardArgs, std::nullopt);
        OnAdWatched.Raise(*this, reward);
    }
    if (std::exchange(_pendingNoRewardArgs, false)) {
        OnAdNotWatched.Raise(*this);
    }
    if (std::exchange(_isLatestAdLoaded, false)) {
        OnAdLoaded.Raise(*this);
    }
}

// The stamp is the number of requests so far, which ShowRewardedAd compares to tell new
// subscriptions from old ones.
void AdManager::AddOnAdWatched(engine::Component& subscriber, WatchedHandler handler) {
    OnAdWatched.Add(subscriber, std::move(handler), _showsAskedFor);
}

void AdManager::RemoveOnAdWatched(const engine::Component& subscriber) {
    OnAdWatched.Remove(subscriber);
}

void AdManager::AddOnAdNotWatched(engine::Component& subscriber, NotifyHandler handler) {
    OnAdNotWatched.Add(subscriber, std::move(handler), _showsAskedFor);
}

void AdManager::RemoveOnAdNotWatched(const engine::Component& subscriber) {
    OnAdNotWatched.Remove(subscriber);
}

// ShowRewardedAd does not forget these subscriptions: they last across shows until they are
// removed or their component is gone.
void AdManager::AddOnAdLoaded(engine::Component& subscriber, NotifyHandler handler) {
    OnAdLoaded.Add(subscriber, std::move(handler), _showsAskedFor);
}

void AdManager::RemoveOnAdLoaded(const engine::Component& subscriber) {
    OnAdLoaded.Remove(subscriber);
}

} // namespace game
