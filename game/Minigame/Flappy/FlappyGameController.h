#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "game/Minigame/Flappy/FlappyCourse.h"
#include "game/Minigame/MiniGameController.h"

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class FlappyGameBackgroundLayer;
class FlappyGameObstacle;
class FlappyGamePomble;

// The flappy game: the pet hangs at the left and flaps up at each press while pairs of
// obstacles scroll in from the right. The course of gaps lives in the FlappyCourse; this
// controller starts and ends runs, scrolls the obstacle layer and two scenery layers at their
// own speeds, recycles the scenery, scores the passes and plays the sounds and effects.
class FlappyGameController final : public MiniGameController {
public:
    static constexpr const char* Name = "FlappyPomble";
    static constexpr float worldSpeed = -2.0f; // world units per second along x
    static constexpr float layer1Speed = 0.75f;
    static constexpr float layer2Speed = 0.1f;
    static constexpr int layer1Pieces = 3;
    static constexpr int layer2Pieces = 2;
    static constexpr float gameOverSeconds = 0.25f;
    static constexpr float secondFlapChance = 0.1f;
    static constexpr float minPitch = 0.9f;
    static constexpr float maxPitch = 1.1f;

    engine::Handle<FlappyGamePomble> pomble;
    engine::Handle<engine::Transform> worldLayer0, worldLayer1, worldLayer2;
    engine::Handle<engine::Transform> worldLayer1Pool, worldLayer2Pool;
    engine::Handle<engine::GameObject> instText;
    std::vector<engine::AudioClipPtr> possibleFlaps;
    engine::Handle<engine::AudioSource> hitAS, dingAS, flapAS;
    std::vector<engine::Handle<FlappyGameObstacle>> allObs;
    engine::Handle<engine::GameObject> passBurst; // a MiniGameParticle, shown to play
    engine::Handle<engine::Collider2D> playArea;

    void Start() override;
    void Update() override;

    // A press on the play area.
    void Tap();
    void PlayFlapSound();
    void StartGameOver();
    void GameOver();
    void KeepPlaying() override;
    void Restart() override;

    bool IsRunning() const { return isRunning; }
    const FlappyCourse& GetCourse() const { return *course; }
    float GetMinObstacleX() const { return minObstacleX; }

private:
    bool IsScreenShown() const;
    bool WasPlayAreaPressed() const;
    void FreezeForQuitScreen();
    void ScrollCourse(float step);
    void ScoreTo(int passedScore);
    void ShowObstacles();
    void RecycleScenery();
    void PlaceScenery(int layer, int num);
    // Layers back at the origin, the pet waiting at its place, the obstacles placed from scratch
    // for that score and the scenery placed again.
    void ResetWorld(int placingScore);

    std::unique_ptr<FlappyCourse> course;
    std::vector<engine::Handle<FlappyGameBackgroundLayer>> worldLayer1PoolObjs, worldLayer2PoolObjs;
    engine::Handle<FlappyGameBackgroundLayer> lastLayer1Piece, lastLayer2Piece;
    float leftEdge = 0.0f;
    float minObstacleX = 0.0f;
    bool isRunning = false;
    bool pombleKinematic = false;
};

} // namespace game
