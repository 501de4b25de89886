#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The AR maze's scene: the camera picture with the view the player turns, the plane
// generator, the maze root with its controller and model, the maze's panels and the minigame
// screens; and the two props a run makes, the walker and the objective.
struct WibbetMazeScene {
    static void Build(engine::SceneManager& scenes);
    static void RegisterTemplates(engine::SceneManager& scenes);
};

} // namespace game
