/*
 * Runs the tower game: a block slides above the tower, a press drops it, and the stack's verdict
 * decides what is built. The first tap starts a run; later ones go to PositionCurrentPiece, which
 * either leaves a still block and brings the next piece, or lets the piece fall and schedules
 * GameOver. The blocks made and the backgrounds placed hang under world, which Update lowers while
 * isRunning holds and no screen is open. From a miss until KeepPlaying or Restart, isRestarting
 * keeps taps out.
 */
#include "game/Minigame/Tower/TowerGameController.h"

#include <glm/gtc/constants.hpp>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/Minigame/Tower/TowerBlockPicture.h"
#include "game/Minigame/Tower/TowerGameBackgroundLayer.h"
#include "game/Minigame/Tower/TowerGameFallingPiece.h"
#include "game/Minigame/Tower/TowerGamePiece.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"

namespace game {

namespace {

// Depth at which screen points are converted, shared by the screen edges and the pointer so that
// both are measured on the same plane.
constexpr float CameraDistance = 10.0f;

float ScreenToWorldY(float screenY) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return 0.0f;
    }
    return camera->ScreenToWorldPoint({engine::Screen::Width / 2.0f, screenY, CameraDistance}).y;
}

bool IsShown(const engine::Handle<engine::GameObject>& object) {
    return object && object->IsActiveInHierarchy();
}

// A label of the game's own screen, when its file could be built.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void TowerGameController::Start() {
    StartMinigame(Name);
    AppManager::instance->GetAnalyticsManager().ReportMinigamePlayed(Name);
    // The edges are read first because the base, the layers and the pieces below are all given
    // them.
    minY = ScreenToWorldY(0.0f);
    topY = ScreenToWorldY(static_cast<float>(engine::Screen::Height));
    piecesBase->GetTransform().SetLocalPosition({0.0f, minY, 0.0f});
    for (engine::Transform* child : backgroundPool->GetChildren()) {
        if (auto* layer = child->GetGameObject().GetComponent<TowerGameBackgroundLayer>()) {
            layer->topOfScreenY = topY;
            layer->bottomOfScreenY = minY;
            backgroundsPoolObjs.emplace_back(layer);
        }
    }
    const float baseHeight = piecesBase->size.y * piecesBase->GetTransform().GetLossyScale().y;
    // The scroll target lies half a base height under the screen's middle: with the middle at 0
    // and a base 2 units high it is -1.
    middleOfScreenY = ScreenToWorldY(engine::Screen::Height / 2.0f) - baseHeight / 2.0f;
    for (engine::Transform* child : piecesPool->GetChildren()) {
        if (auto* piece = child->GetGameObject().GetComponent<TowerGamePiece>()) {
            piece->minY = minY;
            pieces.emplace_back(piece);
        }
    }
    for (auto& piece : pieces) {
        piece->SetUp(*piecesPool, 0.0f);
    }
    // Comes last, as it goes through the pieces and backgrounds gathered above.
    SetToInitialVariables();
}

void TowerGameController::Update() {
    // Read ahead of the running check, since the first tap is what starts a run.
    if (WasPlayAreaPressed()) {
        Tap();
    }
    if (!isRunning || IsScreenShown()) {
        return;
    }
    const float seconds = App().GetTime().DeltaTime();
    SlidePiece(seconds);
    ScrollWorld(seconds);
    DestroyObjectsBelow();
    RecycleBackgrounds();
}

void TowerGameController::Tap() {
    // Between a miss and its outcome a tap must not start or drop anything, even though no screen
    // is open yet.
    if (IsScreenShown() || isRestarting) {
        return;
    }
    // The starting tap only brings the first piece; dropping it takes another one.
    if (!isRunning) {
        isRunning = true;
        SetScore(0);
        SetCones(0);
        Show(instText, false);
        ActivateNewPiece();
    } else if (currentPiece && currentPiece->moving) {
        PositionCurrentPiece();
    }
}

void TowerGameController::DroppedPiece() {
    failAS->Play();
    isRestarting = true;
    // The name is the key by which KeepPlaying and SetToInitialVariables cancel the pending call.
    Invoke("GameOver", fallSeconds, [this] { GameOver(); });
}

void TowerGameController::GameOver() {
    OpenKeepPlayingScreen();
}

