/*
 * Draws the level road and plays the level-up scene on it. Opening the screen lays out the tiles
 * for the current level, sends the plane across and jumps the scroll there. After a level-up,
 * NewLevelTransition first shows the road as it stood one level earlier; a delayed LerpLevel then
 * starts the glide and the ExplodeGift routine, which ends in the popup. Update moves the plane
 * and the scroll while their flags are set. Levels count from 1 but tiles, presents, checks and
 * particles are indexed from 0, hence the many subtractions of one.
 */
#include "game/UI/LevelUIManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/effects/Burst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/LevelManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/UI/NewLevelPopUpScreen.h"
#include "game/UI/UIManager.h"
#include "game/Utils/LerpTo.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

// Applied per frame, not per second: from 1000 down past -1300 takes 576 updates, and the last of
// them puts the plane back at the right edge.
constexpr float PlaneStep = 4.0f;
constexpr float PlaneLeftEdge = -1300.0f;
constexpr float PlaneRightEdge = 1000.0f;
// The road shows the level a little below the top of the view.
constexpr float ScrollMargin = 0.13f;
// The reward's timing: LerpLevel comes 1 second after the transition starts, the burst 2 seconds
// later, the gifts vanish 2 seconds after that and the popup follows 1.5 seconds on, 6.5 seconds
// in all.
constexpr float BeforeBurstSeconds = 2.0f;
constexpr float BurstSeconds = 2.0f;
constexpr float BeforePopUpSeconds = 1.5f;
constexpr float BeforeLerpSeconds = 1.0f;

LevelManager& Levels() {
    return AppManager::instance->GetLevelManager();
}

bool IsTutorialCompleted() {
    return AppManager::instance->GetPlayerDataManager().GetIsTutorialCompleted();
}

// Where an interface element's rectangle has its centre, in the space of transforms.
glm::vec3 CentreOf(const engine::GameObject& element) {
    const auto* rect = element.GetComponent<engine::RectTransform>();
    const glm::vec2 centre = rect != nullptr ? rect->GetLocalRect().Center() : glm::vec2(0.0f);
    return element.GetTransform().TransformPoint({centre, 0.0f});
}

// An index outside the list, such as -1 from level 0, gives null, so callers need no range check
// of their own.
template <class T> T* At(const std::vector<engine::Handle<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? static_cast<T*>(list[index]) : nullptr;
}

} // namespace

void LevelUIManager::Awake() {
    lerp = false;
    // Until the tutorial is done the settings button stays hidden; ExplodeGift asks the same
    // question before showing it again.
    if (!IsTutorialCompleted()) {
        SetActiveIfAny(settingsButton, false);
    }
}

void LevelUIManager::Update() {
    if (startPomblePlaneAnimation) {
        MovePlane();
    }
    if (lerp) {
        GlideScroll();
    }
}

void LevelUIManager::MovePlane() {
    if (pomblePlane == nullptr) {
        return;
    }
    glm::vec2 position = pomblePlane->GetAnchoredPosition();
    position.x -= PlaneStep;
    if (position.x < PlaneLeftEdge) {
        position.x = PlaneRightEdge;
    }
    pomblePlane->SetAnchoredPosition(position);
}

void LevelUIManager::GlideScroll() {
    if (scrollRect == nullptr) {
        lerp = false;
        return;
    }
    const float dt = App().GetTime().DeltaTime();
    const float position = scrollRect->GetNormalizedPosition().y;
    // Elasticity 0.1 times 5 closes about half of the gap per second: with dt 0.02 the share is
    // 0.01, so 0.8 moves to 0.798 on its way to 0.6. The cap of 1 keeps a very long frame from
    // overshooting the target.
    const float share = std::clamp(ScrollElasticity * 5.0f * dt, 0.0f, 1.0f);
    const float next = position + (lerp_target - position) * share;
    scrollRect->SetNormalizedPosition({scrollRect->GetNormalizedPosition().x, next});
    // The tolerance is relative, a millionth of the larger value. The tiny floor keeps it above
    // zero when both values are 0, where the strict comparison below could otherwise not hold.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(next), std::fabs(lerp_target)),
                                     8.0f * std::numeric_limits<float>::min());
    if (std::fabs(lerp_target - next) < tolerance) {
        lerp = false;
    }
}

