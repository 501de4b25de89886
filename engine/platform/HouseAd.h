#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/platform/HouseAdOverlay.h"
#include "engine/platform/RewardedAd.h"

namespace engine {

class Application;

// One house ad: shown, it puts the overlay of assets/screens/house_ad.json over everything, and
// over every scene load, until the player closes it; closed after its countdown it has earned
// the reward.
class HouseAd final : public RewardedAd {
public:
    static constexpr const char* ScreenFile = "house_ad.json";
    static constexpr const char* TemplateName = "HouseAd";
    static constexpr const char* RewardType = "reward";
    static constexpr double RewardAmount = 1.0;

    HouseAd(Application& app, std::string adUnitId);
    ~HouseAd() override;
    HouseAd(const HouseAd&) = delete;
    HouseAd& operator=(const HouseAd&) = delete;

    bool CanShowAd() const override { return !_shown; }
    void Show(RewardListener onReward) override;
    std::string GetResponseInfo() const override;

private:
    static GameObject& BuildOverlay(SceneManager& scenes, Transform* parent);
    HouseAdOverlay* Instantiate();
    void OnOverlayClosed(bool rewardEarned);

    Application& _app;
    std::string _adUnitId;
    bool _shown = false;
    RewardListener _onReward;
    Handle<HouseAdOverlay> _overlay;
};

} // namespace engine
