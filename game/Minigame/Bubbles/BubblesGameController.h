#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "game/Minigame/Bubbles/BubblesAim.h"
#include "game/Minigame/Bubbles/BubblesGame.h"
#include "game/Minigame/Bubbles/BubblesGridLayout.h"
#include "game/Minigame/Bubbles/BubblesShotPath.h"
#include "game/Minigame/MiniGameController.h"

namespace engine {
class Animator;
class AudioSource;
class Burst;
class Camera;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
} // namespace engine

namespace game {

class BubblesGameBubble;

// The bubble shooter's scene: it aims the launcher from the player's touches, shoots, and
// mirrors what its rules (BubblesGame) answer in the pool's bubbles, the labels, the sounds and
// the camera. Every bubble on the screen, whether a grid cell's, the loaded shot or a falling
// effect, comes from one pool.
class BubblesGameController final : public MiniGameController {
public:
    static constexpr const char* Name = "Bubbles";
    static constexpr const char* SceneName = "scn_minigame_bubbles";
    static constexpr const char* PointerState = "instructionsPointer";
    static constexpr int ROWS = BubblesGrid::ROWS;
    static constexpr int COLUMNS = BubblesGrid::COLUMNS;
    static constexpr int MAX_PREVIEW_DOTS = BubblesAim::MAX_PREVIEW_DOTS;
    // A run that goes this long without a touch shows the hint pointer.
    static constexpr float HintSeconds = 5.0f;
    static constexpr float FirstHintSeconds = 4.0f;
    // Below this width-to-height ratio the world shrinks to fit the screen's width.
    static constexpr float NarrowScreenAspect = 0.6f;
    // Where the launcher stands above the screen's bottom edge, and where the shot waits on it.
    static constexpr float LauncherHeight = 1.5f;
    static constexpr glm::vec3 LoadedBubblePosition{0.0f, 3.0f, 0.0f};
    static constexpr float ShotDirectionLength = 5.0f;
    // A shot stops when its centre comes this share of a bubble's width from a grid bubble's
    // centre: a little less than touching, so that it slips into the gaps it looks as if it fits.
    static constexpr float ContactShare = 0.85f;
    static constexpr float SettleSeconds = 0.5f;
    static constexpr float GameOverSeconds = 1.0f;
    static constexpr float LevelChangeSeconds = 1.5f;
    static constexpr float PopShakeSeconds = 0.33f;
    static constexpr float LevelShakeSeconds = 0.5f;

    void Start() override;
    void Update() override;

    void StartNewGame();
    // Hides the bubble and hands it back to the end of the free list.
    void AddInactiveBubble(BubblesGameBubble& bubble);
    void ExplodeAllBubbles();
    void TryToSpawnNewBubble();
    // The flying bullet stopped against collisionBubble, or the top wall when that is none.
    void AddBubble(BubblesGameBubble& bullet, BubblesGameBubble* collisionBubble);
    void GameOver();
    void KeepPlaying() override;
    void Restart() override;

    const BubblesGridLayout& GetLayout() const { return *_layout; }
    const BubblesShotPath& GetShotPath() const { return *_shotPath; }
    const BubblesGrid& GetGrid() const { return _game->GetGrid(); }
    const BubblesGame& GetGame() const { return *_game; }
    BubblesGameBubble* GetGridBubble(BubblesCell cell) const;

    // Scene references, set by the scene's builder.
    engine::Handle<engine::AudioSource> comboAS;
    engine::Handle<engine::AudioSource> levelAS;
    engine::Handle<engine::AudioSource> shootAS;
    engine::Handle<engine::Transform> shooter;
    engine::Handle<engine::Transform> bubblesPool;
    engine::Handle<engine::Transform> gridHolder;
    engine::Handle<engine::Transform> worldTransform;
    engine::Handle<engine::Transform> topWall;
    engine::Handle<engine::Transform> leftWall;
    engine::Handle<engine::Transform> rightWall;
    engine::Handle<engine::SpriteRenderer> dotTemplate;
    engine::Handle<engine::Text> movesText;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> targetText;
    bool mouseDown = false;
    std::vector<engine::Handle<BubblesGameBubble>> allBubbles;
    std::vector<engine::Handle<engine::SpriteRenderer>> dotsPool;
    float aspPerc = 1.0f;
    engine::Handle<BubblesGameBubble> currentBubble;
    std::vector<engine::Handle<BubblesGameBubble>> inactiveBubbles;
    std::array<std::array<engine::Handle<BubblesGameBubble>, COLUMNS>, ROWS> gridBubbles;
    engine::Handle<engine::RectTransform> meterMask;
    float initialMeterMaskWidth = 0.0f;
    float tileSizeX = 1.0f;
    float tileSizeY = 1.0f;
    engine::Handle<engine::Burst> levelUpPS;
    std::vector<engine::Handle<engine::GameObject>> levelPSHolder;
    engine::Handle<engine::Camera> thisCamera;
    glm::vec3 cameraInitPos{0.0f};
    float shakeTime = 0.0f;
    engine::Handle<engine::Animator> pointerAnim;
    engine::Handle<engine::GameObject> pointerImage;
    float timeWithoutInput = 0.0f;
    float touchYLimit = 0.0f;
    float targetRotation = 0.0f;

private:
    void MakePreviewDots();
    void FitToScreen();
    void PlaceLauncherAndWalls();
    void MakeRules();
    void StartNewGrid();
    void ShowGridAndBubble();
    void ResetPool();
    void BuildGrid();
    void SpawnNewBubble();
    BubblesGameBubble& TakeInactiveBubble();
    void RecycleOldestEffect();
    void MirrorGrid();
    void ShowMatch(const BubblesMatch& match);
    void Fall(BubblesCell cell, bool popped);
    void LevelUp();
    void ShowRunScore();
    void ShowLevel();
    void ShowTarget();
    void ShowMoves();

    bool CanAim() const;
    void HandleInput();
    void Aim(glm::vec2 screenPoint);
    void Release(glm::vec2 screenPoint);
    void DrawPreviewDots();
    void HidePreviewDots();
    bool ArePreviewDotsShowing() const;
    void TurnLauncher(float deltaTime);
    void CountIdleTime(float deltaTime);
    void ShowHintPointer();
    void ShakeCamera(float deltaTime);
    glm::vec2 ScreenToWorld(glm::vec2 screenPoint) const;
    // Whether one of the framework's screens covers the game.
    bool IsAnyScreenOpen() const;

    std::optional<BubblesGridLayout> _layout;
    std::optional<BubblesShotPath> _shotPath;
    std::optional<BubblesGame> _game;
    float _launcherRotation = 0.0f;
};

} // namespace game
