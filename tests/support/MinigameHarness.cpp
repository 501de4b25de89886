#include "support/MinigameHarness.h"

#include <cmath>

namespace testing_support {

MinigameHarness::MinigameHarness(std::vector<std::string> storeSetup, Options options)
    : HomeHarness(std::move(storeSetup), std::move(options)) {}

void MinigameHarness::OpenGame(const std::string& sceneName) {
    App().GetSceneManager().LoadScene(sceneName);
    RunFrames(2);
}

bool MinigameHarness::IsCompleteScreenShown() {
    const game::MiniGameController* controller = GetController();
    const engine::GameObject* complete =
        controller != nullptr ? controller->miniGameCompleteScreen.Get() : nullptr;
    return complete != nullptr && complete->IsActiveInHierarchy();
}

bool MinigameHarness::PlayUntilComplete(double maxSeconds) {
    const long frames = std::lround(maxSeconds / FrameSeconds());
    for (long frame = 0; frame < frames && !IsCompleteScreenShown(); ++frame) {
        RunFrames(1);
    }
    return IsCompleteScreenShown();
}

} // namespace testing_support
