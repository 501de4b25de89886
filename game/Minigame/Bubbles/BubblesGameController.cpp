/*
 * Plays the bubble shooter in the scene: it turns input into aim and shots, passes the results to
 * BubblesGame and mirrors that game's grid, score and shots left in pooled objects and labels. A
 * shot flies by itself and comes back through AddBubble, after which a delayed TryToSpawnNewBubble
 * loads the next bubble, changes level or ends the run. The rules are updated first and the scene
 * follows, so the show methods read finished state. Bubbles are taken from one fixed pool and
 * returned to it.
 */
#include "game/Minigame/Bubbles/BubblesGameController.h"

#include <algorithm>
#include <cassert>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/effects/Burst.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Minigame/Bubbles/BubblesAim.h"
#include "game/Minigame/Bubbles/BubblesEffects.h"
#include "game/Minigame/Bubbles/BubblesGameBubble.h"
#include "game/Misc/Localisation/LocalisationManager.h"

namespace game {
namespace {

// The names under which delayed calls are scheduled. StartNewGame cancels by the same names, so
// both sides have to use these constants.
constexpr const char* SettleCall = "TryToSpawnNewBubble";
constexpr const char* GameOverCall = "GameOver";
constexpr const char* NewGridCall = "StartNewGrid";
constexpr const char* LevelTextId = "level-small";
// Screen points sit this far in front of the camera when they are turned into world points.
constexpr float ScreenDepth = 10.0f;

// A screen that is not there counts as closed and so does not block aiming.
bool IsShown(const engine::GameObject* object) {
    return object != nullptr && object->IsActiveInHierarchy();
}

float ScreenAspect() {
    // Cast before dividing: 1080 by 1920 gives 0.5625, where whole numbers would give 0.
    return static_cast<float>(engine::Screen::Width) / static_cast<float>(engine::Screen::Height);
}

// The game's own labels come from a screen file; without it the game plays on unlabelled.
void SetLabel(engine::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

glm::quat TurnAboutScreenAxis(const float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

} // namespace

// The order matters: the screen fit and the wall positions have to be settled before MakeRules
// copies them into the layout and the shot path, and StartNewGame needs the rules to exist.
void BubblesGameController::Start() {
    thisCamera = engine::Camera::Main();
    cameraInitPos = thisCamera->GetTransform().GetPosition();
    StartMinigame(Name);
    for (const engine::Handle<BubblesGameBubble>& bubble : allBubbles) {
        AddInactiveBubble(*bubble);
    }
    MakePreviewDots();
    // Measured before FitToScreen may shrink the world, because MakeRules combines this size with
    // local positions.
    const glm::vec2 tileSize = allBubbles.front()->sr->GetWorldSize();
    tileSizeX = tileSize.x;
    tileSizeY = tileSize.y;
    if (meterMask != nullptr) {
        // The full width is remembered, because ShowTarget works out the meter from it and not
        // from the current, already shortened width.
        initialMeterMaskWidth = meterMask->GetSize().x;
    }
    FitToScreen();
    PlaceLauncherAndWalls();
    // The idle count starts here and not at 0, so without a touch the first hint comes after
    // HintSeconds less this value.
    timeWithoutInput = FirstHintSeconds;
    MakeRules();
    StartNewGame();
}

void BubblesGameController::MakePreviewDots() {
    const engine::SpriteRenderer& dot = *dotTemplate;
    const glm::vec3 scale = dot.GetTransform().GetLocalScale();
    for (int k = 1; k <= MAX_PREVIEW_DOTS; ++k) {
        engine::GameObject& object =
            GetGameObject().GetSceneManager().CreateObject("previewDot" + std::to_string(k), shooter.Get());
        // Dot 1 gets 0.8 of the template's scale and opacity, dot 2 gets 0.6.
        const float fade = BubblesAim::PreviewDotFade(k);
        object.GetTransform().SetLocalScale(scale * fade);
        engine::SpriteRenderer& drawing = object.AddComponent<engine::SpriteRenderer>();
        drawing.sprite = dot.sprite;
        drawing.size = dot.size;
        drawing.sortingOrder = dot.sortingOrder;
        drawing.color = dot.color;
        // Multiplied, not assigned, so that a template that is itself translucent stays so.
        drawing.color.a *= fade;
        object.SetActive(false);
        dotsPool.push_back(&drawing);
    }
}

// Shrinks the world on screens narrower than the reference aspect. The factor is kept in aspPerc,
// since the preview dots are placed in world units and have to shrink their spacing too.
void BubblesGameController::FitToScreen() {
    const float aspect = ScreenAspect();
    if (aspect < NarrowScreenAspect) {
        aspPerc = aspect / NarrowScreenAspect;
        worldTransform->SetLocalScale(glm::vec3(aspPerc));
    }
}

void BubblesGameController::PlaceLauncherAndWalls() {
    const engine::Camera& camera = *thisCamera;
    // The stand is moved and not the shooter, which keeps its own local offset and turns on it.
    engine::Transform& launcherStand = *shooter->GetParent();
    const glm::vec3 bottom = camera.ScreenToWorldPoint({engine::Screen::Width / 2.0f, 0.0f, ScreenDepth});
    glm::vec3 stand = launcherStand.GetPosition();
    stand.y = bottom.y + LauncherHeight;
    launcherStand.SetPosition(stand);

    // The top wall hangs from the top bar's lower edge.
    const engine::Rect bar = topBar->GetScreenRect();
    const glm::vec3 barEdge = camera.ScreenToWorldPoint({bar.Center().x, bar.y, ScreenDepth});
    glm::vec3 wall = topWall->GetPosition();
    wall.y = barEdge.y;
    topWall->SetPosition(wall);
    // Converted back to screen units, so that touches can be compared with it directly.
    touchYLimit = camera.WorldToScreenPoint(topWall->GetPosition()).y;
}

void BubblesGameController::MakeRules() {
    // Odd columns' bubbles of row 0 touch the top wall; the grid is centred between the side walls.
    const float wallY = topWall->GetLocalPosition().y;
    // Half a tile below the wall puts a bubble's upper edge against it: with the wall at 4 and
    // tiles 1 high the holder sits at 3.5.
    gridHolder->SetLocalPosition({-3.5f * tileSizeX, wallY - tileSizeY / 2.0f, 0.0f});
    // Built after the holder has been placed, because the layout copies that position. The shot
    // path and the rules then share this layout.
    _layout.emplace(tileSizeX, tileSizeY, glm::vec2(gridHolder->GetLocalPosition()));
    BubblesField field;
    field.leftWallX = leftWall->GetLocalPosition().x;
    field.rightWallX = rightWall->GetLocalPosition().x;
    field.topWallY = wallY;
    field.shotRadius = tileSizeX / 2.0f;
    field.contactDistance = ContactShare * tileSizeX;
    _shotPath.emplace(field, *_layout);
    // A bubble type is an index into possibleSprites, so the first bubble's sprite count sets the
    // number of colours and the other bubbles need as many.
    const int colours = static_cast<int>(allBubbles.front()->possibleSprites.size());
    _game.emplace(App().GetRandom(), colours, *_layout);
}

// Pending calls are cancelled first; a settle or grid change left from the previous run would
// otherwise act on the new one.
void BubblesGameController::StartNewGame() {
    CancelInvoke(SettleCall);
    CancelInvoke(GameOverCall);
    CancelInvoke(NewGridCall);
    _game->StartNewGame();
    ShowTarget();
    ShowRunScore();
    ShowMoves();
    ShowGridAndBubble();
    ShowLevel();
}

void BubblesGameController::StartNewGrid() {
    _game->StartNewGrid();
    ShowGridAndBubble();
}

void BubblesGameController::ShowGridAndBubble() {
    // Dropped before the reset, since the object it points to goes back to the pool and may become
    // a grid cell.
    currentBubble = nullptr;
    ResetPool();
    BuildGrid();
    SpawnNewBubble();
}

void BubblesGameController::ResetPool() {
    // Emptied before the refill; otherwise a bubble already waiting would be listed twice and
    // handed out to two users.
    inactiveBubbles.clear();
    for (const engine::Handle<BubblesGameBubble>& bubble : allBubbles) {
        bubble->GetTransform().SetParent(bubblesPool.Get(), false);
        AddInactiveBubble(*bubble);
    }
}

void BubblesGameController::BuildGrid() {
    const BubblesGrid& grid = _game->GetGrid();
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            BubblesGameBubble& bubble = TakeInactiveBubble();
            bubble.GetTransform().SetParent(gridHolder.Get(), false);
            const BubblesCell cell{row, column};
            // Empty cells get a bubble too, only inactive. MirrorGrid can then fill or empty a
            // cell by switching its object.
            bubble.Set(*this, column, row, grid.GetType(cell), grid.HoldsBubble(cell));
            gridBubbles[row][column] = &bubble;
        }
    }
}

// Shows the bubble the rules have already loaded, so the matching BubblesGame call has to come
// first.
void BubblesGameController::SpawnNewBubble() {
    const std::optional<int> type = _game->GetCurrentBubbleType();
    assert(type.has_value());
    BubblesGameBubble& bubble = TakeInactiveBubble();
    bubble.GetTransform().SetParent(shooter.Get(), false);
    bubble.Set(*this, -1, -1, *type, true);
    // Set leaves a bubble outside the grid where it was, so its place on the launcher is given
    // here.
    bubble.GetTransform().SetLocalPosition(LoadedBubblePosition);
    currentBubble = &bubble;
}

BubblesGameBubble& BubblesGameController::TakeInactiveBubble() {
    // The pool is made large enough for a full grid, the shot and every effect that can be
    // falling at once; should play ever outrun it, the effect nearest its end makes way.
    if (inactiveBubbles.empty()) {
        RecycleOldestEffect();
    }
    BubblesGameBubble& bubble = *inactiveBubbles.back();
    inactiveBubbles.pop_back();
    return bubble;
}

void BubblesGameController::RecycleOldestEffect() {
    BubblesGameBubble* oldest = nullptr;
    for (const engine::Handle<BubblesGameBubble>& handle : allBubbles) {
        BubblesGameBubble& bubble = *handle;
        // A finished effect still says it has exploded; being active is what tells one that is
        // falling now.
        const bool falling = bubble.HasExploded() && bubble.GetGameObject().IsActiveSelf();
        // The least time left marks the effect that has fallen longest.
        if (falling && (oldest == nullptr || bubble.timeToDisable < oldest->timeToDisable)) {
            oldest = &bubble;
        }
    }
    // The grid and the shot alone never fill the pool, so something is falling.
    assert(oldest != nullptr);
    AddInactiveBubble(*oldest);
}

// The bubble must not be in the list already, or two later takers would share one object.
void BubblesGameController::AddInactiveBubble(BubblesGameBubble& bubble) {
    bubble.GetGameObject().SetActive(false);
    inactiveBubbles.push_back(&bubble);
}

void BubblesGameController::ExplodeAllBubbles() {
    // The rules have emptied the grid already; the cells still show what falls.
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            if (gridBubbles[row][column]->GetGameObject().IsActiveSelf()) {
                Fall({row, column}, false);
            }
        }
    }
    // Comes last, because the loop above uses the cells' active state to find what falls.
    MirrorGrid();
}