void LevelUIManager::InitialseLeveLScreen() {
    // Must come before InitialiseTiles: this makes every tile clickable, and the layout then locks
    // the tiles beyond the current level.
    EnableButtons();
    const int level = Levels().GetCurrentPlayerLevel();
    InitialiseTiles(level, false);
    StartPomblePlaneAnimation();
    SetScrollPosition(level - 1);
}

void LevelUIManager::NewLevelTransition() {
    App().GetLog().Write("NewLevelTransition");
    DisableButtons();
    const int level = Levels().GetCurrentPlayerLevel();
    // The player's level has already risen, so the old state is drawn: at level 5 the tiles are
    // laid out for level 4 and the scroll rests on index 3, the tile of level 4.
    InitialiseTiles(level - 1, false);
    SetScrollPosition(level - 2);
    SetActiveIfAny(settingsButton, false);
    Invoke("LerpLevel", BeforeLerpSeconds, [this] { LerpLevel(); });
}

void LevelUIManager::LerpLevel() {
    const int level = Levels().GetCurrentPlayerLevel();
    lerp_target = CalculateNormalizedPositionY(level - 1);
    lerp = true;
    // This layout replaces the one NewLevelTransition drew; the true flag hands the new level's
    // tile to ExplodeGift instead of changing it at once.
    InitialiseTiles(level, true);
}

void LevelUIManager::StartPomblePlaneAnimation() {
    const int index = Levels().GetCurrentPlayerLevel() - 1;
    engine::GameObject* tile = At(tiles, index);
    auto* tileRect = tile != nullptr ? tile->GetComponent<engine::RectTransform>() : nullptr;
    if (pomblePlane == nullptr || tileRect == nullptr) {
        return;
    }
    // MovePlane changes only x, so the plane keeps the height of the current level's tile given
    // here.
    pomblePlane->SetAnchoredPosition({PlaneRightEdge, tileRect->GetAnchoredPosition().y});
    startPomblePlaneAnimation = true;
}

// Takes a tile index, the level minus one, despite the parameter's name.
void LevelUIManager::SetScrollPosition(int level) {
    App().GetLog().Write("playerlevel: " + std::to_string(level));
    CenterToItem(level);
}

void LevelUIManager::CenterToItem(int level) {
    if (scrollRect != nullptr) {
        scrollRect->SetNormalizedPosition(
            {scrollRect->GetNormalizedPosition().x, CalculateNormalizedPositionY(level)});
    }
}

// The tiles hang from the top of the road, so a tile's depth below it measures how far down the
// road it lies.
float LevelUIManager::CalculateNormalizedPositionY(int level) const {
    engine::GameObject* tile = At(tiles, level);
    const auto* tileRect = tile != nullptr ? tile->GetComponent<engine::RectTransform>() : nullptr;
    const engine::RectTransform* content = scrollRect != nullptr ? scrollRect->content : nullptr;
    const auto* view =
        scrollRect != nullptr ? scrollRect->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (tileRect == nullptr || content == nullptr || view == nullptr) {
        // 1 is the top of the road, the place taken when the tile or the scroll view cannot be
        // found.
        return 1.0f;
    }
    const float contentHeight = content->GetSize().y;
    const float range = contentHeight - view->GetSize().y;
    // Content no taller than the view has nothing to scroll, and the division below needs a
    // positive range.
    if (range <= 0.0f) {
        return 1.0f;
    }
    const float depth = -tileRect->GetAnchoredPosition().y;
    // With content 3000 and view 1000 high the range is 2000; a tile 1260 down gives 0.63 - 0.13 =
    // 0.5 and a result of about 0.4998. Tiles less deep than the margin clamp to 0, the very top.
    const float c = std::clamp(depth / range - ScrollMargin, 0.0f, 1.0f);
    return 1.0f - c - c / contentHeight;
}

