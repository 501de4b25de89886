/*
 * Assembles the home scene: one tagged object carries the UI, tutorial, food and background
 * managers, then the rooms and the screen are built and bound to them. The managers come first
 * because the later steps write into them. The rooms come before the screen bindings, which need
 * the bedroom's and kitchen's roots.
 */
#include "game/Scenes/MasterScene.h"

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenBinding.h"
#include "game/Food/FoodUIManager.h"
#include "game/Scenes/HomeLayout.h"
#include "game/Scenes/HomeRooms.h"
#include "game/Scenes/HomeUi.h"
#include "game/Scenes/KitchenUi.h"
#include "game/Scenes/ScreenFiles.h"
#include "game/Scenes/TutorialUi.h"
#include "game/UI/BackgroundManager.h"
#include "game/UI/TutorialManager.h"
#include "game/UI/UIManager.h"

namespace game {

void BuildMasterScene(engine::SceneManager& scenes) {
    engine::GameObject& home = scenes.CreateObject("UIManager");
    home.SetTag(UIManager::Tag);
    UIManager& ui = home.AddComponent<UIManager>();
    home.AddComponent<TutorialManager>();
    FoodUIManager& food = home.AddComponent<FoodUIManager>();
    BackgroundManager& background = home.AddComponent<BackgroundManager>();
    ui.backgroundManager = &background;

    // The roots are indexed by HomeLayout's room constants below. The plates created here are what
    // BindKitchenUi later finds by name.
    const auto rooms = BuildHomeRooms(scenes, ui, background);
    engine::GameObject& canvas = ScreenFiles::BuildOrEmpty(scenes, "home.json", "MasterCanvas", nullptr);
    background.canvas = canvas.GetComponent<engine::Canvas>();
    const engine::ScreenBinding screen(canvas, engine::Application::Current().GetLog());
    BindHomeUi(scenes, screen, *rooms[HomeLayout::Bedroom], ui);
    BindKitchenUi(screen, *rooms[HomeLayout::Kitchen], ui, food);
    BindTutorialUi(screen, ui, food);
}

} // namespace game
