#pragma once

namespace engine {
class GameObject;
class SceneManager;
class Transform;
} // namespace engine

namespace game {

// The small maze that the AR maze game puts on a found surface: a board of 5 x 5 cells with
// walls the walker bumps into, four spawn points for the objective and one for the walker. Its
// up is its local y; the board's top lies at y = 0.
struct WibbetMazeModel {
    static constexpr int Cells = 5;
    static constexpr float CellSize = 0.15f;
    static constexpr float WallHeight = 0.08f;
    static constexpr float WallThickness = 0.025f;
    // Where the walker's and the objective's centres stand above the board: the walker, a ball
    // of that radius, rests on the board from the start.
    static constexpr float SpawnHeight = 0.035f;

    struct Built {
        engine::GameObject* maze = nullptr;
        engine::Transform* objectiveSpawns = nullptr;
        engine::Transform* playerSpawn = nullptr;
    };

    static Built Build(engine::SceneManager& scenes, engine::Transform& parent);
};

} // namespace game
