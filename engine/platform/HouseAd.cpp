#include "engine/platform/HouseAd.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ScreenLoader.h"

namespace engine {

HouseAd::HouseAd(Application& app, std::string adUnitId)
    : _app(app)
    , _adUnitId(std::move(adUnitId)) {}

HouseAd::~HouseAd() {
    if (HouseAdOverlay* overlay = _overlay) {
        overlay->onClosed = nullptr;
        overlay->Dismiss();
    }
}

void HouseAd::Show(RewardListener onReward) {
    if (_shown) {
        onFullScreenFailed.Invoke("this advertisement was shown already");
        return;
    }
    _shown = true;
    HouseAdOverlay* overlay = Instantiate();
    if (overlay == nullptr) {
        onFullScreenFailed.Invoke(std::string("the house ad cannot be built from ") + ScreenFile);
        return;
    }
    _onReward = std::move(onReward);
    overlay->onClosed = [this](bool rewardEarned) { OnOverlayClosed(rewardEarned); };
    _overlay = overlay;
}

// A template, so that the overlay wakes up whole, its texts filled.
GameObject& HouseAd::BuildOverlay(SceneManager& scenes, Transform* parent) {
    auto* loader = Application::Current().GetSystem<ScreenLoader>();
    GameObject* root = loader != nullptr ? loader->Build(scenes, ScreenFile, parent) : nullptr;
    GameObject& overlay = root != nullptr ? *root : scenes.CreateObject(TemplateName, parent);
    overlay.AddComponent<HouseAdOverlay>();
    return overlay;
}

// Nothing when the screen could not be built: an advertisement is never shown without its close
// button.
HouseAdOverlay* HouseAd::Instantiate() {
    SceneManager& scenes = _app.GetSceneManager();
    if (!scenes.HasTemplate(TemplateName)) {
        scenes.RegisterTemplate(TemplateName, BuildOverlay);
    }
    GameObject* root = scenes.Instantiate(TemplateName);
    if (root == nullptr) {
        return nullptr;
    }
    if (ScreenLoader::FindInScreen(*root, HouseAdOverlay::CloseButtonName) == nullptr) {
        scenes.Destroy(*root);
        return nullptr;
    }
    // A real advertisement stays over the game whatever the game does meanwhile.
    scenes.MarkPersistent(*root);
    return root->GetComponent<HouseAdOverlay>();
}

std::string HouseAd::GetResponseInfo() const {
    return "house ad of " + _adUnitId;
}

// A closed listener may destroy this advertisement, so nothing of it is touched after that call.
void HouseAd::OnOverlayClosed(bool rewardEarned) {
    _overlay = nullptr;
    const RewardListener reward = std::move(_onReward);
    if (rewardEarned && reward) {
        reward(AdReward{RewardType, RewardAmount});
    }
    onFullScreenClosed.Invoke();
}

} // namespace engine
