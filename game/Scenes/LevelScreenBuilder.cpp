/*
 * Connects the level road, a numbered row of tiles with presents, checks and sparkles, and the
 * popup for a new level. BindLevelScreen adds a LevelUIManager to the road's root, lets BindRoad
 * fill its lists and BindPopUp prepare the popup, then stores the results in the UI manager. The
 * road and the popup are each searched through a binding of their own, which keeps their element
 * names apart from the rest of the home. Tile clicks go to the UI manager with the level's number,
 * while the popup's close button goes to the LevelUIManager.
 */
#include "game/Scenes/LevelScreenBuilder.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/effects/Burst.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Misc/LevelManager.h"
#include "game/UI/LevelUIManager.h"
#include "game/UI/NewLevelPopUpScreen.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

// Tiles are named from 1 to 20, while the boxes and popup slots below count from 0; the screen
// file must use the same numbering.
constexpr int RoadLevels = 20;
constexpr int PombleBoxes = 3;
constexpr int PopUpSlots = 4;
// The popup's sparkles travel about 1.6 times as far as a tile's (420 against 260) and number 14
// instead of 10; the other settings are shared.
constexpr float TileBurstReach = 260.0f;
constexpr int TileSparkles = 10;
constexpr float PopUpBurstReach = 420.0f;
constexpr int PopUpSparkles = 14;

// A ring of sparkles out fast from a small ring (so they never pile up on what they burst from),
// then slowing, shrinking and fading.
engine::Burst& AddSparkles(engine::GameObject& object, float reach, int count) {
    engine::Burst& burst = object.AddComponent<engine::Burst>();
    burst.seconds = 1.2f;
    burst.sprite = "level/sparkle";
    burst.count = count;
    burst.pieceSize = glm::vec2(70.0f);
    burst.reach = reach;
    burst.startRing = 0.35f;
    burst.oddReach = 0.7f;
    burst.endScale = 0.4f;
    return burst;
}

void BindRoad(const engine::ScreenBinding& road, LevelUIManager& level, UIManager& ui) {
    UIManager* home = &ui;
    for (int n = 1; n <= RoadLevels; ++n) {
        const std::string number = std::to_string(n);
        // Results are pushed even when null, which keeps the four lists in step: level n is at
        // index n - 1 in each, so LevelTile5 is tiles[4].
        level.tiles.push_back(road.Find("LevelTile" + number));
        level.presents.push_back(road.Find("LevelPresent" + number));
        level.checks.push_back(road.Find("LevelCheck" + number));
        engine::GameObject* burst = road.Find("LevelParticles" + number);
        level.particles.push_back(burst != nullptr ? &AddSparkles(*burst, TileBurstReach, TileSparkles)
                                                   : nullptr);
        // The number is captured by value, so each tile reports its own level and not the loop's
        // last one.
        road.OnClick("LevelTile" + number, [home, n] { home->DisplayLevelPopUp(n); });
    }
    for (int box = 0; box < PombleBoxes; ++box) {
        level.pombleBoxes.push_back(road.Find("pombleBox" + std::to_string(box)));
    }
    level.pomblePlane = road.Get<engine::RectTransform>("pomblePlane");
    level.scrollRect = road.Get<engine::ScrollRect>("scrollRect");
    level.iceCreamGift = road.Find("iceCreamGift");
    level.candyGift = road.Find("candyGift");
    level.exitButton = road.Find("exitButton");
    road.OnClick("exitButton", [home] { home->ClosePopUpUI(true); });
}

NewLevelPopUpScreen* BindPopUp(const engine::ScreenBinding& screen, LevelUIManager& level) {
    engine::GameObject* root = screen.Find("newLevelPopUP");
    if (root == nullptr) {
        return nullptr;
    }
    // Searching inside the popup matters for levelLabel, a name that the level wheel in the top
    // panel uses too.
    const engine::ScreenBinding popUp(*root, engine::Application::Current().GetLog());
    NewLevelPopUpScreen& screenOfLevel = root->AddComponent<NewLevelPopUpScreen>();
    if (engine::GameObject* burst = popUp.Find("particles")) {
        screenOfLevel.particles = &AddSparkles(*burst, PopUpBurstReach, PopUpSparkles);
    }
    // The three lists grow together, nulls included, so one slot number picks the container, icon
    // and label that belong together.
    for (int slot = 0; slot < PopUpSlots; ++slot) {
        const std::string index = std::to_string(slot);
        screenOfLevel.itemContainers.push_back(popUp.Find("itemContainer" + index));
        screenOfLevel.iconImages.push_back(popUp.Get<engine::Image>("iconImage" + index));
        screenOfLevel.itemLabels.push_back(popUp.Get<engine::Text>("itemLabel" + index));
    }
    // Five sprites for four slots, so this list does not run parallel to the slots. Keep its
    // order, which is all the component receives to tell the sprites apart.
    screenOfLevel.iconSprites = {"home/ui/icon_cone", "level/icon_pet", "home/ui/icon_bestie",
                                 "home/ui/room_wardrobe", "home/ui/icon_candy"};
    screenOfLevel.levelLabel = popUp.Get<engine::Text>("levelLabel");
    screenOfLevel.titleLabel = popUp.Get<engine::Text>("titleLabel");
    popUp.OnClick("newLevelPopUpClose", [&level] { level.CloseNewLevelPopUp(); });
    return &screenOfLevel;
}

} // namespace

void BindLevelScreen(const engine::ScreenBinding& screen, UIManager& ui) {
    UIManager* home = &ui;
    // Registered before the road is looked up, so the button is bound even when the level screen
    // is absent.
    screen.OnClick("levelScreenButton", [home] { home->SwitchAdditionalScreen(UIManager::LevelScreenName); });
    engine::GameObject* root = screen.Find("levelScreen");
    if (root == nullptr) {
        return;
    }
    const engine::ScreenBinding road(*root, engine::Application::Current().GetLog());
    LevelUIManager& level = root->AddComponent<LevelUIManager>();
    level.uiManager = &ui;
    // Read from the manager, so the settings must have been bound before this step.
    level.settingsButton = ui.settingsButton;
    BindRoad(road, level, ui);
    level.newLevelPopUp = BindPopUp(screen, level);
    ui.levelScreen = root;
    ui.levelUIManager = &level;
    // The popup is optional: without it the road still works as a screen, and nothing is added to
    // the popup list.
    if (level.newLevelPopUp != nullptr) {
        ui.newLevelPopUP = &level.newLevelPopUp->GetGameObject();
        ui.popUps.push_back(ui.newLevelPopUP);
    }
}

} // namespace game
