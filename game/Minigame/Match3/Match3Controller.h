#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/time/Routine.h"
#include "game/Minigame/Match3/Match3Board.h"
#include "game/Minigame/Match3/Match3Piece.h"
#include "game/Minigame/MiniGameController.h"

namespace engine {
class AudioSource;
class GameObject;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace game {

// The bestie's match-three game: shows the board's rules with pooled pieces, effects and sounds,
// takes swaps by drag and by two taps, and keeps the level, the moves and the progress toward the
// target on screen. The board decides; this waits for the pieces to arrive before it asks the
// board to look again, and plays each cascade out before the next refill.
class Match3Controller final : public MiniGameController {
public:
    static constexpr const char* Name = "Match3";
    static constexpr int xSize = Match3Board::xSize;
    static constexpr int ySize = Match3Board::ySize;
    static constexpr float xOffset = 0.15f;
    static constexpr float yOffset = 0.14f;
    // The board is drawn narrower on screens narrower than this, width over height.
    static constexpr float narrowScreenAspect = 0.6f;
    static constexpr float refillDelaySeconds = 0.3f;

    // Tapping a piece: a neighbour of the selected piece is swapped with it, any other piece
    // becomes the selection. True when the piece is now selected.
    bool SetCurrentlySelected(Match3Piece& newlySelected);
    void NullifyCurrentlySelected();
    // Swaps two neighbouring pieces for one move, unless the board is moving or out of moves.
    void SwapPieces(Match3Piece& p1, Match3Piece& p2);
    void IncreaseUpdatingPositionCounter();
    void DecreaseUpdatingPositionCounter();
    bool IsClickable() const;
    // The run is over: the complete screen comes.
    void GameOver();
    void KeepPlaying() override;
    void Restart() override;

    // Shows the first hidden effect of that pool at the world position.
    void ActivateMatch3Particle(const glm::vec3& position);
    void ActivateBomb3Particle(const glm::vec3& position);
    void ActivateBomb4Particle(const glm::vec3& position);
    void ActivateStarParticle(const glm::vec3& position);
    // The row's or the column's own effect, across the board.
    void ActivateHoriParticle(int rowNum, float y);
    void ActivateVertParticle(int columnNum, float x);

    // The piece in play at the cell; null off the board or between a burst and its refill.
    Match3Piece* GetPieceAt(Match3Cell cell) const;
    const Match3Board& GetBoard() const { return *_board; }
    bool IsRunning() const { return isRunning; }
    int GetUpdatingPositionCounter() const { return updatingPositionCounter; }
    Match3Piece* GetCurrentlySelected() const { return currentlySelected; }
    // Where the cell's piece sits, under the piece pool.
    glm::vec3 CellPosition(Match3Cell cell) const;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Scene references, set by the scene builder.
    engine::Handle<engine::AudioSource> comboAS;
    engine::Handle<engine::AudioSource> levelAS;
    engine::AudioClipPtr comboclip1, comboclip2, comboclip3;
    engine::AudioClipPtr lineClip, bombClip, combinationClip, starClip;
    engine::AudioClipPtr levelClip, swapClip;
    engine::Handle<engine::GameObject> piecePool;
    engine::Handle<engine::GameObject> worldTransform;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> targetText;
    engine::Handle<engine::GameObject> instText;
    engine::Handle<engine::Text> movesCountText;
    engine::Handle<engine::RectTransform> meterMask;
    engine::Handle<engine::GameObject> matchParticlesPool, bomb3ParticlesPool, bomb4ParticlesPool;
    engine::Handle<engine::GameObject> vertParticlesPool, horiParticlesPool, starParticlesPool;
    engine::Handle<engine::GameObject> levelUpPS;
    engine::Handle<engine::GameObject> levelPSHolder;
    std::vector<engine::Handle<Match3Piece>> pieces;
    std::vector<engine::Handle<engine::AudioSource>> extraAS;
    // Blocks input while true; nothing in this game sets it.
    bool isRestarting = false;

private:
    void MeasureCells();
    void FitNarrowScreen();
    void StartGame();
    bool MayStartByPress() const;
    void HandlePointer();
    Match3Piece* PieceUnderPointer(glm::vec2 screenPoint) const;
    void LayOutBoard();
    Match3Piece& TakeFreePiece();
    void ReturnEveryPiece();

    void ExamineBoard();
    void Show(const Match3Step& step);
    void ShowMoves(const std::vector<Match3Step::Move>& moves);
    void ShowSwap(const std::vector<Match3Step::Move>& moves);
    void ShowEffect(const Match3Step::Effect& effect);
    void ShowBursts(const std::vector<Match3Cell>& bursts);
    void ShowPictures();
    void ShowLevelUp();
    void ShowRun();
    void ShowLevelDecoration();
    void PlayCascadeSound(int comboCounter);
    void PlayEffectSound(const engine::AudioClipPtr& clip);
    engine::AudioClipPtr ClipFor(Match3Step::Sound sound) const;
    engine::Routine NullSearch();

    engine::Handle<Match3Piece>& Tile(Match3Cell cell);
    glm::vec3 WorldOfCell(Match3Cell cell) const;

    std::optional<Match3Board> _board; // draws from the game's generator
    std::array<engine::Handle<Match3Piece>, xSize * ySize> tiles;
    engine::Handle<Match3Piece> currentlySelected;
    engine::Handle<Match3Piece> pressedPiece;
    bool isRunning = false;
    int updatingPositionCounter = -1;
    float xOffsetWithSize = 1.0f + xOffset;
    float yOffsetWithSize = 1.0f + yOffset;
    float aspPerc = 1.0f;
    float initialMeterMaskWidth = 0.0f;
};

} // namespace game
