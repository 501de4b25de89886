#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Minigame/MiniGameController.h"
#include "support/HomeHarness.h"

namespace testing_support {

// A game past its tutorial that leaves the home for a minigame scene: a game's tests boot its
// scene headless, play it through its controller or the driver, and read the complete screen.
class MinigameHarness : public HomeHarness {
public:
    explicit MinigameHarness(std::vector<std::string> storeSetup = {}, Options options = {});

    // A run of `sceneName` on `seed`, opened with the energy and happiness to play on top of
    // `storeSetup`.
    MinigameHarness(const std::string& sceneName, std::vector<std::string> storeSetup, std::uint64_t seed);

    // The options of a run on that seed.
    static Options Seeded(std::uint64_t seed);

    // Loads the scene straight away (no energy gate) and runs its first frame, in which the
    // controller starts its run.
    void OpenGame(const std::string& sceneName);
    // The scene's controller: the component on the object tagged "GameController"; null when
    // the scene has none of that type.
    template <class Controller = game::MiniGameController> Controller* GetController() {
        engine::GameObject* object = App().GetSceneManager().FindWithTag(game::MiniGameController::Tag);
        return object != nullptr ? object->GetComponent<Controller>() : nullptr;
    }
    bool IsCompleteScreenShown();
    // Runs frames until the complete screen shows, for at most `maxSeconds` of game time; whether
    // it came.
    bool PlayUntilComplete(double maxSeconds);
    std::string Scene() { return Command("scene"); }
    // The pointer pressed at that screen point for a frame, then released there.
    void PressAt(glm::vec2 point);
};

} // namespace testing_support
