#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Handle.h"
#include "game/Minigame/MiniGameController.h"
#include "game/Minigame/WibbetJump/WibbetJumpRules.h"

namespace engine {
class Camera;
class GameObject;
class Text;
} // namespace engine

namespace game {

class WibbetJumpPlayer;
class WibbetJumpSounds;

// Wibbet jump: an endless climb. The player bounces up platforms placed ahead of it from pools,
// the view follows it up, and the run ends when it falls out of the view or meets an enemy with
// no shield. The score is the height reached; no cones are earned.
class WibbetJumpGameController final : public MiniGameController {
public:
    static constexpr const char* Name = "WibbetJump";
    static constexpr glm::vec3 CameraStart{0.0f, 0.0f, -10.0f};
    // Where pieces go that are taken out of play; the next recycling pools them.
    static constexpr glm::vec3 OutOfPlay{0.0f, -100.0f, 0.0f};
    static constexpr glm::vec2 SpawnStart{0.0f, -2.0f};

    // The placed and the pooled pieces of one kind, and where the last one was placed.
    struct Spawner {
        std::vector<engine::Handle<engine::GameObject>> placed;
        std::vector<engine::Handle<engine::GameObject>> pooled;
        glm::vec2 lastSpawnedPosOrig = SpawnStart;
        glm::vec2 lastSpawnedPos = SpawnStart;
    };
    enum class Kind { Platform, Cloud, Enemy, PowerUp };
    struct ViewEdges {
        float bottom;
        float left;
        float right;
    };

    void Start() override;
    void Update() override;

    void GameOver();
    // Back to waiting for the press that starts a run (the replay button). Unlike the catalogue
    // games it does not go through the base: a replay here is not reported.
    void Restart() override;
    bool GetIsInGame() const { return inGame; }
    ViewEdges GetViewEdges() const;
    float GetCameraHeight() const;

    const Spawner& GetPlatforms() const { return platforms; }
    const Spawner& GetClouds() const { return clouds; }
    const Spawner& GetEnemies() const { return enemies; }
    const Spawner& GetPowerUps() const { return powerUps; }
    // Pieces built by the scene; they start pooled and hidden.
    void AddToPool(engine::GameObject& piece, Kind kind);

    engine::Handle<engine::GameObject> panelGameControls;
    engine::Handle<engine::Text> textScore;
    engine::Handle<engine::Text> textTapToStart;
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::Camera> camera;
    engine::Handle<WibbetJumpSounds> sounds;

private:
    using Setup = std::function<void(engine::GameObject&)>;

    void PlaceAll(Spawner& kind, WibbetJumpRules::Range x, WibbetJumpRules::Range gap, const Setup& setup);
    void RecycleBelow(Spawner& kind, float y);
    static void Recycle(engine::GameObject& piece);
    void PlacePieces();
    void StartRun();
    void RunFrame();
    WibbetJumpPlayer* Player() const;
    bool IsCompleteScreenShown() const;

    Spawner platforms;
    Spawner clouds;
    Spawner enemies;
    Spawner powerUps;
    bool inGame = false;
};

} // namespace game
