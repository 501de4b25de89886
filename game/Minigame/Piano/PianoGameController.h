#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "game/Minigame/MiniGameController.h"
#include "game/Minigame/Piano/PianoBoard.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class PianoGamePiece;

// The piano game's scene: shows the board's tiles in their lanes, takes taps on tiles and beside
// them, flies the tapped tiles off, splashes the missed ones into the chocolate pool and ends
// the run through the framework two seconds after the first miss.
class PianoGameController final : public MiniGameController {
public:
    static constexpr const char* Name = "Piano";
    static constexpr float STD_ASPECT_RATIO = 0.7503949f;
    static constexpr int PoolSize = 48;
    static constexpr float GameOverSeconds = 2.0f;
    static constexpr float MistakeDrop = 0.25f;
    static constexpr float MistakeZ = -9.0f;
    static constexpr float SplashRise = 0.65f;
    static constexpr const char* GameOverCall = "GameOver";

    engine::Handle<engine::Transform> worldTransform;
    engine::Handle<engine::GameObject> mistakeGO;
    engine::Handle<engine::GameObject> tapToStartText;
    engine::Handle<engine::Transform> chocolateLava;
    // Pooled effects that hide themselves once played: a splash where a tile sank, a burst of
    // stars where one was tapped.
    std::vector<engine::Handle<engine::GameObject>> splashes;
    std::vector<engine::Handle<engine::GameObject>> sparkles;
    engine::Handle<engine::AudioSource> splashAS;
    engine::Handle<engine::AudioSource> splashOnScreenAS;
    std::vector<engine::Handle<PianoGamePiece>> allPieces;
    // World height of the pool picture, and of a tile in the board's frame.
    float chocolateLavaHeight = 1.0f;
    float pieceHeight = 1.0f;
    // Where the first row sits above the screen's bottom edge, in world units.
    float firstRowHeight = 3.0f;

    void Start() override;
    void Update() override;
    void KeepPlaying() override;
    void Restart() override;

    // Not over and no screen over the board.
    bool IsClickable() const;
    void GameOver();
    const PianoBoard* GetBoard() const { return _board.get(); }

private:
    void SetupNewGame();
    void OnPress(glm::vec2 screenPoint);
    void ClickedOnPiece(int tile);
    void MistakenTap(glm::vec2 worldPoint);
    void Miss(const std::vector<int>& missed);
    void ShowError(float x, float y);
    void StartGameOver();
    void SyncPieces();
    bool IsAnyScreenShown() const;
    void ShowRun();
    // Board frame to world and back.
    float ToWorldY(float boardY) const;
    float ToBoardY(float worldY) const;
    PianoGamePiece* PieceAt(int tile) const;

    std::unique_ptr<PianoBoard> _board;
    float topY = 0.0f;
    float minPieceY = 0.0f;
    float _worldScale = 1.0f;
    float _worldY = 0.0f;
};

} // namespace game