BubblesGameBubble* BubblesGameController::GetGridBubble(const BubblesCell cell) const {
    if (!BubblesGrid::IsOnGrid(cell)) {
        return nullptr;
    }
    return gridBubbles[cell.row][cell.column].Get();
}

// Called by the shot when it stops. The rules settle it, the scene shows the result, and the next
// turn is scheduled.
void BubblesGameController::AddBubble(BubblesGameBubble& bullet, BubblesGameBubble* collisionBubble) {
    std::optional<BubblesCell> hit;
    if (collisionBubble != nullptr) {
        hit = BubblesCell{collisionBubble->Row, collisionBubble->Column};
    }
    // Position, colour and world place are read while the bullet is still in flight state, before
    // the pool takes it back.
    const glm::vec2 bulletPosition = glm::vec2(bullet.GetTransform().GetLocalPosition());
    const int bulletType = bullet.GetBubbleType();
    const glm::vec3 bulletWorld = bullet.GetTransform().GetPosition();
    const BubblesShot shot = _game->AddBubble(hit, bulletPosition);
    MirrorGrid();
    ShowMatch(shot.match);
    // No cell took the shot, so a falling effect in its colour replaces it.
    if (!shot.stuckCell) {
        TakeInactiveBubble().Explode(*this, bulletType, bulletWorld);
    }
    // Returned after the effect was taken, so the effect cannot be given this same object.
    AddInactiveBubble(bullet);
    currentBubble = nullptr;
    Invoke(SettleCall, SettleSeconds, [this] { TryToSpawnNewBubble(); });
}

