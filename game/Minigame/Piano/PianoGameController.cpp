/*
 * Puts the board's rules on screen: presses become board calls, and the board's answers become
 * moving pieces, sparkles, splashes and sounds. Start measures the camera's view, builds the board
 * and lays out a game; Update then handles a press, recycles tiles that have finished flying,
 * advances the board and copies its tiles to the pieces. A piece and its tile share one index, the
 * piece's place in allPieces. A miss or a mistaken tap schedules GameOver, which opens the
 * keep-playing screen; KeepPlaying resumes the run and Restart begins afresh.
 */
#include "game/Minigame/Piano/PianoGameController.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Camera.h"
#include "game/Minigame/Piano/PianoGamePiece.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"

namespace game {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

bool IsShown(const engine::Handle<engine::GameObject>& object) {
    return object != nullptr && object->IsActiveInHierarchy();
}

void Play(const engine::Handle<engine::AudioSource>& source) {
    if (source != nullptr) {
        source->Play();
    }
}

// The first hidden effect of a pool, shown at a world point.
void ShowFirstHidden(const std::vector<engine::Handle<engine::GameObject>>& pool, glm::vec3 at) {
    // The position is set before activation so the effect does not appear at its last place. When
    // no effect is hidden, nothing is shown.
    for (engine::GameObject* effect : pool) {
        if (effect != nullptr && !effect->IsActiveSelf()) {
            effect->GetTransform().SetPosition(at);
            effect->SetActive(true);
            return;
        }
    }
}

} // namespace

void PianoGameController::Start() {
    StartMinigame(Name);
    AppManager::instance->GetAnalyticsManager().ReportMinigamePlayed(minigameName);
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Rect pixels = camera != nullptr ? camera->GetPixelRect() : engine::Rect{0, 0, 1, 1};
    const glm::vec3 bottomLeft =
        camera != nullptr ? camera->ScreenToWorldPoint({pixels.x, pixels.y, 0.0f}) : glm::vec3(0.0f);
    const glm::vec3 topRight =
        camera != nullptr
            ? camera->ScreenToWorldPoint({pixels.x + pixels.width, pixels.y + pixels.height, 0.0f})
            : glm::vec3(1.0f);
    topY = topRight.y;
    if (chocolateLava != nullptr) {
        chocolateLava->SetPosition({0.0f, bottomLeft.y, chocolateLava->GetPosition().z});
    }
    // The board scales with the aspect ratio: a view of twice STD_ASPECT_RATIO doubles it.
    // ToBoardY needs this value and _worldY, so both are set before the board is built.
    _worldScale = (pixels.width / pixels.height) / STD_ASPECT_RATIO;
    _worldY = bottomLeft.y + firstRowHeight;
    if (worldTransform != nullptr) {
        worldTransform->SetLocalScale(glm::vec3(_worldScale));
        worldTransform->SetPosition({0.0f, _worldY, 0.0f});
    }
    // Half a scaled tile below the lava height: a tile placed by its centre is missed when its top
    // edge sinks to that height.
    minPieceY = bottomLeft.y + chocolateLavaHeight - pieceHeight * _worldScale / 2.0f;
    _board = std::make_unique<PianoBoard>(App().GetRandom(), static_cast<int>(allPieces.size()),
                                          ToBoardY(minPieceY));
    SetupNewGame();
}

float PianoGameController::ToWorldY(float boardY) const {
    return _worldY + boardY * _worldScale;
}

float PianoGameController::ToBoardY(float worldY) const {
    // Inverse of ToWorldY: with _worldY -3 and scale 0.5, world height -1.8 is board height 2.4.
    return (worldY - _worldY) / _worldScale;
}

void PianoGameController::SetupNewGame() {
    SetActive(tapToStartText, true);
    SetActive(mistakeGO, false);
    for (const auto* pool : {&splashes, &sparkles}) {
        for (const engine::Handle<engine::GameObject>& effect : *pool) {
            SetActive(effect, false);
        }
    }
    for (PianoGamePiece* piece : allPieces) {
        if (piece != nullptr) {
            piece->RecyclePiece();
        }
    }
    _board->SetupNewGame();
    ShowRun();
    SyncPieces();
}

void PianoGameController::Update() {
    if (_board == nullptr) {
        return;
    }
    const engine::Input& input = App().GetInput();
    // The press goes first, so a tile tapped in this frame is already flying when Advance looks
    // for misses.
    if (input.WasPointerPressed() && !input.IsPointerTakenByUi()) {
        OnPress(input.GetPointerPosition());
    }
    // Runs even while a screen is open. Going before Advance frees these tiles for a row that
    // comes in this frame.
    for (const int tile : _board->UpdateFlyingTiles(App().GetTime().DeltaTime())) {
        if (PianoGamePiece* piece = PieceAt(tile)) {
            piece->RecyclePiece();
        }
    }
    if (_board->IsRunning() && !IsAnyScreenShown()) {
        const std::vector<int> missed = _board->Advance(App().GetTime().DeltaTime());
        if (!missed.empty()) {
            Miss(missed);
        }
    }
    SyncPieces();
}

