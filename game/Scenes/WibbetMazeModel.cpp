/*
 * Builds the maze as a tree of scene objects under one "maze" node: a board, its walls and the
 * spawn points. Walls and cells are described by whole grid numbers, which Along and CellCentre
 * turn into positions centred on the maze's origin. Everything is placed in local coordinates, so
 * moving or turning the parent carries the whole maze with it. Colliders and pictures are derived
 * from the same sizes, so what is seen matches what is bumped into.
 */
#include "game/Scenes/WibbetMazeModel.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

constexpr const char* Art = "minigame/wibbet_maze/";
constexpr float BoardThickness = 0.02f;
// The board reaches a little past the outer walls.
constexpr float BoardMargin = 0.05f;
// The board's picture sorts below the walls, with room between -40 and 0 for pictures that lie on
// the floor.
constexpr int BoardOrder = -40;
constexpr int WallOrder = 0;

// One wall, one cell long, on the cell grid: from corner (x, z) one cell along x or along z.
struct Wall {
    // Corners run from 0 to Cells, one more than the cells do. For example {1, 4, true} goes from
    // corner (1, 4) to (2, 4) and parts cell (1, 3) from cell (1, 4).
    int x;
    int z;
    bool alongX;
};

// The inner walls; the outer ones close the board all round. Row 0 is the near side.
constexpr std::array<Wall, 14> InnerWalls{{
    {1, 4, true},
    {2, 3, true},
    {0, 2, true},
    {3, 2, true},
    {1, 1, true},
    {2, 1, true},
    {4, 1, true},
    {3, 4, false},
    {1, 3, false},
    {3, 3, false},
    {4, 3, false},
    {2, 2, false},
    {4, 2, false},
    {2, 1, false},
}};

// Cell indices run from 0 to Cells - 1 on both axes.
struct Cell {
    int x;
    int z;
};
// Three corner cells and the middle one. The fourth corner is the walker's, so no objective spawn
// shares its cell.
constexpr std::array<Cell, 4> ObjectiveCells{{{0, 4}, {4, 4}, {2, 2}, {4, 0}}};
constexpr Cell PlayerCell{0, 0};

// Position of a grid corner on either axis: corner 0 gives (0 - 2.5) * 0.15 = -0.375 and corner 5
// gives 0.375. The division must be done in floats, because 5 / 2 in integers is 2 and would push
// the maze off centre.
float Along(int corner) {
    return (static_cast<float>(corner) - static_cast<float>(WibbetMazeModel::Cells) / 2.0f) *
           WibbetMazeModel::CellSize;
}

// Cell 0 gives -0.375 + 0.075 = -0.3, and cell 2 gives 0, the middle of the board.
glm::vec3 CellCentre(const Cell& cell, float height) {
    const float half = WibbetMazeModel::CellSize / 2.0f;
    return {Along(cell.x) + half, height, Along(cell.z) + half};
}

engine::SpriteRenderer& AddPicture(engine::GameObject& object, const char* sprite, glm::vec2 size,
                                   int order) {
    auto& picture = object.AddComponent<engine::SpriteRenderer>();
    picture.sprite = std::string(Art) + sprite;
    picture.size = size;
    picture.sortingOrder = order;
    return picture;
}

// A flat picture on top of its parent, lying in the parent's x/z plane.
void AddLyingPicture(engine::SceneManager& scenes, engine::Transform& parent, const std::string& name,
                     const char* sprite, glm::vec2 size, float height, int order) {
    engine::GameObject& lying = scenes.CreateObject(name, &parent);
    lying.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    // A quarter turn about x lays the upright picture flat, so the first number of its size runs
    // along the parent's x and the second along its z.
    lying.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    AddPicture(lying, sprite, size, order);
}

void BuildBoard(engine::SceneManager& scenes, engine::Transform& maze) {
    // 0.15 * 5 + 2 * 0.05 = 0.85, so the board ends 0.425 from the centre, while the outer walls'
    // far faces are at 0.3875.
    const float side = WibbetMazeModel::CellSize * WibbetMazeModel::Cells + 2.0f * BoardMargin;
    engine::GameObject& board = scenes.CreateObject("mazeBoard", &maze);
    auto& collider = board.AddComponent<engine::BoxCollider>();
    collider.SetSize({side, BoardThickness, side});
    // Sinks the box by half its thickness so that its top is exactly at y = 0, the height that the
    // walls and spawn points are measured from.
    collider.SetCenter({0.0f, -BoardThickness / 2.0f, 0.0f});
    AddLyingPicture(scenes, board.GetTransform(), "mazeBoardPicture", "floor", glm::vec2(side), 0.0f,
                    BoardOrder);
}