// Carries on after a miss by dropping a block without a tap. The width is restored before
// ActivateNewPiece reads the top picture size, both x limits are the top block's x, and
// PositionCurrentPiece drops the piece at once; when it lands, that call also brings the next
// sliding piece.
void TowerGameController::KeepPlaying() {
    CancelInvoke("GameOver");
    isRunning = true;
    isRestarting = false;
    stack.RestoreBaseWidth();
    ActivateNewPiece(stack.GetTopX(), stack.GetTopX());
    PositionCurrentPiece();
    MiniGameController::KeepPlaying();
}

// Leaves isRunning false, so the player's next tap begins the run and zeroes the score and cones.
void TowerGameController::Restart() {
    isRunning = false;
    isRestarting = false;
    SetToInitialVariables();
    MiniGameController::Restart();
}

bool TowerGameController::IsScreenShown() const {
    return IsShown(miniGameCompleteScreen) || IsShown(keepPlayingScreen) || IsShown(quitScreen);
}

bool TowerGameController::WasPlayAreaPressed() const {
    const engine::Input& input = App().GetInput();
    const engine::Camera* camera = engine::Camera::Main();
    // A press the UI has taken does not count, so a button over the play area does not drop a
    // block as well.
    if (!input.WasPointerPressed() || input.IsPointerTakenByUi() || camera == nullptr || !playArea) {
        return false;
    }
    const glm::vec2 pointer = input.GetPointerPosition();
    const glm::vec3 point = camera->ScreenToWorldPoint({pointer, CameraDistance});
    return playArea->OverlapPoint(point);
}

void TowerGameController::SetToInitialVariables() {
    // Keeps a miss from the old run from opening its screen over the new one.
    CancelInvoke("GameOver");
    for (auto& made : madeObjects) {
        if (made) {
            GetGameObject().GetSceneManager().Destroy(*made);
        }
    }
    madeObjects.clear();
    stack.Reset(piecesBase->GetTransform().GetLocalPosition().x, piecesBase->size);
    lastPieceSpriteRenderer = -1;
    // With no last layer, the first background starts at the screen's top instead of above one
    // from the old run.
    lastBackgroundPositionedTransform = nullptr;
    // World goes home before PositionBackground sets layers at world heights; moved afterwards, it
    // would carry them along.
    world->SetLocalPosition(glm::vec3(0.0f));
    currentPiece = nullptr;
    for (auto& piece : pieces) {
        piece->Reset();
    }
    for (auto& layer : backgroundsPoolObjs) {
        layer->ResetHiddenBackground(*backgroundPool);
    }
    // Relies on the loop above having hidden the layers, as only hidden ones can be placed.
    PositionBackground(backgroundsAtStart);
    Show(instText, true);
    Show(perfectText, false);
}

// Draws at random until a piece that is not shown turns up. After 1000 failed draws it takes the
// first piece, shown or not. The pool must hold at least one piece.
TowerGamePiece& TowerGameController::TakeFreePiece() {
    engine::Random& random = App().GetRandom();
    for (int draw = 0; draw < 1000; ++draw) {
        TowerGamePiece& piece = *pieces[random.Range(0, static_cast<int>(pieces.size()))];
        if (!piece.BeingShown()) {
            return piece;
        }
    }
    return *pieces.front();
}

void TowerGameController::ActivateNewPiece(float minX, float maxX) {
    // Taken before the old piece is reset, so the draw passes over the one just used while it is
    // still shown.
    TowerGamePiece& next = TakeFreePiece();
    if (currentPiece) {
        currentPiece->Reset();
    }
    currentPiece = &next;
    lastPieceSpriteRenderer = next.Activate(stack.GetScore(), *world, minX, maxX, stack.GetTopPictureSize(),
                                            lastPieceSpriteRenderer);
}

void TowerGameController::SlidePiece(float seconds) {
    if (!currentPiece || !currentPiece->moving) {
        return;
    }
    engine::Transform& transform = currentPiece->GetTransform();
    glm::vec3 position = transform.GetLocalPosition();
    // The stack keeps the direction of the slide, which FallOff asks for later; the piece itself
    // holds only its position.
    position.x = stack.Slide(position.x, seconds);
    transform.SetLocalPosition(position);
}

