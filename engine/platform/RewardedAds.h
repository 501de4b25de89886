#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/AdRequestConfiguration.h"
#include "engine/platform/RewardedAd.h"

namespace engine {

// The rewarded-advertisement service: the player watches an advertisement to earn a reward.
// Listeners may be called from within the call that asked, or later on the main thread.
class RewardedAds {
public:
    using InitializationListener = std::function<void()>;
    // The loaded advertisement, or none and the error.
    using LoadListener = std::function<void(std::unique_ptr<RewardedAd> ad, const std::string& error)>;

    virtual ~RewardedAds() = default;

    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void Initialize(InitializationListener onInitialized) = 0;
    // Loads one advertisement of that ad unit with a default request.
    virtual void Load(const std::string& adUnitId, LoadListener onLoaded) = 0;
};

} // namespace engine