void BubblesGameController::MirrorGrid() {
    const BubblesGrid& grid = _game->GetGrid();
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const BubblesCell cell{row, column};
            BubblesGameBubble& bubble = *gridBubbles[row][column];
            const bool holds = grid.HoldsBubble(cell);
            // An empty cell keeps its old sprite, as it is hidden anyway.
            if (holds && bubble.GetBubbleType() != grid.GetType(cell)) {
                bubble.SetBubbleType(grid.GetType(cell));
            }
            bubble.GetGameObject().SetActive(holds);
        }
    }
}

void BubblesGameController::ShowMatch(const BubblesMatch& match) {
    // A shot that popped nothing makes no sound or shake and leaves the score labels alone.
    if (match.popped.empty()) {
        return;
    }
    for (const BubblesCell cell : match.popped) {
        Fall(cell, true);
    }
    for (const BubblesCell cell : match.dropped) {
        Fall(cell, false);
    }
    comboAS->SetPitch(BubblesEffects::PopPitch(App().GetRandom()));
    comboAS->Play();
    shakeTime = PopShakeSeconds;
    ShowRunScore();
    ShowTarget();
}

// Starts a separate effect at the cell's place, so the cell's own object stays in the grid for
// later rows. The position can be read although MirrorGrid may have hidden that object.
void BubblesGameController::Fall(const BubblesCell cell, const bool popped) {
    const glm::vec3 position = gridBubbles[cell.row][cell.column]->GetTransform().GetPosition();
    BubblesGameBubble& effect = TakeInactiveBubble();
    effect.Explode(*this, _game->GetGrid().GetType(cell), position);
    if (popped) {
        effect.ShowPopBurst();
    }
}

