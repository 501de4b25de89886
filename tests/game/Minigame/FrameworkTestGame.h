#pragma once

#include <string>

#include "game/Minigame/MiniGameController.h"

namespace engine {
class SceneManager;
}

namespace framework_test {

// A minigame that only the tests play: its run starts under the name it is given, and the test
// decides its score and cones and when the run ends.
class FrameworkTestGame final : public game::MiniGameController {
public:
    explicit FrameworkTestGame(std::string name)
        : _name(std::move(name)) {}

    void Start() override { StartMinigame(_name); }
    void Restart() override;
    void KeepPlaying() override;

    void EndRun(int runScore, int runCones);
    void PlayOn(int runScore, int runCones);

    int restarts = 0;
    int keptPlaying = 0;

private:
    std::string _name;
};

// Registers a scene holding the test game (run under `gameName`) and the minigame screens.
void RegisterFrameworkTestGame(engine::SceneManager& scenes, const std::string& sceneName,
                               const std::string& gameName);

} // namespace framework_test
