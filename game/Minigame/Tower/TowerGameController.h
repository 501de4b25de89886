#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "game/Minigame/MiniGameController.h"
#include "game/Minigame/Tower/TowerStack.h"

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game {

class TowerGameBackgroundLayer;
class TowerGamePiece;

// The stacking tower: a block slides above the tower and a tap drops it. The rules live in the
// TowerStack; this controller slides and drops the pooled blocks, makes the landed blocks and
// the cut-offs that fall away, scrolls the world as the tower climbs, recycles the sky's
// decorations, plays the sounds and the landing effects, and ends the run when a block falls.
class TowerGameController final : public MiniGameController {
public:
    static constexpr const char* Name = "WibbetTower";
    static constexpr int backgroundsAtStart = 5;
    static constexpr float fallSeconds = 1.0f;
    static constexpr float destroyBelow = 4.0f; // world units under the screen's bottom edge
    static constexpr int landedSortingOrder = 9;
    static constexpr int cutOffSortingOrder = 10;
    static constexpr float minLandingPitch = 0.85f;
    static constexpr float maxLandingPitch = 1.15f;
    static constexpr float perfectTextSeconds = 0.7f;

    engine::Handle<engine::GameObject> instText;
    engine::Handle<engine::GameObject> perfectText; // "Perfect!" over the tower
    engine::Handle<engine::Transform> world;
    engine::Handle<engine::SpriteRenderer> piecesBase; // sized in picture units, drawn at pieceScale
    engine::Handle<engine::Transform> piecesPool;
    engine::Handle<engine::Transform> backgroundPool;
    engine::Handle<engine::AudioSource> perfectAS, failAS, landedAS;
    engine::AudioClipPtr perfectClip1, perfectClip2, perfectClip3, perfectClip4;
    engine::Handle<engine::GameObject> landingBurst; // a MiniGameParticle, shown to play
    engine::Handle<engine::Collider2D> playArea;

    void Start() override;
    void Update() override;

    // A press on the play area.
    void Tap();
    void DroppedPiece();
    void GameOver();
    void KeepPlaying() override;
    void Restart() override;

    bool IsRunning() const { return isRunning; }
    bool IsRestarting() const { return isRestarting; }
    const TowerStack& GetStack() const { return stack; }
    TowerGamePiece* GetCurrentPiece() const { return currentPiece; }
    float GetMiddleOfScreenY() const { return middleOfScreenY; }
    const std::vector<engine::Handle<engine::GameObject>>& GetMadeObjects() const { return madeObjects; }

private:
    bool IsScreenShown() const;
    bool WasPlayAreaPressed() const;
    void SetToInitialVariables();
    void ActivateNewPiece(float minX = TowerStack::movingPieceMinX, float maxX = TowerStack::movingPieceMaxX);
    TowerGamePiece& TakeFreePiece();
    void PositionCurrentPiece();
    void PositionBackground(int num);
    void SlidePiece(float seconds);
    void ScrollWorld(float seconds);
    void DestroyObjectsBelow();
    void RecycleBackgrounds();
    engine::GameObject& MakeBlock(const char* name, float x, float y, float pictureWidth, int sortingOrder);
    void MakeCutOff(const TowerDrop& drop, float y);
    void PlayLandingSound(const TowerDrop& drop);
    void CelebrateLanding(const TowerDrop& drop, float y);
    void FallOff();
    void Push(engine::GameObject& object, float side, float torqueSign);

    bool isRunning = false;
    bool isRestarting = false;
    std::vector<engine::Handle<TowerGamePiece>> pieces;
    engine::Handle<TowerGamePiece> currentPiece;
    float minY = 0.0f;
    float topY = 0.0f;
    float middleOfScreenY = 0.0f;
    TowerStack stack;
    std::vector<engine::Handle<engine::GameObject>> madeObjects;
    engine::Handle<engine::Transform> lastBackgroundPositionedTransform;
    std::vector<engine::Handle<TowerGameBackgroundLayer>> backgroundsPoolObjs;
    int lastPieceSpriteRenderer = -1;
};

} // namespace game