// Runs after the settle delay and shows whichever outcome the rules chose.
void BubblesGameController::TryToSpawnNewBubble() {
    const BubblesTurn turn = _game->TryToSpawnNewBubble();
    switch (turn.outcome) {
    case BubblesTurn::Outcome::LevelUp:
        LevelUp();
        break;
    case BubblesTurn::Outcome::GameOver:
        currentBubble = nullptr;
        // The rules count the run as running until this fires; meanwhile no shot is possible, as
        // there is no current bubble.
        Invoke(GameOverCall, GameOverSeconds, [this] { GameOver(); });
        break;
    case BubblesTurn::Outcome::NextBubble:
        SpawnNewBubble();
        ShowMoves();
        // A new row changes what the cells hold, so the scene is brought in line again.
        if (turn.lineAdded) {
            MirrorGrid();
        }
        break;
    }
}

// The rules have already moved to the next level, so the labels show its number, target and shots
// while the old bubbles fall. Aiming stays blocked until StartNewGrid.
void BubblesGameController::LevelUp() {
    levelUpPS->Play();
    levelAS->Play();
    ShowRunScore();
    ShowLevel();
    ShowTarget();
    ShowMoves();
    ExplodeAllBubbles();
    shakeTime = LevelShakeSeconds;
    Invoke(NewGridCall, LevelChangeSeconds, [this] { StartNewGrid(); });
}

void BubblesGameController::GameOver() {
    _game->GameOver();
    OpenKeepPlayingScreen();
}

// The rules load a bubble first, because SpawnNewBubble asserts that there is one to show.
void BubblesGameController::KeepPlaying() {
    _game->KeepPlaying();
    SpawnNewBubble();
    ShowMoves();
    MiniGameController::KeepPlaying();
}

void BubblesGameController::Restart() {
    StartNewGame();
    MiniGameController::Restart();
}

