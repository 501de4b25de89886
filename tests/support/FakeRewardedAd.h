#pragma once

#include "engine/platform/RewardedAd.h"
#include "support/FakeRewardedAds.h"

namespace testing_support {

// One ad of the fake service: shown, it plays out at once as the script says.
class FakeRewardedAd final : public engine::RewardedAd {
public:
    static constexpr const char* RewardType = "fake reward";
    static constexpr double RewardAmount = 10.0;

    explicit FakeRewardedAd(AdScript& script)
        : _script(script) {}

    bool CanShowAd() const override { return !_shown; }
    void Show(RewardListener onReward) override;
    std::string GetResponseInfo() const override { return "fake ad"; }

private:
    AdScript& _script;
    bool _shown = false;
};

} // namespace testing_support