void LevelUIManager::InitialiseTiles(int playerLevel, bool isNewLevel) {
    App().GetLog().Write("playerLevel: " + std::to_string(playerLevel));
    // Counting restarts with each layout, since boxes are matched to boxed tiles by order alone.
    // With levels 4, 10 and 15 and a player at 11, boxes 0 and 1 are shown and box 2 is hidden, so
    // pombleBoxes must follow the order of the road.
    pombleBoxIncrementer = 0;
    const int current = playerLevel - 1;
    for (int g = 0; g < static_cast<int>(tiles.size()); ++g) {
        const bool boxed = CarriesPomble(g + 1);
        if (g < current) {
            if (boxed) {
                ShowNextPombleBox(true);
            }
            SetTileSprite(g, tileFinished);
            SetActiveIfAny(At(presents, g), false);
            SetActiveIfAny(At(checks, g), true);
        } else if (g > current) {
            // A boxed level to come hides its box and leaves its present untouched; the other
            // tiles ahead get theirs switched on.
            if (boxed) {
                ShowNextPombleBox(false);
            } else {
                SetActiveIfAny(At(presents, g), true);
            }
            SetTileSprite(g, tileNormal);
            SetTileButtonEnabled(g, false);
            SetActiveIfAny(At(checks, g), false);
        } else if (isNewLevel) {
            App().GetLog().Write("ExplodeGift at level " + std::to_string(playerLevel));
            // The tile keeps the look of the previous layout until the routine bursts it. The box
            // index goes in by value, because this loop goes on advancing the counter for later
            // boxed tiles before the burst needs it.
            StartRoutine(ExplodeGift(g, pombleBoxIncrementer));
        } else {
            SetTileSprite(g, tileSpecial);
            if (boxed) {
                ShowNextPombleBox(true);
            }
            SetActiveIfAny(At(presents, g), false);
        }
    }
    App().GetLog().Write("End Loop");
}

bool LevelUIManager::CarriesPomble(int level) const {
    return std::find(levelContainingPomble.begin(), levelContainingPomble.end(), level) !=
           levelContainingPomble.end();
}

void LevelUIManager::ShowNextPombleBox(bool shown) {
    SetActiveIfAny(At(pombleBoxes, pombleBoxIncrementer), shown);
    ++pombleBoxIncrementer;
}

void LevelUIManager::SetTileSprite(int index, const std::string& sprite) {
    if (engine::GameObject* tile = At(tiles, index)) {
        if (auto* image = tile->GetComponent<engine::Image>()) {
            image->sprite = sprite;
        }
    }
}

void LevelUIManager::SetTileButtonEnabled(int index, bool enabled) {
    if (engine::GameObject* tile = At(tiles, index)) {
        if (auto* button = tile->GetComponent<engine::Button>()) {
            button->SetInteractable(enabled);
        }
    }
}

engine::Routine LevelUIManager::ExplodeGift(int tile, int box) {
    engine::Log& log = App().GetLog();
    log.Write("ExplodeGift: " + std::to_string(tile));
    co_await engine::WaitForSeconds{BeforeBurstSeconds};

    if (engine::Burst* burst = At(particles, tile)) {
        burst->Play();
    }
    SetTileSprite(tile, tileSpecial);
    engine::GameObject* present = At(presents, tile);
    UIManager* home = uiManager;
    LaunchGift(iceCreamGift, present, home != nullptr ? home->iceCreamContainerButton : nullptr);
    LaunchGift(candyGift, present, home != nullptr ? home->candyContainerButton : nullptr);
    if (CarriesPomble(tile + 1)) {
        SetActiveIfAny(At(pombleBoxes, box), true);
        ++pombleBoxIncrementer;
    }
    SetActiveIfAny(present, false);
    co_await engine::WaitForSeconds{BurstSeconds};

    // Cleared in the same step that hides the gifts, two seconds after their launch.
    Levels().delayUpdatingCandyIceCream = false;
    SetActiveIfAny(iceCreamGift, false);
    SetActiveIfAny(candyGift, false);
    co_await engine::WaitForSeconds{BeforePopUpSeconds};

    CreateNewPopup(Levels().GetCurrentPlayerLevel(), true);
    if (IsTutorialCompleted()) {
        SetActiveIfAny(settingsButton, true);
    }
    SetActiveIfAny(exitButton, true);
    co_await engine::NextFrame{};
}