void BubblesGameController::ShowRunScore() {
    const BubblesScore& score = _game->GetScore();
    SetScore(score.GetScore());
    SetCones(score.GetCones());
}

void BubblesGameController::ShowLevel() {
    const int level = _game->GetScore().GetLevel();
    // Without a localisation manager the word is empty and the label shows just the number on its
    // second line.
    const std::string word =
        LocalisationManager::instance != nullptr ? LocalisationManager::instance->GetText(LevelTextId) : "";
    SetLabel(levelText, word + "\n" + std::to_string(level));
    const int decoration = _game->GetScore().GetLevelDecoration();
    for (std::size_t index = 0; index < levelPSHolder.size(); ++index) {
        // Decorations count from 1: decoration 2 activates index 1, and 0 activates none.
        levelPSHolder[index]->SetActive(static_cast<int>(index) + 1 == decoration);
    }
}

void BubblesGameController::ShowTarget() {
    const BubblesScore& score = _game->GetScore();
    SetLabel(targetText, std::to_string(score.GetLevelScore()) + " / " + std::to_string(score.GetTarget()));
    if (meterMask != nullptr) {
        // Half the level's progress shows half the starting width, for example 100 of 200; the
        // height is left as it is.
        meterMask->SetSize({initialMeterMaskWidth * score.GetLevelProgress(), meterMask->GetSize().y});
    }
}

void BubblesGameController::ShowMoves() {
    SetLabel(movesText, std::to_string(_game->GetMoves()));
}

void BubblesGameController::Update() {
    const float deltaTime = App().GetTime().DeltaTime();
    // Done before the checks below, so a shake still ends and the camera returns while a screen is
    // open.
    ShakeCamera(deltaTime);
    if (!CanAim()) {
        return;
    }
    CountIdleTime(deltaTime);
    if (currentBubble == nullptr || currentBubble->HasLaunched()) {
        return;
    }
    HandleInput();
    // Follows the input, so a target set in this frame already turns the launcher.
    TurnLauncher(deltaTime);
}

// Does not ask for a loaded bubble, unlike BubblesGame::CanShoot, so idle time also counts while a
// shot flies or settles.
bool BubblesGameController::CanAim() const {
    return _game->IsRunning() && !_game->IsTransitioning() && !IsAnyScreenOpen();
}

bool BubblesGameController::IsAnyScreenOpen() const {
    return IsShown(miniGameCompleteScreen.Get()) || IsShown(keepPlayingScreen.Get()) ||
           IsShown(quitScreen.Get());
}

void BubblesGameController::CountIdleTime(const float deltaTime) {
    timeWithoutInput += deltaTime;
    if (timeWithoutInput > HintSeconds) {
        timeWithoutInput = 0.0f;
        ShowHintPointer();
    }
    // The image follows the animator's state and disappears once the pointer animation has moved
    // on.
    if (pointerAnim != nullptr && pointerImage != nullptr) {
        pointerImage->SetActive(pointerAnim->GetCurrentStateName() == PointerState);
    }
}

void BubblesGameController::ShowHintPointer() {
    if (pointerAnim != nullptr) {
        pointerAnim->Play(PointerState, engine::Animator::AnyLayer, 0.0f);
    }
}

void BubblesGameController::HandleInput() {
    const engine::Input& input = App().GetInput();
    // A touch is handled alone and returns, so the pointer code below cannot act on it a second
    // time.
    if (input.GetTouchCount() > 0) {
        const engine::Touch& touch = input.GetTouch(0);
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            // When this fires the shot, the Aim that follows returns at once, because the bubble
            // has launched.
            Release(touch.position);
        }
        Aim(touch.position);
        return;
    }
    if (input.WasPointerPressed()) {
        mouseDown = true;
    }
    if (input.WasPointerReleased()) {
        // Cleared before the check below, so the frame of the release does not aim again.
        mouseDown = false;
        Release(input.GetPointerPosition());
    }
    if (mouseDown) {
        Aim(input.GetPointerPosition());
    }
}

