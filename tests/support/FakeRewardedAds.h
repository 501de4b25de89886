#pragma once

#include <string>

#include "engine/platform/AdRequestConfiguration.h"
#include "engine/platform/RewardedAds.h"

namespace testing_support {

// What the fake ad service does, chosen by the test; it outlives restarts of the game.
struct AdScript {
    enum class Load { Loaded, Failed };
    // Watched: the reward, then the close. ClosedEarly: the close only. Aborted: the show fails.
    // RewardedThenFailed: the reward, then a failure before the close.
    enum class Show { Watched, ClosedEarly, Aborted, RewardedThenFailed };

    Load load = Load::Loaded;
    Show show = Show::Watched;
    int loadsAsked = 0;
    int showsAsked = 0;
    engine::AdRequestConfiguration configuration;
};

// A rewarded-ads service that answers at once, as the script says.
class FakeRewardedAds final : public engine::RewardedAds {
public:
    explicit FakeRewardedAds(AdScript& script)
        : _script(script) {}

    void SetRequestConfiguration(const engine::AdRequestConfiguration& configuration) override;
    void Initialize(InitializationListener onInitialized) override;
    void Load(const std::string& adUnitId, LoadListener onLoaded) override;

private:
    AdScript& _script;
};

} // namespace testing_support
