/*
 * Connects the kitchen's plates and the food shop to the food UI manager. BindKitchenUi first
 * pairs each plate object in the room with its label and shop button on the screen, then, if the
 * shop exists, binds its arrows, exit button, pages and items. The room's plates must already have
 * been built, since they are found by name under the kitchen's root. Clicks go to the food UI
 * manager for work inside the shop and to the UI manager for opening and closing it.
 */
#include "game/Scenes/KitchenUi.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/Food/FoodItem.h"
#include "game/Food/FoodManager.h"
#include "game/Food/FoodUIManager.h"
#include "game/Misc/AppManager.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

void BindPlates(const engine::ScreenBinding& screen, engine::Transform& kitchen, UIManager& ui,
                FoodUIManager& food) {
    UIManager* home = &ui;
    const auto openShop = [home] { home->SwitchAdditionalScreen(UIManager::FoodShopScreenName); };
    for (std::size_t side = 0; side < FoodUIManager::SideCount; ++side) {
        FoodUIManager::Plate& plate = food.plates[side];
        // The room builder names its plates from the same PlateNames array, so equal indices meet
        // here. If no such child exists, the plate pointer is left as it was.
        if (engine::Transform* onCounter = kitchen.Find(FoodUIManager::PlateNames[side])) {
            plate.plate = &onCounter->GetGameObject();
        }
        plate.label = screen.Get<engine::Text>(FoodUIManager::LabelNames[side]);
        plate.shopButton = screen.Find(FoodUIManager::ShopButtonNames[side]);
        screen.OnClick(FoodUIManager::ShopButtonNames[side], openShop);
    }
    ui.platesText = screen.Find("platesText");
    ui.feedButtons = screen.Find("feedButtons");
    ui.foodShopButton = screen.Find("foodShopButton");
    screen.OnClick("foodShopButton", openShop);
    screen.OnClick("foodShopButton", [home] { home->AdvanceTutorial(); });
}

void BindItem(const engine::ScreenBinding& shop, const Food& food, FoodUIManager& foodUi) {
    // The food's id links catalogue and screen: id 7 looks for the prefix followed by 7, and its
    // parts add a suffix, such as 7Price or 7Icon. A food with no such element is skipped and gets
    // no item.
    const std::string name = FoodItem::NamePrefix + std::to_string(food.id);
    engine::GameObject* root = shop.Find(name);
    if (root == nullptr) {
        return;
    }
    FoodItem& item = root->AddComponent<FoodItem>();
    item.foodItemID = food.id;
    item.foodUIManager = &foodUi;
    item.foodTarget = foodUi.foodTarget;
    item.priceText = shop.Get<engine::Text>(name + "Price");
    item.buttonIcon = shop.Get<engine::Image>(name + "Icon");
    item.foodPicture = shop.Get<engine::Image>(name + "Picture");
    item.foodName = shop.Get<engine::Text>(name + "Name");
    item.button = root->GetComponent<engine::Button>();
    shop.OnClick(name, [&item] { item.FoodItemClicked(); });
}

// Names inside the shop are looked up in the shop, as the home may use them again elsewhere.
void BindShop(engine::GameObject& shopRoot, UIManager& ui, FoodUIManager& food) {
    // This binding lasts only for the call, so the handlers capture the managers and never the
    // binding itself.
    const engine::ScreenBinding shop(shopRoot, engine::Application::Current().GetLog());
    UIManager* home = &ui;
    FoodUIManager* foodUi = &food;
    food.arrowButtonLeft = shop.Get<engine::Button>("arrowButtonLeft");
    food.arrowButtonRight = shop.Get<engine::Button>("arrowButtonRight");
    food.exitButton = shop.Get<engine::Button>("exitButton");
    // Must be set before the items are bound below, because BindItem copies this pointer into each
    // item.
    food.foodTarget = shop.Find("foodTarget");
    shop.OnClick("arrowButtonLeft", [foodUi] { foodUi->ArrowButtonLeftPressed(); });
    shop.OnClick("arrowButtonRight", [foodUi] { foodUi->ArrowButtonRightPressed(); });
    shop.OnClick("exitButton", [foodUi, home] {
        foodUi->ExitFoodUI();
        home->ClosePopUpUI(false);
    });
    if (engine::GameObject* pages = shop.Find("foodPages")) {
        // Pages are taken in child order, so their order in the screen file decides their index in
        // foodPages.
        for (engine::Transform* page : pages->GetTransform().GetChildren()) {
            food.foodPages.push_back(&page->GetGameObject());
        }
    }
    // AppManager's instance must exist by now and its food catalogue must be filled: items are
    // bound once, for the foods listed at this moment.
    for (const Food& sold : AppManager::instance->GetFoodManager().GetAllFood()) {
        BindItem(shop, sold, food);
    }
}

} // namespace

void BindKitchenUi(const engine::ScreenBinding& screen, engine::Transform& kitchen, UIManager& ui,
                   FoodUIManager& food) {
    BindPlates(screen, kitchen, ui, food);
    ui.foodShopScreen = screen.Find("foodShopScreen");
    if (ui.foodShopScreen != nullptr) {
        BindShop(*ui.foodShopScreen, ui, food);
    }
}

} // namespace game