void TowerGameController::ScrollWorld(float seconds) {
    if (!currentPiece) {
        return;
    }
    const float step =
        TowerStack::ScrollStep(currentPiece->GetTransform().GetPosition().y, middleOfScreenY, seconds);
    // Only a positive step is applied, so scrolling lowers the world and does not raise it.
    if (step > 0.0f) {
        world->SetLocalPosition(world->GetLocalPosition() - glm::vec3(0.0f, step, 0.0f));
    }
}

void TowerGameController::DestroyObjectsBelow() {
    // Returning true drops the handle together with its object, and also clears handles that are
    // already empty. If minY is -5 and destroyBelow is 2, objects under -7 go.
    std::erase_if(madeObjects, [this](const engine::Handle<engine::GameObject>& made) {
        if (!made) {
            return true;
        }
        if (made->GetTransform().GetPosition().y < minY - destroyBelow) {
            GetGameObject().GetSceneManager().Destroy(*made);
            return true;
        }
        return false;
    });
}

void TowerGameController::RecycleBackgrounds() {
    for (auto& layer : backgroundsPoolObjs) {
        if (layer->BeingShown() && layer->CheckIfShouldBeHidden()) {
            // The replacement is placed while the old layer still counts as shown, so the draw
            // cannot pick the very layer that is about to return to the pool.
            PositionBackground(1);
            layer->ResetHiddenBackground(*backgroundPool);
        }
    }
}

void TowerGameController::PositionBackground(int num) {
    engine::Random& random = App().GetRandom();
    const int count = static_cast<int>(backgroundsPoolObjs.size());
    for (int placed = 0; placed < num; ++placed) {
        TowerGameBackgroundLayer* layer = backgroundsPoolObjs[random.Range(0, count)];
        // Needs a hidden layer at every call, because the draw repeats until it finds one.
        while (layer->BeingShown()) {
            layer = backgroundsPoolObjs[random.Range(0, count)];
        }
        layer->SetPosition(*world, lastBackgroundPositionedTransform);
        // Each layer placed becomes the footing of the next, across calls too, so the sky keeps
        // growing upwards.
        lastBackgroundPositionedTransform = &layer->GetTransform();
    }
}

// Asks the stack to judge the piece's x and acts on the answer. On a miss it stops early: no block
// is made, the score stays as it is, and no new piece comes.
void TowerGameController::PositionCurrentPiece() {
    TowerGamePiece& piece = *currentPiece;
    const glm::vec3 position = piece.GetTransform().GetLocalPosition();
    const TowerDrop drop = stack.Drop(position.x);
    if (!drop.Landed()) {
        FallOff();
        return;
    }
    piece.moving = false;
    // The tower is made of new objects; the pooled piece only marks the spot and is reset by
    // ActivateNewPiece below.
    MakeBlock("bigDuderino", drop.x, position.y, drop.pictureWidth, landedSortingOrder);
    if (drop.kind == TowerDrop::Kind::Trimmed) {
        MakeCutOff(drop, position.y);
    }
    PlayLandingSound(drop);
    CelebrateLanding(drop, position.y);
    SetCones(stack.GetCones());
    SetScore(stack.GetScore());
    // Has to follow MakeBlock and MakeCutOff, which draw with the dropped piece's look in
    // lastPieceSpriteRenderer; this call overwrites it.
    ActivateNewPiece();
}

engine::GameObject& TowerGameController::MakeBlock(const char* name, float x, float y, float pictureWidth,
                                                   int sortingOrder) {
    engine::GameObject& block = GetGameObject().GetSceneManager().CreateObject(name, world.Get());
    block.GetTransform().SetLocalScale(glm::vec3(TowerStack::pieceScale));
    block.GetTransform().SetLocalPosition({x, y, 0.0f});
    block.AddComponent<TowerBlockPicture>().Show(lastPieceSpriteRenderer,
                                                 {pictureWidth, stack.GetTopPictureSize().y}, sortingOrder);
    // Listed so that DestroyObjectsBelow can remove it once it has sunk far enough, and
    // SetToInitialVariables at a restart.
    madeObjects.emplace_back(&block);
    return block;
}

