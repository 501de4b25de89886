#pragma once

#include <string>
#include <string_view>

#include "engine/platform/AdRequestConfiguration.h"
#include "engine/platform/RewardedAds.h"

namespace engine {

class Application;

// The desktop's rewarded advertisements: house ads, the game's own content shown for a few
// seconds (HouseAd). Nothing is fetched from anywhere, so every device sees the same ads and the
// request configuration is only logged. A load succeeds at once for an ad unit id in the
// service's form (a publisher prefix, 16 digits, "/", 10 digits) while the house ad's screen file
// is there.
class HouseAds final : public RewardedAds {
public:
    explicit HouseAds(Application& app)
        : _app(app) {}

    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
    void Initialize(InitializationListener onInitialized) override;
    void Load(const std::string& adUnitId, LoadListener onLoaded) override;

    static bool IsValidAdUnitId(std::string_view adUnitId);

private:
    Application& _app;
    bool _initialized = false;
};

} // namespace engine
