/*
 * Loading and initialization call their listener before returning, and the script, which the
 * loaded ads share by reference, keeps what was asked.
 */
#include "support/FakeRewardedAds.h"

#include <memory>

#include "support/FakeRewardedAd.h"

namespace testing_support {

void FakeRewardedAds::SetRequestConfiguration(const engine::AdRequestConfiguration& configuration) {
    _script.configuration = configuration;
}

void FakeRewardedAds::Initialize(InitializationListener onInitialized) {
    onInitialized();
}

void FakeRewardedAds::Load(const std::string& adUnitId, LoadListener onLoaded) {
    // Counted before the outcome is chosen, so failed loads count too.
    ++_script.loadsAsked;
    if (_script.load == AdScript::Load::Failed) {
        onLoaded(nullptr, "no fill for " + adUnitId);
        return;
    }
    onLoaded(std::make_unique<FakeRewardedAd>(_script), "");
}

} // namespace testing_support
