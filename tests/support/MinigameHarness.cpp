/*
 * Opens a minigame scene from a settled home and steps it frame by frame until its complete screen
 * is active. The constructor that takes a scene name adds the meter values to the store setup
 * first, so they are stored before the base class restarts the game, and loads the scene last.
 */
#include "support/MinigameHarness.h"

#include <cmath>

#include "engine/input/Input.h"

namespace testing_support {

namespace {

// Empty lines stand for no setup in tables of cases.
std::vector<std::string> WithEnergy(std::vector<std::string> storeSetup) {
    std::erase(storeSetup, "");
    storeSetup.push_back("store set SleepMeter int 80");
    storeSetup.push_back("store set HappyMeter int 50");
    return storeSetup;
}

} // namespace

MinigameHarness::MinigameHarness(std::vector<std::string> storeSetup, Options options)
    : HomeHarness(std::move(storeSetup), std::move(options)) {}

MinigameHarness::MinigameHarness(const std::string& sceneName, std::vector<std::string> storeSetup,
                                 std::uint64_t seed)
    : MinigameHarness(WithEnergy(std::move(storeSetup)), Seeded(seed)) {
    OpenGame(sceneName);
}

MinigameHarness::Options MinigameHarness::Seeded(std::uint64_t seed) {
    Options options;
    options.seed = seed;
    return options;
}

void MinigameHarness::OpenGame(const std::string& sceneName) {
    App().GetSceneManager().LoadScene(sceneName);
    RunFrames(2);
}

bool MinigameHarness::IsCompleteScreenShown() {
    // A missing controller or screen object counts as not shown.
    const game::MiniGameController* controller = GetController();
    const engine::GameObject* complete =
        controller != nullptr ? controller->miniGameCompleteScreen.Get() : nullptr;
    return complete != nullptr && complete->IsActiveInHierarchy();
}

bool MinigameHarness::PlayUntilComplete(double maxSeconds) {
    const long frames = std::lround(maxSeconds / FrameSeconds());
    // Checked before each frame, so a screen already up costs none; at 1/60 s a frame, 2 s allows
    // 120 frames.
    for (long frame = 0; frame < frames && !IsCompleteScreenShown(); ++frame) {
        RunFrames(1);
    }
    return IsCompleteScreenShown();
}

void MinigameHarness::PressAt(glm::vec2 point) {
    // Press and release go into separate frames, so the game sees the pointer down for one.
    Driver().RunFrame([point](engine::Input& input) { input.FeedPointerDown(point); });
    Driver().RunFrame([point](engine::Input& input) { input.FeedPointerUp(point); });
}

} // namespace testing_support
