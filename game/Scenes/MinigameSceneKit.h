#pragma once

#include <functional>

namespace engine {
class GameObject;
class SceneManager;
} // namespace engine

namespace game {

class MiniGameController;

// What every minigame scene shares, built from the minigame screen files and bound to the
// scene's controller: the top bar (score, cones, close), the complete screen, the second-chance
// screen, the quit question and the out-of-energy offers. A game's scene builder calls Build once
// with its controller; its own interface goes in a screen file of its own.
struct MinigameSceneKit {
    static constexpr const char* File = "minigame_screens.json";

    // The kit's canvas, drawn over the game's own. The replay button calls the controller's
    // TryToRestart, or `replay` when one is given (the games whose run never starts through the
    // framework replay on their own terms). The controller's object takes the tag "GameController".
    static engine::GameObject* Build(engine::SceneManager& scenes, MiniGameController& controller,
                                     std::function<void()> replay = {});
};

} // namespace game