void TowerGameController::MakeCutOff(const TowerDrop& drop, float y) {
    const float height = stack.GetTopPictureSize().y;
    // The cut-off starts half a block above the landed part: with blocks 1 unit high, 0.5 higher.
    const float lift = TowerStack::WorldWidth(height) / 2.0f;
    engine::GameObject& cutOff =
        MakeBlock("smallDuderino", drop.cutOffX, y + lift, drop.cutOffPictureWidth, cutOffSortingOrder);
    // Has to be added before Push, which fetches this body.
    cutOff.AddComponent<engine::Rigidbody2D>();
    // Its shape gives it the inertia to spin; the landed blocks have none, so it falls past them.
    cutOff.AddComponent<engine::BoxCollider2D>().SetSize({drop.cutOffPictureWidth, height});
    cutOff.AddComponent<TowerGameFallingPiece>();
    // Away from the tower, turning outwards: clockwise on the right.
    Push(cutOff, drop.overhangSide, -drop.overhangSide);
}

// The object must already carry a Rigidbody2D. A side of 1 pushes with (75, 100) and -1 with (-75,
// 100); a drawn torque of 180 becomes about 3.14 with the given sign.
void TowerGameController::Push(engine::GameObject& object, float side, float torqueSign) {
    auto* body = object.GetComponent<engine::Rigidbody2D>();
    body->AddForce({75.0f * side, 100.0f});
    // Torques here are in degree terms, like the engine's angular speeds: 180 to 360 gives a
    // lively spin that still reads.
    const int torque = App().GetRandom().Range(180, 360);
    body->AddTorque(torqueSign * glm::radians(static_cast<float>(torque)));
}

void TowerGameController::PlayLandingSound(const TowerDrop& drop) {
    const int streak = drop.perfectStreak;
    if (streak == 0) {
        landedAS->SetPitch(App().GetRandom().Range(minLandingPitch, maxLandingPitch));
        landedAS->Play();
        return;
    }
    const engine::AudioClipPtr* clips[] = {&perfectClip1, &perfectClip2, &perfectClip3, &perfectClip4};
    // Streaks 1 to 4 pick their own clip and longer ones stay on the last: a streak of 6 gives
    // index min(6, 4) - 1 = 3. A streak of 0 has already returned, which keeps the index from
    // going below 0.
    perfectAS->SetClip(*clips[std::min(streak, 4) - 1]);
    perfectAS->Play();
}

void TowerGameController::CelebrateLanding(const TowerDrop& drop, float y) {
    if (landingBurst) {
        // Shown again from the start, also when the last burst is still playing.
        landingBurst->SetActive(false);
        // drop.x and y are local to world, where the blocks lie, so they are converted with the
        // present scroll included.
        landingBurst->GetTransform().SetPosition(world->TransformPoint({drop.x, y, 0.0f}));
        landingBurst->SetActive(true);
    }
    if (perfectText && drop.kind == TowerDrop::Kind::Perfect) {
        perfectText->SetActive(true);
        Invoke("HidePerfectText", perfectTextSeconds, [this] { perfectText->SetActive(false); });
    }
}

// Lets the pooled piece itself fall, by giving it a body and a collider, instead of making a new
// block.
void TowerGameController::FallOff() {
    TowerGamePiece& piece = *currentPiece;
    // Stops SlidePiece from steering the piece while physics moves it.
    piece.moving = false;
    // The block turns about its middle-bottom: the picture moves down half a block and the block
    // up as much, so the picture stays where it was.
    const float half = stack.GetTopPictureSize().y / 2.0f;
    // This offset is in picture units inside the piece, while the piece's own move below is in
    // world's units, hence the WorldWidth conversion there.
    piece.child->SetLocalPosition({0.0f, -half, 0.0f});
    engine::Transform& transform = piece.GetTransform();
    transform.SetLocalPosition(transform.GetLocalPosition() +
                               glm::vec3(0.0f, TowerStack::WorldWidth(half), 0.0f));
    engine::GameObject& object = piece.GetGameObject();
    object.AddComponent<engine::Rigidbody2D>();
    auto& collider = object.AddComponent<engine::BoxCollider2D>();
    collider.SetSize(stack.GetTopPictureSize());
    // Follows the picture down, so that shape and picture still cover each other.
    collider.SetOffset({0.0f, -half});
    const bool left = stack.IsMovingLeft();
    // The block flies on the way it was sliding, with the torque opposite in sign to the side as
    // in MakeCutOff: moving left, it goes left and turns counterclockwise.
    Push(object, left ? -1.0f : 1.0f, left ? 1.0f : -1.0f);
    DroppedPiece();
}

} // namespace game