void PianoGameController::OnPress(glm::vec2 screenPoint) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const glm::vec3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    engine::Collider2D* hit = engine::PhysicsWorld2D::For(App()).OverlapPoint({world.x, world.y});
    PianoGamePiece* piece = hit != nullptr ? hit->GetGameObject().GetComponent<PianoGamePiece>() : nullptr;
    if (piece != nullptr) {
        if (IsClickable()) {
            ClickedOnPiece(piece->tileIndex);
        }
        // A press on a piece ends here even when it is refused, so it does not count as a tap
        // beside the tiles.
        return;
    }
    if (_board->IsRunning() && !IsAnyScreenShown()) {
        MistakenTap({world.x, world.y});
    }
}

void PianoGameController::ClickedOnPiece(int tile) {
    const PianoTap tap = _board->Tap(tile, true);
    if (!tap.accepted) {
        return;
    }
    PianoGamePiece* piece = PieceAt(tile);
    ShowFirstHidden(sparkles, piece->GetTransform().GetPosition() + glm::vec3(0.0f, 0.0f, -1.0f));
    // Tap changes only the state and timer of the tile's entry, so its lane can still be read
    // here.
    piece->Click(App().GetRandom(), _board->GetTiles()[static_cast<std::size_t>(tile)].laneNum);
    if (tap.started) {
        SetActive(tapToStartText, false);
    }
    ShowRun();
}

void PianoGameController::MistakenTap(glm::vec2 worldPoint) {
    // The board answers true only when this tap ended a running game, so a further tap does not
    // schedule the end again.
    if (!_board->MistakenTap()) {
        return;
    }
    if (mistakeGO != nullptr) {
        mistakeGO->GetTransform().SetPosition({worldPoint.x, worldPoint.y - MistakeDrop, MistakeZ});
        mistakeGO->SetActive(true);
    }
    Play(splashOnScreenAS);
    StartGameOver();
}

void PianoGameController::Miss(const std::vector<int>& missed) {
    for (const int tile : missed) {
        if (PianoGamePiece* piece = PieceAt(tile)) {
            // The x comes from the piece, before it is recycled, as the board has already reset
            // its own entry for the tile.
            ShowError(piece->GetTransform().GetPosition().x, minPieceY);
            piece->RecyclePiece();
        }
    }
    StartGameOver();
}

void PianoGameController::ShowError(float x, float y) {
    ShowFirstHidden(splashes, {x, y + SplashRise, -1.0f});
    Play(splashAS);
}

void PianoGameController::StartGameOver() {
    Invoke(GameOverCall, GameOverSeconds, [this] { GameOver(); });
}

void PianoGameController::GameOver() {
    OpenKeepPlayingScreen();
}

void PianoGameController::SyncPieces() {
    const std::vector<PianoTile>& tiles = _board->GetTiles();
    for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
        PianoGamePiece* piece = PieceAt(static_cast<int>(tile));
        // Hidden tiles need no placing, and flying ones have been handed to Click, so sliding
        // tiles alone are placed.
        if (piece == nullptr || tiles[tile].state != PianoTile::State::OnBoard) {
            continue;
        }
        const float x = PianoBoard::LaneX(tiles[tile].laneNum);
        // A piece that is hidden or still flying is set up anew because its tile has come back
        // onto the board; one already sliding is only moved. Both calls take board units.
        if (!piece->GetGameObject().IsActiveSelf() || piece->IsFlying()) {
            piece->Initialize(x, tiles[tile].y);
        } else {
            piece->MoveTo(x, tiles[tile].y);
        }
    }
}

bool PianoGameController::IsAnyScreenShown() const {
    return IsShown(miniGameCompleteScreen) || IsShown(keepPlayingScreen) || IsShown(quitScreen);
}

bool PianoGameController::IsClickable() const {
    return _board != nullptr && !_board->IsGameOver() && !IsAnyScreenShown();
}

void PianoGameController::KeepPlaying() {
    SetActive(mistakeGO, false);
    MiniGameController::KeepPlaying();
    // topY is a world height, so it is converted first. Tiles up to the top of the view fly off,
    // and those above it stay in play.
    for (const int tile : _board->KeepPlaying(ToBoardY(topY))) {
        if (PianoGamePiece* piece = PieceAt(tile)) {
            piece->Click(App().GetRandom(), _board->GetTiles()[static_cast<std::size_t>(tile)].laneNum);
        }
    }
}

void PianoGameController::Restart() {
    // Without this, an end scheduled by the previous run could open the keep-playing screen over
    // the new one.
    CancelInvoke(GameOverCall);
    SetupNewGame();
    MiniGameController::Restart();
}

void PianoGameController::ShowRun() {
    SetScore(_board->GetScore());
    SetCones(_board->GetCones());
}

PianoGamePiece* PianoGameController::PieceAt(int tile) const {
    return tile >= 0 && tile < static_cast<int>(allPieces.size())
               ? allPieces[static_cast<std::size_t>(tile)].Get()
               : nullptr;
}

} // namespace game
