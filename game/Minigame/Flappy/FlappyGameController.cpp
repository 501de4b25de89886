/*
 * Drives a run from the first tap to game over. Start gathers the scenery pools, builds the course
 * and resets the world; a tap then sets isRunning, and while the pet is alive and no screen is up,
 * Update scrolls the course, scores passes, recycles scenery and updates the pet. StartGameOver
 * leads after a delay to the keep-playing screen. KeepPlaying resets the world but keeps the score
 * and runs on, while Restart waits for a new tap. The obstacle rules live in FlappyCourse, whose
 * offset and gaps are copied onto the scene.
 */
#include "game/Minigame/Flappy/FlappyGameController.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/Minigame/Flappy/FlappyGameBackgroundLayer.h"
#include "game/Minigame/Flappy/FlappyGameObstacle.h"
#include "game/Minigame/Flappy/FlappyGamePomble.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"

namespace game {

namespace {

constexpr float CameraDistance = 10.0f;

bool IsShown(const engine::Handle<engine::GameObject>& object) {
    return object && object->IsActiveInHierarchy();
}

// A label of the game's own screen, when its file could be built.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

float LeftEdge() {
    const engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr ? camera->ScreenToWorldPoint({1.0f, 0.0f, CameraDistance}).x : 0.0f;
}

} // namespace

void FlappyGameController::Start() {
    StartMinigame(Name);
    AppManager::instance->GetAnalyticsManager().ReportMinigamePlayed(Name);
    leftEdge = LeftEdge();
    minObstacleX = leftEdge - 2.0f;
    pomble->SetController(*this);
    Show(instText, true);
    for (auto [pool, objects] : {std::pair{worldLayer1Pool, &worldLayer1PoolObjs},
                                 std::pair{worldLayer2Pool, &worldLayer2PoolObjs}}) {
        for (engine::Transform* child : pool->GetChildren()) {
            if (auto* piece = child->GetGameObject().GetComponent<FlappyGameBackgroundLayer>()) {
                piece->minX = leftEdge;
                objects->emplace_back(piece);
            }
        }
    }
    // The first obstacle's picture counts stand for all, so allObs must not be empty and the
    // others need at least as many pictures.
    const FlappyGameObstacle& first = *allObs.front();
    // With the camera centred on x = 0 the right edge mirrors the left: a left edge at -5 brings
    // the first obstacle in at 5.5.
    course = std::make_unique<FlappyCourse>(App().GetRandom(), static_cast<int>(first.upArray.size()),
                                            static_cast<int>(first.downArray.size()), 0.5f - leftEdge,
                                            minObstacleX);
    ResetWorld(0);
}

void FlappyGameController::Update() {
    if (WasPlayAreaPressed()) {
        Tap();
    }
    // Comes before the return below, because a shown quit screen is itself a reason to return and
    // the pet would not be frozen.
    if (isRunning && pomble->isAlive) {
        FreezeForQuitScreen();
    }
    if (IsScreenShown() || !isRunning || !pomble->isAlive) {
        return;
    }
    const float step = worldSpeed * App().GetTime().DeltaTime();
    ScrollCourse(step);
    RecycleScenery();
    worldLayer1->SetLocalPosition(worldLayer1->GetLocalPosition() +
                                  glm::vec3(layer1Speed * step, 0.0f, 0.0f));
    worldLayer2->SetLocalPosition(worldLayer2->GetLocalPosition() +
                                  glm::vec3(layer2Speed * step, 0.0f, 0.0f));
    pomble->DoUpdate();
}

void FlappyGameController::Tap() {
    // isRunning stays set through StartGameOver and GameOver, so a tap during the delay starts
    // nothing; Restart clears it.
    if (isRunning || IsScreenShown()) {
        return;
    }
    App().GetLog().Write("START GAME");
    isRunning = true;
    SetScore(0);
    SetCones(0);
    pomble->StartGame();
    Show(instText, false);
}

void FlappyGameController::PlayFlapSound() {
    engine::Random& random = App().GetRandom();
    // A lone clip serves for every flap, and with no clips the source keeps the one it has.
    const std::size_t clip = random.Value() < secondFlapChance && possibleFlaps.size() > 1 ? 1 : 0;
    if (clip < possibleFlaps.size()) {
        flapAS->SetClip(possibleFlaps[clip]);
    }
    flapAS->SetPitch(random.Range(minPitch, maxPitch));
    flapAS->Play();
}

void FlappyGameController::StartGameOver() {
    hitAS->Play();
    // The name is the key by which ResetWorld cancels the call if the world is reset during the
    // delay.
    Invoke("GameOver", gameOverSeconds, [this] { GameOver(); });
}

void FlappyGameController::GameOver() {
    OpenKeepPlayingScreen();
}

void FlappyGameController::KeepPlaying() {
    // The kept score sets the gap width, so a run resumed at 15 points or more gets no extra gap.
    // StartGame has to follow, since the reset leaves the pet not alive and without gravity.
    ResetWorld(score);
    isRunning = true;
    pomble->StartGame();
    pomble->SetAlternativeGravityScale();
    Show(instText, false);
    MiniGameController::KeepPlaying();
}

void FlappyGameController::Restart() {
    // The next run starts from 0, so its first obstacles get the wide gap of a start.
    ResetWorld(0);
    isRunning = false;
    Show(instText, true);
    MiniGameController::Restart();
}

bool FlappyGameController::IsScreenShown() const {
    return IsShown(miniGameCompleteScreen) || IsShown(keepPlayingScreen) || IsShown(quitScreen);
}

bool FlappyGameController::WasPlayAreaPressed() const {
    const engine::Input& input = App().GetInput();
    const engine::Camera* camera = engine::Camera::Main();
    if (!input.WasPointerPressed() || input.IsPointerTakenByUi() || camera == nullptr || !playArea) {
        return false;
    }
    return playArea->OverlapPoint(camera->ScreenToWorldPoint({input.GetPointerPosition(), CameraDistance}));
}

void FlappyGameController::FreezeForQuitScreen() {
    const bool quitShown = IsShown(quitScreen);
    // pombleKinematic remembers the last switch, so the pet is frozen or released once per change
    // and not every frame.
    if (quitShown && !pombleKinematic) {
        pomble->SetKinematic();
        pombleKinematic = true;
    } else if (!quitShown && pombleKinematic) {
        pomble->UnsetKinematic();
        pombleKinematic = false;
    }
}

void FlappyGameController::ScrollCourse(float step) {
    const int passedScore = course->Advance(pomble->GetTransform().GetPosition().x, step, score);
    ShowObstacles();
    ScoreTo(passedScore);
}

void FlappyGameController::ScoreTo(int passedScore) {
    if (passedScore == score) {
        return;
    }
    SetScore(passedScore);
    SetCones(passedScore);
    dingAS->SetPitch(App().GetRandom().Range(minPitch, maxPitch));
    dingAS->Play();
    if (passBurst) {
        // Switching the burst off and on restarts one still showing from the obstacle before, now
        // at the pet.
        passBurst->SetActive(false);
        passBurst->GetTransform().SetPosition(pomble->GetTransform().GetPosition());
        passBurst->SetActive(true);
    }
}

void FlappyGameController::ShowObstacles() {
    worldLayer0->SetLocalPosition({course->GetOffset(), 0.0f, 0.0f});
    const FlappyCourse::Gaps& gaps = course->GetGaps();
    // Obstacle and gap are paired by index, so allObs may hold at most obstacleCount entries.
    for (std::size_t i = 0; i < allObs.size(); ++i) {
        allObs[i]->Show(gaps[i]);
    }
}

void FlappyGameController::RecycleScenery() {
    for (int layer = 1; layer <= 2; ++layer) {
        auto& objects = layer == 1 ? worldLayer1PoolObjs : worldLayer2PoolObjs;
        engine::Transform& pool = layer == 1 ? *worldLayer1Pool : *worldLayer2Pool;
        for (auto& piece : objects) {
            if (piece->BeingShown() && piece->CheckIfShouldBeHidden()) {
                // The replacement goes in while the old piece still counts as shown, so the draw
                // cannot pick the very piece about to be hidden.
                PlaceScenery(layer, 1);
                piece->ResetHiddenBackground(pool);
            }
        }
    }
}

void FlappyGameController::PlaceScenery(int layer, int num) {
    auto& objects = layer == 1 ? worldLayer1PoolObjs : worldLayer2PoolObjs;
    auto& last = layer == 1 ? lastLayer1Piece : lastLayer2Piece;
    engine::Transform& parent = layer == 1 ? *worldLayer1 : *worldLayer2;
    engine::Random& random = App().GetRandom();
    const int count = static_cast<int>(objects.size());
    for (int placed = 0; placed < num; ++placed) {
        FlappyGameBackgroundLayer* piece = objects[random.Range(0, count)];
        // Draws again until a hidden piece turns up, so the pool needs a spare beyond those on the
        // layer; without one the loop would not end.
        while (piece->BeingShown()) {
            piece = objects[random.Range(0, count)];
        }
        piece->SetPosition(parent, last.Get());
        last = piece;
    }
}

void FlappyGameController::ResetWorld(int placingScore) {
    CancelInvoke("GameOver");
    // With no last piece, PlaceScenery starts each layer afresh at the left edge.
    lastLayer1Piece = nullptr;
    lastLayer2Piece = nullptr;
    for (engine::Transform* layer : {worldLayer0.Get(), worldLayer1.Get(), worldLayer2.Get()}) {
        layer->SetLocalPosition(glm::vec3(0.0f));
    }
    if (pombleKinematic) {
        pomble->UnsetKinematic();
        pombleKinematic = false;
    }
    pomble->ResetPomble();
    pomble->isAlive = false;
    pomble->rb->SetGravityScale(0.0f);
    course->PlaceAll(placingScore);
    ShowObstacles();
    for (auto& piece : worldLayer1PoolObjs) {
        piece->ResetHiddenBackground(*worldLayer1Pool);
    }
    for (auto& piece : worldLayer2PoolObjs) {
        piece->ResetHiddenBackground(*worldLayer2Pool);
    }
    // The pieces have to be back in their pools by now, since the draw passes over any that is
    // still shown.
    PlaceScenery(1, layer1Pieces);
    PlaceScenery(2, layer2Pieces);
}

} // namespace game
