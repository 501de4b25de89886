/*
 * Runs an endless climb: platforms, clouds, enemies and power-ups are laid out ahead of the view
 * from pools and taken back once they fall below it. Update does this placing first, then either
 * advances the current run or waits for a press to start one. StartRun and GameOver bracket a run
 * through inGame. The camera's height is the score and also steers the platform kinds and the gaps
 * between platforms and between enemies. AddToPool supplies the pieces, and each spawner remembers
 * its last placed position, from which the next gap is measured.
 */
#include "game/Minigame/WibbetJump/WibbetJumpGameController.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Minigame/WibbetJump/WibbetJumpEnemy.h"
#include "game/Minigame/WibbetJump/WibbetJumpPlatform.h"
#include "game/Minigame/WibbetJump/WibbetJumpPlayer.h"
#include "game/Minigame/WibbetJump/WibbetJumpPowerUp.h"
#include "game/Minigame/WibbetJump/WibbetJumpSounds.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

void SetActiveIfAny(engine::Text* label, bool shown) {
    if (label != nullptr) {
        label->GetGameObject().SetActive(shown);
    }
}

float Draw(WibbetJumpRules::Range range) {
    return engine::Application::Current().GetRandom().Range(range.min, range.max);
}

} // namespace

// The height is the score and no cones are earned, so the top bar's counters stay away.
void WibbetJumpGameController::Start() {
    for (engine::RectTransform* holder : {scoreHolder.Get(), candyHolder.Get()}) {
        if (holder != nullptr) {
            holder->GetGameObject().SetActive(false);
        }
    }
    SetActiveIfAny(panelGameControls, false);
}

void WibbetJumpGameController::AddToPool(engine::GameObject& piece, Kind kind) {
    // Parked far to the side and inactive until the next PlacePieces; z is kept, here and in
    // PlaceAll, so a piece holds its depth.
    piece.GetTransform().SetPosition({-100.0f, 0.0f, piece.GetTransform().GetPosition().z});
    piece.SetActive(false);
    Spawner& spawner = kind == Kind::Platform ? platforms
                       : kind == Kind::Cloud  ? clouds
                       : kind == Kind::Enemy  ? enemies
                                              : powerUps;
    spawner.pooled.emplace_back(&piece);
}

void WibbetJumpGameController::Update() {
    PlacePieces();
    if (inGame) {
        RunFrame();
        return;
    }
    const engine::Input& input = App().GetInput();
    // A press taken by the interface, or made while the complete screen is up, starts nothing. The
    // starting press does no more than start the run: RunFrame first runs on the next frame.
    if (input.WasPointerPressed() && !input.IsPointerTakenByUi() && !IsCompleteScreenShown()) {
        StartRun();
    }
}

// Every frame, run or not: the pools keep the way ahead filled and take back what fell behind.
void WibbetJumpGameController::PlacePieces() {
    const float cameraY = GetCameraHeight();
    const float bottom = GetViewEdges().bottom;
    PlaceAll(platforms, WibbetJumpRules::platformX, WibbetJumpRules::PlatformGap(cameraY),
             [cameraY](engine::GameObject& piece) {
                 const int draw = engine::Application::Current().GetRandom().Range(1, 101);
                 piece.GetComponent<WibbetJumpPlatform>()->SetType(
                     WibbetJumpRules::PlatformKind(cameraY, draw));
             });
    // Recycling follows placing, so a piece taken back now is laid out again on the next frame.
    RecycleBelow(platforms, bottom + WibbetJumpRules::platformRecycleMargin);
    PlaceAll(clouds, WibbetJumpRules::cloudX, WibbetJumpRules::cloudGap, [](engine::GameObject&) {});
    RecycleBelow(clouds, bottom + WibbetJumpRules::otherRecycleMargin);
    PlaceAll(enemies, WibbetJumpRules::enemyX, WibbetJumpRules::EnemyGap(cameraY),
             [](engine::GameObject& piece) {
                 auto* enemy = piece.GetComponent<WibbetJumpEnemy>();
                 enemy->SetType(engine::Application::Current().GetRandom().Range(0, 2));
                 enemy->SetCanMove(true);
             });
    RecycleBelow(enemies, bottom + WibbetJumpRules::otherRecycleMargin);
    PlaceAll(powerUps, WibbetJumpRules::powerUpX, WibbetJumpRules::powerUpGap, [](engine::GameObject& piece) {
        const bool jetpack = engine::Application::Current().GetRandom().Range(0, 2) == 0;
        piece.GetComponent<WibbetJumpPowerUp>()->SetType(jetpack ? "jetpack" : "shield");
    });
    RecycleBelow(powerUps, bottom + WibbetJumpRules::otherRecycleMargin);
}

