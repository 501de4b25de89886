#pragma once

#include <functional>
#include <string>

#include "engine/platform/AdReward.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// One advertisement that the rewarded-ads service has loaded. It is shown at most once;
// destroying it withdraws it, and closes it without a reward if it is on the screen.
class RewardedAd {
public:
    using RewardListener = std::function<void(const AdReward&)>;

    virtual ~RewardedAd() = default;

    virtual bool CanShowAd() const = 0;
    // Shows it over the game; `onReward` runs once the player has earned the reward, before the
    // advertisement is closed.
    virtual void Show(RewardListener onReward) = 0;
    // Where the advertisement came from, as the service describes it, for the log.
    virtual std::string GetResponseInfo() const = 0;

    // Showing failed (with the error); the shown advertisement was closed. A listener may destroy
    // this advertisement.
    UiEvent<const std::string&> onFullScreenFailed;
    UiEvent<> onFullScreenClosed;
};

} // namespace engine