// A gift starts on the burst present and flies to its counter of the top bar.
void LevelUIManager::LaunchGift(engine::GameObject* gift, engine::GameObject* present,
                                engine::GameObject* counter) {
    if (gift == nullptr) {
        return;
    }
    // A LerpTo left from an earlier level-up is removed, so that the gift is not drawn towards two
    // targets at once.
    if (auto* old = gift->GetComponent<LerpTo>()) {
        GetGameObject().GetSceneManager().Destroy(*old);
    }
    // Placed before it is switched on, so it does not appear where its last flight ended. Without
    // a counter it gets no LerpTo and waits there until ExplodeGift hides it.
    if (present != nullptr) {
        gift->GetTransform().SetPosition(CentreOf(*present));
    }
    gift->SetActive(true);
    if (counter != nullptr) {
        gift->AddComponent<LerpTo>().Init(CentreOf(*counter), GiftLerpSpeed);
    }
}

void LevelUIManager::CreateNewPopup(int level, bool isNewlvl) {
    if (newLevelPopUp == nullptr) {
        return;
    }
    newLevelPopUp->GetGameObject().SetActive(true);
    newLevelPopUp->CreateNewPopup(level, isNewlvl);
}

void LevelUIManager::CloseNewLevelPopUp() {
    if (newLevelPopUp == nullptr) {
        return;
    }
    newLevelPopUp->GetGameObject().SetActive(false);
    // A popup shown for a level-up takes the popup UI down with it; one opened to look at a level
    // leaves that UI as it is.
    if (newLevelPopUp->GetIsNewLevel() && uiManager != nullptr) {
        uiManager->ClosePopUpUI(false);
    }
}

void LevelUIManager::DisableContainers() {
    if (newLevelPopUp != nullptr) {
        newLevelPopUp->DisableContainers();
    }
}

void LevelUIManager::DisableButtons() {
    for (int g = 0; g < static_cast<int>(tiles.size()); ++g) {
        SetTileButtonEnabled(g, false);
    }
    SetActiveIfAny(exitButton, false);
    // GlideScroll sets the road's position itself and does not look at this state.
    if (scrollRect != nullptr) {
        scrollRect->SetEnabled(false);
    }
    SetCounterButtonsEnabled(false);
}

void LevelUIManager::EnableButtons() {
    for (int g = 0; g < static_cast<int>(tiles.size()); ++g) {
        SetTileButtonEnabled(g, true);
    }
    if (exitButton != nullptr) {
        if (auto* button = exitButton->GetComponent<engine::Button>()) {
            button->SetInteractable(true);
        }
    }
    if (scrollRect != nullptr) {
        scrollRect->SetEnabled(true);
    }
}

void LevelUIManager::SetCounterButtonsEnabled(bool enabled) {
    if (uiManager == nullptr) {
        return;
    }
    for (engine::GameObject* counter : {uiManager->candyContainerButton, uiManager->iceCreamContainerButton,
                                        uiManager->levelScreenButton}) {
        if (auto* button = counter != nullptr ? counter->GetComponent<engine::Button>() : nullptr) {
            button->SetInteractable(enabled);
        }
    }
}

} // namespace game
