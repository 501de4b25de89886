/*
 * Puts a Match3Board on screen and feeds it the player's input, leaving the rules to the board.
 * Pointer events go to the pressed Match3Piece, a swap goes to the board, and the Match3Step it
 * returns is played out by Show as effects, sounds, bursts and texts. updatingPositionCounter
 * paces this: above 0 pieces are still moving, 0 makes Update examine the board, and -1 means no
 * look is due. A pass that bursts pieces waits in NullSearch, refills, and so leads to the next
 * look. The tiles array mirrors the board's cells and must change in step with each move and
 * burst.
 */
#include "game/Minigame/Match3/Match3Controller.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/Localisation/LocalisationManager.h"

namespace game {
namespace {

using Effect = Match3Step::Effect;
using Sound = Match3Step::Sound;

constexpr const char* LevelTextId = "level-small";

// Same order as Match3Board::Tiles: column 2, row 3 gives 2 × 7 + 3 = 17, and the last cell gives
// 48. There is no range check, so callers pass cells on the board only.
int IndexOf(Match3Cell cell) {
    return cell.column * Match3Board::ySize + cell.row;
}

// An unset handle counts as not shown, and so does an object whose parent is inactive.
bool IsShown(const engine::Handle<engine::GameObject>& object) {
    return object && object->IsActiveInHierarchy();
}

// Shows the first hidden child of the pool at the world position.
void ShowFirstHidden(const engine::Handle<engine::GameObject>& pool, const glm::vec3& position) {
    if (!pool) {
        return;
    }
    // An effect can be used again only once it is inactive. When all children are active, nothing
    // is shown.
    for (engine::Transform* child : pool->GetTransform().GetChildren()) {
        if (!child->GetGameObject().IsActiveSelf()) {
            // Placed before it is activated, so that it does not appear at its former position
            // first.
            child->SetPosition(position);
            child->GetGameObject().SetActive(true);
            return;
        }
    }
}

// Shows the pool's fixed member at the local position, when it is hidden.
void ShowMember(const engine::Handle<engine::GameObject>& pool, int index, const glm::vec3& localPosition) {
    if (!pool || index < 0 || static_cast<std::size_t>(index) >= pool->GetTransform().GetChildCount()) {
        return;
    }
    engine::Transform* member = pool->GetTransform().GetChild(static_cast<std::size_t>(index));
    // A member that is still active is left alone: it neither moves nor starts over.
    if (!member->GetGameObject().IsActiveSelf()) {
        member->SetLocalPosition(localPosition);
        member->GetGameObject().SetActive(true);
    }
}

void SetText(const engine::Handle<engine::Text>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

} // namespace

// The board keeps a reference to the application's generator, so it is built here and not with the
// controller. Everything that dereferences _board, GetBoard included, relies on this having run.
void Match3Controller::Awake() {
    _board.emplace(App().GetRandom());
}

void Match3Controller::Start() {
    StartMinigame(Name);
    AppManager::instance->GetAnalyticsManager().ReportMinigamePlayed(minigameName);
    // Has to come before the loop below, which works out visibleBelowY from the measured cell
    // height.
    MeasureCells();
    if (instText) {
        instText->SetActive(true);
    }
    FitNarrowScreen();
    SetText(levelText, AppManager::instance->GetLocalisationManager().GetText(LevelTextId) + "\n1");
    if (meterMask) {
        // The full width is kept before the mask is set to zero, because ShowRun scales the meter
        // from it.
        initialMeterMaskWidth = meterMask->GetSizeDelta().x;
        meterMask->SetSizeDelta({0.0f, meterMask->GetSizeDelta().y});
    }
    for (const engine::Handle<Match3Piece>& piece : pieces) {
        if (piece) {
            piece->SetMC(*this);
            // Half a cell below the centre of row 7, which is the top edge of row 6. With a cell
            // height of 1.14 that is 6.5 × 1.14 = 7.41, so the line lies between the board and the
            // cells new pieces come from.
            piece->visibleBelowY = (static_cast<float>(ySize) - 0.5f) * yOffsetWithSize;
        }
    }
}

// A cell is a piece's picture and the gaps between pieces.
void Match3Controller::MeasureCells() {
    // Without a first piece the offsets keep their defaults, which assume a picture one unit wide
    // and high.
    if (pieces.empty() || !pieces.front()) {
        return;
    }
    const glm::vec2 size =
        pieces.front()->GetGameObject().GetComponent<engine::SpriteRenderer>()->GetWorldSize();
    xOffsetWithSize = size.x + xOffset;
    yOffsetWithSize = size.y + yOffset;
}

void Match3Controller::FitNarrowScreen() {
    const float aspect =
        static_cast<float>(engine::Screen::Width) / static_cast<float>(engine::Screen::Height);
    if (aspect >= narrowScreenAspect) {
        return;
    }
    // A screen of 1080 × 2400 has an aspect of 0.45, so the world is drawn at 0.45 / 0.6 = 0.75 of
    // its size.
    aspPerc = aspect / narrowScreenAspect;
    if (worldTransform) {
        worldTransform->GetTransform().SetLocalScale(glm::vec3(aspPerc));
    }
}

void Match3Controller::Update() {
    if (!isRunning) {
        if (MayStartByPress()) {
            StartGame();
        }
        // Returning here keeps the press that started the run from also being handled as a tap on
        // a piece.
        return;
    }
    HandlePointer();
    // Zero is reached only when the last moving piece has reported in, or when it is set by hand
    // because nothing moved. Any other value means wait or nothing to do.
    if (updatingPositionCounter == 0 && !isRestarting) {
        ExamineBoard();
    }
}

// A press anywhere starts the run, but not one meant for a screen over the game.
bool Match3Controller::MayStartByPress() const {
    const engine::Input& input = App().GetInput();
    return input.WasPointerPressed() && !input.IsPointerTakenByUi() && !IsShown(miniGameCompleteScreen) &&
           !IsShown(keepPlayingScreen) && !IsShown(quitScreen);
}

void Match3Controller::StartGame() {
    // The old pieces must be given back before LayOutBoard takes new ones from the same pool.
    ReturnEveryPiece();
    _board->StartGame();
    if (instText) {
        instText->SetActive(false);
    }
    LayOutBoard();
    isRunning = true;
    ShowRun();
    ShowLevelDecoration();
}

// Every cell gets a piece of the board's colour, and the board is centred.
void Match3Controller::LayOutBoard() {
    for (int column = 0; column < xSize; ++column) {
        for (int row = 0; row < ySize; ++row) {
            const Match3Cell cell{column, row};
            // SetInPlay follows at once, so that the next search of the pool passes over this
            // piece.
            Match3Piece& piece = TakeFreePiece();
            piece.SetInPlay(column, row);
            piece.ShowTile(*_board->GetTile(cell));
            piece.GetTransform().SetLocalPosition(CellPosition(cell));
            Tile(cell) = &piece;
        }
    }
    if (piecePool) {
        // Column 3 and row 3 are the middle of a 7 × 7 board, so moving the pool by three cells
        // puts that cell at the parent's origin. The factor 3 has to change with xSize and ySize.
        piecePool->GetTransform().SetLocalPosition({-3.0f * xOffsetWithSize, -3.0f * yOffsetWithSize, 0.0f});
    }
}

// The first piece of the pool that is neither on the board nor still bursting.
Match3Piece& Match3Controller::TakeFreePiece() {
    for (const engine::Handle<Match3Piece>& piece : pieces) {
        if (piece && piece->IsFree()) {
            return *piece;
        }
    }
    // Reached only when no piece is free. It needs a pool with a valid first entry; to avoid it,
    // the pool must cover the 49 cells and the pieces still bursting.
    return *pieces.front();
}

void Match3Controller::ReturnEveryPiece() {
    for (const engine::Handle<Match3Piece>& piece : pieces) {
        if (piece) {
            piece->SetMC(*this);
        }
    }
    tiles = {};
    currentlySelected = nullptr;
    pressedPiece = nullptr;
    // Drops any count left from the previous run, so the new board is not examined until something
    // moves.
    updatingPositionCounter = -1;
}

// Presses, drags and releases go to the piece the press began on.
void Match3Controller::HandlePointer() {
    const engine::Input& input = App().GetInput();
    const glm::vec2 pointer = input.GetPointerPosition();
    // Press, drag and release are checked in this order, so a press and release within one frame
    // still reach the same piece. Only the press is tested against the UI; a drag that ends over a
    // button is still completed.
    if (input.WasPointerPressed() && !input.IsPointerTakenByUi()) {
        pressedPiece = PieceUnderPointer(pointer);
        if (pressedPiece) {
            pressedPiece->OnPointerDown(pointer);
        }
    }
    if (!pressedPiece) {
        return;
    }
    if (input.IsPointerHeld()) {
        pressedPiece->OnPointerDrag(pointer);
    }
    if (input.WasPointerReleased()) {
        Match3Piece* released = pressedPiece;
        // Cleared before the call, so the press is already over for whatever OnPointerUp sets off.
        pressedPiece = nullptr;
        released->OnPointerUp(pointer);
    }
}

Match3Piece* Match3Controller::PieceUnderPointer(glm::vec2 screenPoint) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    const glm::vec3 world = camera->ScreenToWorldPoint({screenPoint, 0.0f});
    engine::Collider2D* hit = engine::PhysicsWorld2D::For(App()).OverlapPoint({world.x, world.y});
    Match3Piece* piece = hit != nullptr ? hit->GetGameObject().GetComponent<Match3Piece>() : nullptr;
    // A piece that has left play may still have a collider under the pointer, so it is filtered
    // out here.
    return piece != nullptr && piece->IsInPlay() ? piece : nullptr;
}

// Tapping the selected piece again keeps it selected. For a neighbour the result is false even
// when the board refuses the swap, and the old selection then stays, since SwapPieces clears it
// only after the board has agreed.
bool Match3Controller::SetCurrentlySelected(Match3Piece& newlySelected) {
    Match3Piece* current = currentlySelected;
    if (current == nullptr || current == &newlySelected) {
        currentlySelected = &newlySelected;
        return true;
    }
    const std::array<Match3Piece*, 4> adjacent = current->GetAllAdjacentPieces();
    if (std::find(adjacent.begin(), adjacent.end(), &newlySelected) != adjacent.end()) {
        SwapPieces(*current, newlySelected);
        return false;
    }
    current->DeselectPiece();
    currentlySelected = &newlySelected;
    return true;
}

void Match3Controller::NullifyCurrentlySelected() {
    if (Match3Piece* current = currentlySelected) {
        current->DeselectPiece();
    }
    currentlySelected = nullptr;
}

void Match3Controller::SwapPieces(Match3Piece& p1, Match3Piece& p2) {
    // The board is asked first; an empty result means it refused, and then neither the selection
    // nor a sound nor a piece changes.
    const std::optional<Match3Step> step = _board->SwapPieces(p1.GetCell(), p2.GetCell());
    if (!step) {
        return;
    }
    NullifyCurrentlySelected();
    PlayEffectSound(swapClip);
    // The tiles must trade places before Show runs, because Show puts the board's new pictures on
    // whatever piece each cell holds.
    ShowSwap(step->moves);
    Show(*step);
}

// The two pieces trade cells and glide to each other's place.
void Match3Controller::ShowSwap(const std::vector<Match3Step::Move>& moves) {
    if (moves.size() != 2) {
        return;
    }
    // Both pieces are read before either cell is written. For (2,3) → (3,3) and (3,3) → (2,3),
    // writing the first move straight away would lose the piece at (3,3).
    Match3Piece* first = Tile(moves[0].from);
    Match3Piece* second = Tile(moves[1].from);
    Tile(moves[0].to) = first;
    Tile(moves[1].to) = second;
    for (const Match3Step::Move& move : moves) {
        if (Match3Piece* piece = Tile(move.to)) {
            piece->MoveToCell(move.to);
            piece->SetNewPosition(CellPosition(move.to));
        }
    }
}

void Match3Controller::IncreaseUpdatingPositionCounter() {
    // From -1 the count jumps to 1, not 0, because 0 would call for an examination while the piece
    // is still on its way. Two gliding pieces take it from -1 to 1, 2, then back to 1 and 0.
    updatingPositionCounter = updatingPositionCounter < 0 ? 1 : updatingPositionCounter + 1;
}

void Match3Controller::DecreaseUpdatingPositionCounter() {
    // Each call must match an earlier increase. The one that brings the count to 0 lets Update
    // examine the board.
    --updatingPositionCounter;
}

bool Match3Controller::IsClickable() const {
    // True also while pieces are moving, as long as the run has moves left; the board itself then
    // refuses the swap.
    return !isRestarting && isRunning && _board->IsClickable();
}

// Every moving piece has arrived.
void Match3Controller::ExamineBoard() {
    // Reset before Show, so that the board is not examined again during the refill delay and
    // anything counted while showing is kept.
    updatingPositionCounter = -1;
    Show(_board->Examine());
    // Specials fired at the end of the moves: the board looks again once they have cleared.
    if (_board->GetPhase() == Match3Board::Phase::Settling && updatingPositionCounter == -1) {
        // No piece is moving, so no arrival would bring the count to 0; setting it here makes
        // Update look again.
        updatingPositionCounter = 0;
    }
}

void Match3Controller::Show(const Match3Step& step) {
    for (const Effect& effect : step.effects) {
        ShowEffect(effect);
    }
    // A positive counter marks a cascade pass. Such a step must start NullSearch, since only that
    // calls DropAndRefill.
    if (step.comboCounter > 0) {
        PlayCascadeSound(step.comboCounter);
        ShowBursts(step.bursts);
        StartRoutine(NullSearch());
    }
    // Comes after the bursts, so emptied cells have no piece and are skipped while pieces that
    // became specials get their new picture.
    ShowPictures();
    if (step.leveledUp) {
        ShowLevelUp();
    }
    // The final score and texts are written before GameOver opens the next screen.
    ShowRun();
    if (step.gameOver) {
        GameOver();
    }
}

void Match3Controller::ShowEffect(const Effect& effect) {
    PlayEffectSound(ClipFor(effect.sound));
    // The cell's place as seen from the pool's parent, used by the row and column effects. Row 3
    // gives 3 − 3 = 0 cell heights, the middle of the board. The bombs and the star take world
    // positions instead.
    const glm::vec3 local = CellPosition(effect.cell) +
                            (piecePool ? piecePool->GetTransform().GetLocalPosition() : glm::vec3(0.0f));
    switch (effect.kind) {
    case Effect::Kind::Row:
        ActivateHoriParticle(effect.cell.row, local.y);
        break;
    case Effect::Kind::Column:
        ActivateVertParticle(effect.cell.column, local.x);
        break;
    case Effect::Kind::Bomb:
        ActivateBomb3Particle(WorldOfCell(effect.cell));
        break;
    case Effect::Kind::BigBomb:
        ActivateBomb4Particle(WorldOfCell(effect.cell));
        break;
    case Effect::Kind::Star:
        ActivateStarParticle(WorldOfCell(effect.cell));
        break;
    }
}

engine::AudioClipPtr Match3Controller::ClipFor(Sound sound) const {
    switch (sound) {
    case Sound::Line:
        return lineClip;
    case Sound::Bomb:
        return bombClip;
    case Sound::Combination:
        return combinationClip;
    case Sound::Star:
        return starClip;
    case Sound::None:
        break;
    }
    // PlayEffectSound ignores a null clip, so an effect without a sound stays silent.
    return nullptr;
}

// The pieces of the emptied cells burst; the refill follows.
void Match3Controller::ShowBursts(const std::vector<Match3Cell>& bursts) {
    for (const Match3Cell cell : bursts) {
        Match3Piece* piece = Tile(cell);
        // The cell lets go of its piece now, which leaves it empty for the refill while the piece
        // plays its burst on its own.
        Tile(cell) = nullptr;
        if (piece == nullptr) {
            continue;
        }
        // A bursting piece must not stay selected, or the next tap would be compared with a piece
        // no longer on the board.
        if (piece == currentlySelected) {
            NullifyCurrentlySelected();
        }
        piece->StartBurst();
    }
}

engine::Routine Match3Controller::NullSearch() {
    co_await engine::WaitForSeconds{refillDelaySeconds};
    const Match3Step step = _board->DropAndRefill();
    ShowMoves(step.moves);
    ShowPictures();
    ShowRun();
    // If no piece started to move, nothing will ever count down to 0, so the next examination is
    // asked for here.
    if (updatingPositionCounter == -1) {
        updatingPositionCounter = 0;
    }
}

// Pieces fall into emptied cells; new ones come in from above the board.
void Match3Controller::ShowMoves(const std::vector<Match3Step::Move>& moves) {
    for (const Match3Step::Move& move : moves) {
        Match3Piece* piece = nullptr;
        // A new piece starts above the board, where Tile must not be used: column 2, row 7 would
        // give index 21, which is column 3, row 0. CellPosition has no such limit.
        if (move.isNew) {
            piece = &TakeFreePiece();
            piece->SetInPlay(move.to.column, move.to.row);
            piece->GetTransform().SetLocalPosition(CellPosition(move.from));
        } else {
            piece = Tile(move.from);
            // Emptied before the target is filled. Moves are applied in the order given, so a
            // cell's old piece must have moved on before another one lands there.
            Tile(move.from) = nullptr;
        }
        if (piece == nullptr) {
            continue;
        }
        Tile(move.to) = piece;
        piece->MoveToCell(move.to);
        piece->SetNewPosition(CellPosition(move.to));
    }
}

void Match3Controller::ShowPictures() {
    for (int column = 0; column < xSize; ++column) {
        for (int row = 0; row < ySize; ++row) {
            const Match3Cell cell{column, row};
            const std::optional<Match3Tile>& tile = _board->GetTile(cell);
            if (Match3Piece* piece = Tile(cell); piece != nullptr && tile.has_value()) {
                piece->ShowTile(*tile);
            }
        }
    }
}

void Match3Controller::ShowLevelUp() {
    if (levelUpPS) {
        // Switched off first, so that an effect still active from the last level starts afresh.
        levelUpPS->SetActive(false);
        levelUpPS->SetActive(true);
    }
    if (levelAS && levelClip) {
        levelAS->SetClip(levelClip);
        levelAS->Play();
    }
    ShowLevelDecoration();
}

void Match3Controller::ShowLevelDecoration() {
    if (!levelPSHolder) {
        return;
    }
    // Decorations count from 1 and children from 0: decoration 3 shows the child at index 2, and
    // the others are hidden.
    const int shown = _board->GetLevelDecoration() - 1;
    int index = 0;
    for (engine::Transform* decoration : levelPSHolder->GetTransform().GetChildren()) {
        decoration->GetGameObject().SetActive(index++ == shown);
    }
}

void Match3Controller::ShowRun() {
    const Match3Run& run = _board->GetRun();
    SetScore(run.score);
    SetCones(run.iceCreamCones);
    SetText(targetText, std::to_string(run.match3Score) + " / " + std::to_string(run.match3Target));
    SetText(movesCountText, std::to_string(run.movesLeft));
    SetText(levelText, AppManager::instance->GetLocalisationManager().GetText(LevelTextId) + "\n" +
                           std::to_string(run.level));
    if (meterMask) {
        // A score of 75 against a target of 150 gives half the initial width. The clamp keeps the
        // meter at full width once the score passes the target.
        const float progress = std::clamp(
            static_cast<float>(run.match3Score) / static_cast<float>(run.match3Target), 0.0f, 1.0f);
        meterMask->SetSizeDelta({initialMeterMaskWidth * progress, meterMask->GetSizeDelta().y});
    }
}

// The first pass after a swap has its own sound, the second another, every later one a third.
void Match3Controller::PlayCascadeSound(int comboCounter) {
    const engine::AudioClipPtr& clip = comboCounter == 1   ? comboclip1
                                       : comboCounter == 2 ? comboclip2
                                                           : comboclip3;
    if (comboAS && clip) {
        comboAS->SetClip(clip);
        comboAS->Play();
    }
}

// On the first extra source that is free, or on the first one when all are busy.
void Match3Controller::PlayEffectSound(const engine::AudioClipPtr& clip) {
    if (!clip || extraAS.empty()) {
        return;
    }
    // The first source may itself be an unset handle, hence the null check before playing.
    engine::AudioSource* source = extraAS.front();
    for (const engine::Handle<engine::AudioSource>& extra : extraAS) {
        if (extra && !extra->IsPlaying()) {
            source = extra;
            break;
        }
    }
    if (source != nullptr) {
        source->SetClip(clip);
        source->SetPitch(1.0f);
        source->Play();
    }
}

void Match3Controller::GameOver() {
    // Stops pointer handling and examinations in Update. From here a press may start a new run,
    // but not while one of the screens named in MayStartByPress is shown.
    isRunning = false;
    NullifyCurrentlySelected();
    OpenKeepPlayingScreen();
}

void Match3Controller::KeepPlaying() {
    // The board gets its fresh moves first, so ShowRun below already shows the new count.
    _board->KeepPlaying();
    isRunning = true;
    MiniGameController::KeepPlaying();
    ShowRun();
}

void Match3Controller::Restart() {
    // A refill still waiting in NullSearch would otherwise call DropAndRefill on the newly laid
    // out board.
    StopAllRoutines();
    StartGame();
    MiniGameController::Restart();
}

void Match3Controller::ActivateMatch3Particle(const glm::vec3& position) {
    ShowFirstHidden(matchParticlesPool, position);
}

void Match3Controller::ActivateBomb3Particle(const glm::vec3& position) {
    ShowFirstHidden(bomb3ParticlesPool, position);
}

void Match3Controller::ActivateBomb4Particle(const glm::vec3& position) {
    ShowFirstHidden(bomb4ParticlesPool, position);
}

void Match3Controller::ActivateStarParticle(const glm::vec3& position) {
    ShowFirstHidden(starParticlesPool, position);
}

void Match3Controller::ActivateHoriParticle(int rowNum, float y) {
    ShowMember(horiParticlesPool, rowNum, {0.0f, y, 0.0f});
}

void Match3Controller::ActivateVertParticle(int columnNum, float x) {
    ShowMember(vertParticlesPool, columnNum, {x, 0.0f, 0.0f});
}

Match3Piece* Match3Controller::GetPieceAt(Match3Cell cell) const {
    // Checked before indexing, because a row outside the board would land in a neighbouring
    // column: column 0, row 7 has the index of column 1, row 0.
    if (!Match3Board::IsOnBoard(cell)) {
        return nullptr;
    }
    Match3Piece* piece = tiles[static_cast<std::size_t>(IndexOf(cell))];
    return piece != nullptr && piece->IsInPlay() ? piece : nullptr;
}

// Relative to the piece pool, with cell (0, 0) at its origin. Rows from 7 up are valid and lie
// above the board.
glm::vec3 Match3Controller::CellPosition(Match3Cell cell) const {
    return {static_cast<float>(cell.column) * xOffsetWithSize, static_cast<float>(cell.row) * yOffsetWithSize,
            0.0f};
}

glm::vec3 Match3Controller::WorldOfCell(Match3Cell cell) const {
    return piecePool ? piecePool->GetTransform().TransformPoint(CellPosition(cell)) : CellPosition(cell);
}

// Returns the slot itself, so callers can both read and replace the piece. The cell must be on the
// board.
engine::Handle<Match3Piece>& Match3Controller::Tile(Match3Cell cell) {
    return tiles[static_cast<std::size_t>(IndexOf(cell))];
}

} // namespace game