// The wall's face stands in its own x/y plane; its top lies over it.
void BuildWall(engine::SceneManager& scenes, engine::Transform& walls, const Wall& wall, int index) {
    // One wall thickness longer than a cell, 0.175 in all, so each end reaches 0.0125 past its
    // corner. Without this, walls meeting at a right angle would leave a notch there.
    const float length = WibbetMazeModel::CellSize + WibbetMazeModel::WallThickness;
    const float half = WibbetMazeModel::CellSize / 2.0f;
    engine::GameObject& object = scenes.CreateObject("mazeWall" + std::to_string(index), &walls);
    engine::Transform& transform = object.GetTransform();
    // The object stands at the middle of the wall's length: {3, 4, false} lands at x = 0.075, z =
    // 0.3. The turn about y then points local x along the wall, so one collider and one set of
    // pictures serve both directions.
    transform.SetLocalPosition(wall.alongX ? glm::vec3{Along(wall.x) + half, 0.0f, Along(wall.z)}
                                           : glm::vec3{Along(wall.x), 0.0f, Along(wall.z) + half});
    transform.SetLocalEulerAngles({0.0f, wall.alongX ? 0.0f : 90.0f, 0.0f});
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.SetSize({length, WibbetMazeModel::WallHeight, WibbetMazeModel::WallThickness});
    // Raised by half the height so that the wall stands on the board instead of sinking into it.
    collider.SetCenter({0.0f, WibbetMazeModel::WallHeight / 2.0f, 0.0f});
    engine::GameObject& face = scenes.CreateObject("mazeWallFace", &transform);
    face.GetTransform().SetLocalPosition({0.0f, WibbetMazeModel::WallHeight / 2.0f, 0.0f});
    AddPicture(face, "wall", {length, WibbetMazeModel::WallHeight}, WallOrder);
    AddLyingPicture(scenes, transform, "mazeWallTop", "wall_top", {length, WibbetMazeModel::WallThickness},
                    WibbetMazeModel::WallHeight, WallOrder);
}

// Each pass adds one piece to all four outer sides, giving walls 0 to 19. The 14 inner walls
// continue the numbering from 20 to 33, so every name is distinct.
void BuildWalls(engine::SceneManager& scenes, engine::Transform& maze) {
    engine::GameObject& walls = scenes.CreateObject("mazeWalls", &maze);
    int index = 0;
    for (int cell = 0; cell < WibbetMazeModel::Cells; ++cell) {
        for (const Wall& outer : {Wall{cell, 0, true}, Wall{cell, WibbetMazeModel::Cells, true},
                                  Wall{0, cell, false}, Wall{WibbetMazeModel::Cells, cell, false}}) {
            BuildWall(scenes, walls.GetTransform(), outer, index++);
        }
    }
    for (const Wall& inner : InnerWalls) {
        BuildWall(scenes, walls.GetTransform(), inner, index++);
    }
}

// Returns the parent of the spawn points; the points themselves are its children, in the order of
// ObjectiveCells.
engine::Transform& BuildSpawns(engine::SceneManager& scenes, engine::Transform& maze) {
    engine::GameObject& spawns = scenes.CreateObject("objectiveSpawns", &maze);
    for (std::size_t i = 0; i < ObjectiveCells.size(); ++i) {
        engine::GameObject& spawn =
            scenes.CreateObject("objectiveSpawn" + std::to_string(i), &spawns.GetTransform());
        spawn.GetTransform().SetLocalPosition(CellCentre(ObjectiveCells[i], WibbetMazeModel::SpawnHeight));
    }
    return spawns.GetTransform();
}

} // namespace

// The returned pointers refer to objects in the scene, so they are good for as long as those
// objects exist.
WibbetMazeModel::Built WibbetMazeModel::Build(engine::SceneManager& scenes, engine::Transform& parent) {
    engine::GameObject& maze = scenes.CreateObject("maze", &parent);
    BuildBoard(scenes, maze.GetTransform());
    BuildWalls(scenes, maze.GetTransform());
    Built built;
    built.maze = &maze;
    built.objectiveSpawns = &BuildSpawns(scenes, maze.GetTransform());
    engine::GameObject& playerSpawn = scenes.CreateObject("playerSpawn", &maze.GetTransform());
    playerSpawn.GetTransform().SetLocalPosition(CellCentre(PlayerCell, SpawnHeight));
    built.playerSpawn = &playerSpawn.GetTransform();
    return built;
}

} // namespace game
