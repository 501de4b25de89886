#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Minigame/Match3/Match3Board.h"
#include "game/Minigame/Match3/Match3Cell.h"
#include "game/Minigame/Match3/Match3Tile.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Match3Controller;

// One pooled piece of the match-three board as the player sees and touches it: the picture of
// its colour and kind, its cell, its glide to a new cell, its selection and its burst. What the
// piece is and does by the rules lives in the board; the controller tells the piece to show it.
class Match3Piece final : public engine::Component {
public:
    static constexpr const char* PoolName = "Match3Piece";
    static constexpr float selectedScaleFactor = 1.15f;
    // A press that travels further than this (screen units) is a drag, not a tap.
    static constexpr float dragThreshold = 24.0f;

    // Remembers its controller, leaves play and hides.
    void SetMC(Match3Controller& controller);
    // Normal scale, the cell (and the name that goes with it), shown, in play.
    void SetInPlay(int column, int row);
    // A new cell for a piece in play (its name goes with it), on its way there.
    void MoveToCell(Match3Cell cell);
    bool IsInPlay() const { return isInPlay; }
    // Shows the tile's colour and kind.
    void ShowTile(const Match3Tile& tile);
    void SelectPiece();
    void DeselectPiece();
    // The pieces in the four cells beside it, left, right, down and up; null off the board.
    std::array<Match3Piece*, 4> GetAllAdjacentPieces() const;
    // Glides to the local position from where it is now.
    void SetNewPosition(const glm::vec3& target);
    // Leaves the board: a piece still moving stops counting as moving.
    void SetOutOfPlay();
    // Grows for a moment, then a match effect shows where it was and it hides.
    void StartBurst();

    // The kind, read from the picture it shows.
    bool IsVer() const;
    bool IsHor() const;
    bool IsBom() const;
    bool IsStar() const;
    bool IsSpecialPieceButNotStar() const;

    Match3Cell GetCell() const { return {column, row}; }
    bool IsMoving() const { return hasToUpdatePosition; }
    bool IsSelected() const { return selected; }
    bool IsFree() const;

    // Pointer handlers, called by the controller for the piece under the pointer.
    void OnPointerDown(glm::vec2 screenPoint);
    void OnPointerDrag(glm::vec2 screenPoint);
    void OnPointerUp(glm::vec2 screenPoint);

    void Awake() override;
    void Update() override;

    // Pictures, each list indexed by colour.
    std::string mulSprite;
    std::array<std::string, Match3Board::colourCount> regSprites;
    std::array<std::string, Match3Board::colourCount> horSprites;
    std::array<std::string, Match3Board::colourCount> verSprites;
    std::array<std::string, Match3Board::colourCount> bomSprites;
    float speed = 6.0f; // units a second
    float timeToBurst = 0.15f;
    // New pieces come in from above the board and show once they are below this (local) height.
    float visibleBelowY = 1000.0f;

private:
    void Move();
    void ShowIfOnBoard();
    void Burst();
    void OnTap();
    void OnEndDrag(glm::vec2 drag);
    bool Shows(const std::array<std::string, Match3Board::colourCount>& sprites) const;
    void ShowSprite(const std::string& sprite);

    engine::Handle<Match3Controller> mc;
    engine::SpriteRenderer* sr = nullptr;
    bool isInPlay = false;
    bool selected = false;
    bool pressed = false;
    bool dragging = false;
    bool bursting = false;
    bool hasToUpdatePosition = false;
    float burstTimer = 0.0f;
    glm::vec2 pressPoint{0.0f};
    glm::vec3 targPos{0.0f};
    glm::vec3 origScale{1.0f};
    glm::vec3 selectedScale{selectedScaleFactor};
    glm::vec3 burstyScale{selectedScaleFactor};
    int column = -1;
    int row = -1;
    int pieceColor = -1;
};

} // namespace game
