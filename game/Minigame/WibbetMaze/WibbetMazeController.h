#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/Minigame/MiniGameController.h"

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class WibbetMazePlayer;
class WibbetMazeSounds;

// The AR maze: the player aims the view at a found surface and places a small maze there, then
// steers a walker through it by pointing: it walks toward the point at the centre of the view.
// Each time it reaches the objective the score rises and the objective moves to another spawn
// point. The run never starts through the framework: no name, no id, no cones.
class WibbetMazeController final : public MiniGameController {
public:
    static constexpr const char* PlayerTemplate = "WibbetMazeWalker";
    static constexpr const char* TargetTemplate = "WibbetMazeGoal";
    static constexpr float RunSeconds = 300000.0f; // in practice no limit
    static constexpr float PlayRayDistance = 1000.0f;

    std::string playerTemplate = PlayerTemplate;
    std::string targetTemplate = TargetTemplate;
    engine::Handle<engine::GameObject> gamePanel;
    engine::Handle<engine::GameObject> setupPanel;
    engine::Handle<engine::GameObject> placePanel;
    engine::Handle<engine::GameObject> bottomPanel;
    engine::Handle<engine::GameObject> maze;
    engine::Handle<engine::GameObject> generatePlanes;
    engine::Handle<engine::GameObject> waypoint;
    engine::Handle<engine::Transform> objectiveSpawns;
    engine::Handle<engine::Transform> playerSpawn;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::Text> tapToStartText;
    engine::Handle<WibbetMazePlayer> player;
    engine::Handle<engine::GameObject> objective;
    std::vector<engine::Handle<engine::GameObject>> generatedPlanes;
    std::vector<engine::Handle<engine::Transform>> objectiveSpawnsList;
    bool initGame = false;
    bool inGame = false;
    bool inSetup = false;
    int lastSpawnNumber = -1;
    int spawnNumber = -1;
    float timeLeft = 0.0f;
    bool skippedFrame = false;
    float maxRayDistance = 30.0f;
    std::uint32_t collisionLayer = 1024; // layer 10, where found surfaces lie
    engine::Handle<engine::Transform> parent;
    engine::Handle<WibbetMazeSounds> sounds;

    void Start() override;
    void Update() override;

    // Places the maze where it stands (the place button) and waits for a tap.
    void InitGame();
    // Moves the objective to a spawn point other than the one it was taken from.
    void PlaceObjective();
    void Score();
    // Back to aiming at surfaces (the back-to-setup button).
    void ResetToSetupMenu();
    // The way home: the found surfaces go first.
    void ReturnToMainMenu();
    void GameOver();
    // The replay button: a new run on the same spot. It is the maze's own and does not go through
    // the base, so a replay here is not reported.
    void Restart() override;

private:
    void FollowSurfaces();
    void WaitForTap();
    void PlayFrame();
    void AimWalker();
    void WriteLabels();
    void DestroyRun();
    void ShowTopBar(bool shown);
    bool IsCompleteScreenShown() const;
};

} // namespace game
