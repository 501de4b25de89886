/*
 * Turns pointer input on a piece into taps and swaps, and plays its glide and burst frame by
 * frame. A press is recorded, a drag past the threshold is remembered, and the release asks the
 * controller to select or swap. The controller also keeps a count of moving pieces, which a piece
 * raises when a glide starts and lowers when it arrives or leaves play. A burst takes the piece
 * out of play at once but keeps the object active until the growth ends.
 */
#include "game/Minigame/Match3/Match3Piece.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Minigame/Match3/Match3Controller.h"

namespace game {
namespace {

constexpr float ArrivalDistance = 0.01f;

std::string PieceName(int column, int row) {
    return std::string(Match3Piece::PoolName) + "_" + std::to_string(column) + "_" + std::to_string(row);
}

} // namespace

void Match3Piece::Awake() {
    sr = GetGameObject().GetComponent<engine::SpriteRenderer>();
    // The scale the object wakes with is the base for both enlarged scales, and SetInPlay returns
    // to it when the piece is used again.
    origScale = GetTransform().GetLocalScale();
    selectedScale = origScale * selectedScaleFactor;
    burstyScale = origScale * selectedScaleFactor;
}

void Match3Piece::SetMC(Match3Controller& controller) {
    mc = &controller;
    // The controller is stored first because leaving play lowers its counter if the piece was
    // still moving.
    SetOutOfPlay();
    bursting = false;
    GetGameObject().SetActive(false);
}

void Match3Piece::SetInPlay(int newColumn, int newRow) {
    GetTransform().SetLocalScale(origScale);
    column = newColumn;
    row = newRow;
    GetGameObject().SetName(PieceName(column, row));
    GetGameObject().SetActive(true);
    if (sr != nullptr) {
        // An earlier glide may have switched the renderer off above the visible height.
        sr->SetEnabled(true);
    }
    isInPlay = true;
    selected = false;
    bursting = false;
}

void Match3Piece::MoveToCell(Match3Cell cell) {
    column = cell.column;
    row = cell.row;
    GetGameObject().SetName(PieceName(column, row));
}

void Match3Piece::ShowTile(const Match3Tile& tile) {
    pieceColor = tile.pieceColor;
    if (tile.IsStar()) {
        ShowSprite(mulSprite);
        return;
    }
    // The star returns before this cast because its colour is -1, which would turn into a huge
    // index. For the other kinds, at() throws on a colour outside the lists.
    const auto index = static_cast<std::size_t>(tile.pieceColor);
    switch (tile.kind) {
    case Match3Tile::Kind::Regular:
        ShowSprite(regSprites.at(index));
        break;
    case Match3Tile::Kind::Horizontal:
        ShowSprite(horSprites.at(index));
        break;
    case Match3Tile::Kind::Vertical:
        ShowSprite(verSprites.at(index));
        break;
    case Match3Tile::Kind::Bomb:
        ShowSprite(bomSprites.at(index));
        break;
    case Match3Tile::Kind::Star:
        break;
    }
}

void Match3Piece::ShowSprite(const std::string& sprite) {
    if (sr != nullptr && sr->sprite != sprite) {
        sr->sprite = sprite;
    }
}

void Match3Piece::SelectPiece() {
    // The controller may turn the selection down, and then the piece keeps its normal size.
    if (mc && mc->SetCurrentlySelected(*this)) {
        selected = true;
        GetTransform().SetLocalScale(selectedScale);
    }
}

void Match3Piece::DeselectPiece() {
    selected = false;
    // During a burst the scale belongs to Burst, so deselecting must not shrink the piece back.
    if (!bursting) {
        GetTransform().SetLocalScale(origScale);
    }
}

std::array<Match3Piece*, 4> Match3Piece::GetAllAdjacentPieces() const {
    static constexpr std::array<Match3Cell, 4> adjacentDirections{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    std::array<Match3Piece*, 4> adjacent{};
    if (!mc) {
        return adjacent;
    }
    for (std::size_t i = 0; i < adjacentDirections.size(); ++i) {
        const Match3Cell next{column + adjacentDirections[i].column, row + adjacentDirections[i].row};
        adjacent[i] = mc->GetPieceAt(next);
    }
    return adjacent;
}

void Match3Piece::SetNewPosition(const glm::vec3& target) {
    targPos = target;
    ShowIfOnBoard();
    // The counter goes up once per glide: a new target given on the way only replaces the old one.
    // Each raise is paired with one lowering, in Move or SetOutOfPlay.
    if (!hasToUpdatePosition && mc) {
        hasToUpdatePosition = true;
        mc->IncreaseUpdatingPositionCounter();
    }
}

void Match3Piece::SetOutOfPlay() {
    isInPlay = false;
    selected = false;
    pressed = false;
    dragging = false;
    GetGameObject().SetName(PoolName);
    if (hasToUpdatePosition) {
        hasToUpdatePosition = false;
        if (mc) {
            mc->DecreaseUpdatingPositionCounter();
        }
    }
}

void Match3Piece::StartBurst() {
    SetOutOfPlay();
    bursting = true;
    burstTimer = 0.0f;
}

bool Match3Piece::Shows(const std::array<std::string, Match3Board::colourCount>& sprites) const {
    // The colour is checked before it is used as an index, so a piece without one (-1) matches no
    // list.
    return sr != nullptr && pieceColor >= 0 && pieceColor < Match3Board::colourCount &&
           sr->sprite == sprites[static_cast<std::size_t>(pieceColor)];
}

bool Match3Piece::IsVer() const {
    return Shows(verSprites);
}

bool Match3Piece::IsHor() const {
    return Shows(horSprites);
}

bool Match3Piece::IsBom() const {
    return Shows(bomSprites);
}

bool Match3Piece::IsStar() const {
    return sr != nullptr && sr->sprite == mulSprite;
}

bool Match3Piece::IsSpecialPieceButNotStar() const {
    return pieceColor >= 0 && (IsBom() || IsHor() || IsVer());
}

bool Match3Piece::IsFree() const {
    // A bursting piece is already out of play but still active, so it cannot be reused until Burst
    // hides it.
    return !isInPlay && !GetGameObject().IsActiveSelf() && !hasToUpdatePosition;
}

void Match3Piece::OnPointerDown(glm::vec2 screenPoint) {
    pressed = true;
    dragging = false;
    pressPoint = screenPoint;
}

void Match3Piece::OnPointerDrag(glm::vec2 screenPoint) {
    // The flag stays set once the threshold is passed, so dragging back to the start does not turn
    // the press into a tap.
    if (pressed && glm::distance(screenPoint, pressPoint) > dragThreshold) {
        dragging = true;
    }
}

void Match3Piece::OnPointerUp(glm::vec2 screenPoint) {
    if (!pressed) {
        return;
    }
    // The release point is tested too, so a quick flick counts as a drag even if no drag call came
    // in between.
    OnPointerDrag(screenPoint);
    // Cleared before the checks below, so a release that is turned down still ends the press.
    pressed = false;
    if (!isInPlay || !mc || !mc->IsClickable()) {
        return;
    }
    if (dragging) {
        dragging = false;
        OnEndDrag(screenPoint - pressPoint);
    } else {
        OnTap();
    }
}

void Match3Piece::OnTap() {
    if (selected) {
        DeselectPiece();
        mc->NullifyCurrentlySelected();
    } else {
        SelectPiece();
    }
}

// The larger part of the drag picks the neighbour to swap with.
void Match3Piece::OnEndDrag(glm::vec2 drag) {
    const std::optional<Match3Cell> to = Match3Board::DragNeighbour(GetCell(), drag);
    if (Match3Piece* other = to ? mc->GetPieceAt(*to) : nullptr) {
        mc->SwapPieces(*this, *other);
    }
}

void Match3Piece::Update() {
    if (hasToUpdatePosition) {
        Move();
    }
    if (bursting) {
        Burst();
    }
}

// Steps toward the target without passing it, and snaps onto it at the end.
void Match3Piece::Move() {
    engine::Transform& transform = GetTransform();
    const glm::vec3 position = transform.GetLocalPosition();
    const glm::vec3 toTarget = targPos - position;
    const float distance = glm::length(toTarget);
    const float step = speed * App().GetTime().DeltaTime();
    // At speed 6 and a frame of 1/60 s the step is 0.1; a distance of 0.105 leaves 0.005, which
    // snaps. A piece already on its target also ends here, which keeps the division below away
    // from a zero distance.
    if (distance - step <= ArrivalDistance) {
        transform.SetLocalPosition(targPos);
        ShowIfOnBoard();
        hasToUpdatePosition = false;
        if (mc) {
            mc->DecreaseUpdatingPositionCounter();
        }
        return;
    }
    transform.SetLocalPosition(position + toTarget / distance * step);
    ShowIfOnBoard();
}

void Match3Piece::ShowIfOnBoard() {
    if (sr != nullptr) {
        sr->SetEnabled(GetTransform().GetLocalPosition().y <= visibleBelowY);
    }
}

// Each frame the scale moves toward the burst size by the share of the burst time gone.
void Match3Piece::Burst() {
    burstTimer += App().GetTime().DeltaTime();
    const float share = std::clamp(burstTimer / timeToBurst, 0.0f, 1.0f);
    engine::Transform& transform = GetTransform();
    // The share applies to the gap that is left, not to the whole growth. With a burst time of
    // 0.15, frames of 0.05 and a scale going from 1 to 1.15, the shares 1/3, 2/3 and 1 give about
    // 1.05, 1.117 and 1.15.
    transform.SetLocalScale(transform.GetLocalScale() + (burstyScale - transform.GetLocalScale()) * share);
    if (burstTimer < timeToBurst) {
        return;
    }
    bursting = false;
    if (mc) {
        mc->ActivateMatch3Particle(transform.GetPosition());
    }
    GetGameObject().SetActive(false);
}

} // namespace game
