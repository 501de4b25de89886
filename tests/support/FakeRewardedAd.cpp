#include "support/FakeRewardedAd.h"

namespace testing_support {

// The closed listener may destroy this ad: nothing of it is touched after.
void FakeRewardedAd::Show(RewardListener onReward) {
    ++_script.showsAsked;
    _shown = true;
    switch (_script.show) {
    case AdScript::Show::Aborted:
        onFullScreenFailed.Invoke("the fake ad was aborted");
        return;
    case AdScript::Show::Watched:
        onReward(engine::AdReward{RewardType, RewardAmount});
        break;
    case AdScript::Show::RewardedThenFailed:
        onReward(engine::AdReward{RewardType, RewardAmount});
        onFullScreenFailed.Invoke("the fake ad failed after its reward");
        return;
    case AdScript::Show::ClosedEarly:
        break;
    }
    onFullScreenClosed.Invoke();
}

} // namespace testing_support