void WibbetJumpGameController::PlaceAll(Spawner& kind, WibbetJumpRules::Range x, WibbetJumpRules::Range gap,
                                        const Setup& setup) {
    // Empties the whole pool, front first, so the number of pieces decides how far ahead the way
    // reaches. Gaps add up from the last placed height: from 10, draws of 2 and 1.5 give 12 and
    // 13.5.
    while (!kind.pooled.empty()) {
        engine::GameObject* piece = kind.pooled.front();
        kind.pooled.erase(kind.pooled.begin());
        if (piece == nullptr) {
            continue;
        }
        const float placedX = Draw(x);
        const glm::vec2 position{placedX, kind.lastSpawnedPos.y + Draw(gap)};
        piece->GetTransform().SetPosition({position, piece->GetTransform().GetPosition().z});
        kind.lastSpawnedPos = position;
        piece->SetActive(true);
        // The setup must follow the move, because WibbetJumpEnemy::SetType takes its centre from
        // where the piece stands.
        setup(*piece);
        kind.placed.emplace_back(piece);
    }
}

void WibbetJumpGameController::RecycleBelow(Spawner& kind, float y) {
    for (auto it = kind.placed.begin(); it != kind.placed.end();) {
        engine::GameObject* piece = *it;
        if (piece != nullptr && piece->GetTransform().GetPosition().y >= y) {
            ++it;
            continue;
        }
        // A handle that no longer points to a piece leaves the list without going back to the
        // pool.
        if (piece != nullptr) {
            Recycle(*piece);
            kind.pooled.emplace_back(piece);
        }
        it = kind.placed.erase(it);
    }
}

void WibbetJumpGameController::Recycle(engine::GameObject& piece) {
    piece.SetActive(false);
    // A reused enemy stays still until the setup in PlacePieces lets it move again.
    if (auto* enemy = piece.GetComponent<WibbetJumpEnemy>()) {
        enemy->SetCanMove(false);
    }
}

void WibbetJumpGameController::StartRun() {
    minigameName = Name;
    if (WibbetJumpPlayer* jumper = Player()) {
        jumper->OnStartGame();
    }
    SetActiveIfAny(textTapToStart, false);
    SetActiveIfAny(panelGameControls, true);
    inGame = true;
}

void WibbetJumpGameController::RunFrame() {
    // Truncated: a view at 12.9 shows 12, and GameOver scores it the same way.
    const int height = static_cast<int>(GetCameraHeight());
    if (textScore != nullptr) {
        textScore->SetText(std::to_string(height));
    }
    // This is the same line below which platforms are recycled, so the player drops out where they
    // do.
    if (player != nullptr && player->GetTransform().GetPosition().y <
                                 GetViewEdges().bottom + WibbetJumpRules::platformRecycleMargin) {
        GameOver();
    }
}

// The score is the view's height, not the player's: a fall past the bottom keeps what was won.
void WibbetJumpGameController::GameOver() {
    // Keeps a second call after the run has ended from scoring and opening the screen again.
    if (!inGame) {
        return;
    }
    if (WibbetJumpPlayer* jumper = Player()) {
        jumper->OnEndGame();
    }
    // The height must be read before the camera goes back to CameraStart below.
    SetScore(static_cast<int>(GetCameraHeight()));
    for (Spawner* kind : {&platforms, &clouds, &enemies, &powerUps}) {
        for (engine::GameObject* piece : kind->placed) {
            if (piece != nullptr) {
                Recycle(*piece);
                kind->pooled.emplace_back(piece);
            }
        }
        kind->placed.clear();
        // Back to the first spawn position, so the next PlacePieces rebuilds the way from the
        // start instead of continuing above the old one.
        kind->lastSpawnedPos = kind->lastSpawnedPosOrig;
    }
    inGame = false;
    if (camera != nullptr) {
        // WibbetJumpCameraFollow only ever raises the view, so it has to be lowered here.
        camera->GetTransform().SetPosition(CameraStart);
    }
    SetActiveIfAny(panelGameControls, false);
    if (sounds != nullptr) {
        sounds->Fall();
    }
    OpenGameOverScreen();
}

void WibbetJumpGameController::Restart() {
    RemoveMiniGameCompleteScreen();
    // Only the prompt returns; the run itself starts with the next press, in Update.
    SetActiveIfAny(textTapToStart, true);
}

float WibbetJumpGameController::GetCameraHeight() const {
    return camera != nullptr ? camera->GetTransform().GetPosition().y : 0.0f;
}

WibbetJumpGameController::ViewEdges WibbetJumpGameController::GetViewEdges() const {
    if (camera == nullptr) {
        return {0.0f, 0.0f, 0.0f};
    }
    const glm::vec3 lowerLeft = camera->ViewportToWorldPoint({0.0f, 0.0f, 10.0f});
    const glm::vec3 upperRight = camera->ViewportToWorldPoint({1.0f, 1.0f, 10.0f});
    return {lowerLeft.y, lowerLeft.x, upperRight.x};
}

WibbetJumpPlayer* WibbetJumpGameController::Player() const {
    return player != nullptr ? player->GetComponent<WibbetJumpPlayer>() : nullptr;
}

bool WibbetJumpGameController::IsCompleteScreenShown() const {
    return miniGameCompleteScreen != nullptr && miniGameCompleteScreen->IsActiveInHierarchy();
}

} // namespace game