// Points above the top wall are ignored, which leaves touches on the top bar without effect on the
// aim.
void BubblesGameController::Aim(const glm::vec2 screenPoint) {
    if (currentBubble == nullptr || currentBubble->HasLaunched() || screenPoint.y > touchYLimit) {
        return;
    }
    timeWithoutInput = 0.0f;
    const glm::vec2 launcher = glm::vec2(shooter->GetPosition());
    // A touch too far to the side gives no rotation; the old target stays and the dots are still
    // drawn.
    if (const std::optional<float> rotation =
            BubblesAim::TargetRotation(launcher, ScreenToWorld(screenPoint))) {
        targetRotation = *rotation;
    }
    DrawPreviewDots();
}

void BubblesGameController::DrawPreviewDots() {
    // Uses the launcher's present rotation and not its target, so the dots show where a shot
    // released now would go.
    const glm::vec2 up = BubblesAim::UpDirection(_launcherRotation);
    const glm::vec3 bubble = currentBubble->GetTransform().GetPosition();
    const float spacing = aspPerc;
    for (int k = 1; k <= MAX_PREVIEW_DOTS; ++k) {
        engine::SpriteRenderer& dot = *dotsPool[static_cast<std::size_t>(k - 1)];
        // With aspPerc at 0.8, dot 2 lies 0.5 * 2 * 0.8 = 0.8 units from the bubble.
        const glm::vec2 position = BubblesAim::PreviewDotPosition(glm::vec2(bubble), up * spacing, k);
        dot.GetTransform().SetPosition({position, bubble.z});
        dot.sprite = currentBubble->GetBubbleSprite();
        dot.GetGameObject().SetActive(true);
    }
}

void BubblesGameController::Release(const glm::vec2 screenPoint) {
    // Showing dots are the sign that an aim was under way; a release without them fires nothing.
    if (!ArePreviewDotsShowing()) {
        return;
    }
    if (currentBubble != nullptr && !currentBubble->HasLaunched() && screenPoint.y < touchYLimit) {
        BubblesGameBubble& bullet = *currentBubble;
        // Taken off the launcher before it flies, so the launcher's turning no longer swings it.
        bullet.GetTransform().SetParent(bubblesPool.Get());
        shootAS->SetPitch(BubblesEffects::ShotPitch(App().GetRandom()));
        shootAS->Play();
        bullet.LaunchBubble(BubblesAim::UpDirection(_launcherRotation) * ShotDirectionLength);
        // Stops the launcher at the angle of the shot instead of letting it turn on to the old
        // target.
        targetRotation = _launcherRotation;
    }
    // Also reached when nothing was fired: releasing above the limit cancels the shot.
    HidePreviewDots();
}

void BubblesGameController::HidePreviewDots() {
    for (const engine::Handle<engine::SpriteRenderer>& dot : dotsPool) {
        dot->GetGameObject().SetActive(false);
    }
}

bool BubblesGameController::ArePreviewDotsShowing() const {
    return std::any_of(dotsPool.begin(), dotsPool.end(),
                       [](const auto& dot) { return dot->GetGameObject().IsActiveSelf(); });
}

void BubblesGameController::TurnLauncher(const float deltaTime) {
    // The angle is kept in its own field, so the dots, the shot and the transform use the same
    // value.
    _launcherRotation = BubblesAim::TurnTowards(_launcherRotation, targetRotation, deltaTime);
    shooter->SetLocalRotation(TurnAboutScreenAxis(_launcherRotation));
}

void BubblesGameController::ShakeCamera(const float deltaTime) {
    engine::Transform& camera = thisCamera->GetTransform();
    if (shakeTime > 0.0f) {
        const glm::vec2 offset = BubblesEffects::ShakeOffset(App().GetRandom());
        // Offset from the stored start and not from the current position, so repeated shakes do
        // not make the camera drift.
        camera.SetPosition(cameraInitPos + glm::vec3(offset, 0.0f));
        shakeTime -= deltaTime;
        return;
    }
    camera.SetPosition(cameraInitPos);
}

glm::vec2 BubblesGameController::ScreenToWorld(const glm::vec2 screenPoint) const {
    return glm::vec2(thisCamera->ScreenToWorldPoint({screenPoint, ScreenDepth}));
}

} // namespace game
