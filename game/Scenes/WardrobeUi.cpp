/*
 * Connects the home screen's wardrobe, purchase confirmation and start-up tips to the components
 * that run them. Each binder finds its root object by name, adds the component to it, routes
 * button clicks to the component's methods and records the result in the UIManager. A root that is
 * not found leaves that piece unbound while the others still bind. The click handlers hold
 * references to the components and to the manager, so both must live as long as a button can be
 * pressed.
 */
#include "game/Scenes/WardrobeUi.h"

#include <string>

#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/UI/ConfirmPurchasePopUp.h"
#include "game/UI/CustomizationPopUp.h"
#include "game/UI/CustomizationUIManager.h"
#include "game/UI/DancePopUp.h"
#include "game/UI/PombleTipScreen.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

// The food shop has arrows of the same names, so the wardrobe's are reached by their path.
constexpr const char* Root = "customizationScreen";

// Turns "arrowButtonLeft" into "customizationScreen/arrowButtonLeft".
std::string InWardrobe(const char* name) {
    return std::string(Root) + "/" + name;
}

// Without the root object this returns before touching the manager, so its two wardrobe fields
// keep whatever they held.
void BindWardrobe(const engine::ScreenBinding& screen, UIManager& ui) {
    engine::GameObject* root = screen.Find(Root);
    if (root == nullptr) {
        return;
    }
    ui.customizationScreen = root;
    CustomizationUIManager& wardrobe = root->AddComponent<CustomizationUIManager>();
    wardrobe.uiManager = &ui;
    wardrobe.arrowButtonLeft = screen.Find(InWardrobe("arrowButtonLeft"));
    wardrobe.arrowButtonRight = screen.Find(InWardrobe("arrowButtonRight"));
    wardrobe.buyButton = screen.Find("buyButton");
    wardrobe.selectButton = screen.Find("selectButton");
    wardrobe.locked = screen.Find("locked");
    wardrobe.selectedLabel = screen.Find("selectedLabel");
    wardrobe.title = screen.Get<engine::Text>("WardrobeHeader/title");
    wardrobe.price = screen.Get<engine::Text>("WardrobePriceRow/price");
    wardrobe.lockText = screen.Get<engine::Text>("lockText");
    wardrobe.costumeTiles = screen.Find("CostumeTiles");
    ui.customizationUIManager = &wardrobe;
    screen.OnClick(InWardrobe("arrowButtonLeft"), [&wardrobe] { wardrobe.ArrowButtonLeftPressed(); });
    screen.OnClick(InWardrobe("arrowButtonRight"), [&wardrobe] { wardrobe.ArrowButtonRightressed(); });
    screen.OnClick("buyButton", [&wardrobe] { wardrobe.PurchaseButtonPressed(); });
    screen.OnClick("selectButton", [&wardrobe] { wardrobe.SelectButtonPressed(); });
    // The handler runs long after this function has returned, so it keeps its own copy of the
    // manager's address. On exit the wardrobe closes itself before the main screen is switched.
    UIManager* home = &ui;
    screen.OnClick("WardrobeExitButton", [&wardrobe, home] {
        wardrobe.ExitCustomizationUI();
        home->SwitchMainScreen(UIManager::HappyScreen);
    });
}

void BindConfirmation(const engine::ScreenBinding& screen, UIManager& ui) {
    engine::GameObject* root = screen.Find("confirmPurchasePopUp");
    if (root == nullptr) {
        return;
    }
    ConfirmPurchasePopUp& confirm = root->AddComponent<ConfirmPurchasePopUp>();
    confirm.costLabel = screen.Get<engine::Text>("costLabel");
    screen.OnClick("confirmPurchasePopUpYes", [&confirm] { confirm.OnYesPressed(); });
    screen.OnClick("confirmPurchasePopUpNo", [&confirm] { confirm.OnNoPressed(); });
    ui.confirmPurchasePopUp = &confirm;
    // Reached after the root has been found, so the popup list gets no null entry from here.
    ui.popUps.push_back(root);
}

// A tip popup whose "go" and "close" buttons are its own name followed by Go and Close.
template <class Tip>
engine::GameObject* BindTip(const engine::ScreenBinding& screen, UIManager& ui, const std::string& name,
                            void (Tip::*onGo)(), void (Tip::*onClose)()) {
    // Tip is deduced from the two member pointers, so the caller never spells it out. For the name
    // "danceTipScreen" the buttons looked up are "danceTipScreenGo" and "danceTipScreenClose".
    engine::GameObject* root = screen.Find(name);
    if (root == nullptr) {
        return nullptr;
    }
    Tip& tip = root->AddComponent<Tip>();
    screen.OnClick(name + "Go", [&tip, onGo] { (tip.*onGo)(); });
    screen.OnClick(name + "Close", [&tip, onClose] { (tip.*onClose)(); });
    ui.popUps.push_back(root);
    return root;
}

// A tip that is not found sets its field to null, unlike the other binders, which leave their
// fields alone, and it adds nothing to the popup list.
void BindTips(const engine::ScreenBinding& screen, UIManager& ui) {
    ui.pombleTipScreen = BindTip(screen, ui, "pombleTipScreen", &PombleTipScreen::OnBoxPressed,
                                 &PombleTipScreen::OnClosePressed);
    ui.costumeTipScreen = BindTip(screen, ui, "costumeTipScreen", &CustomizationPopUp::OnGoButtonPressed,
                                  &CustomizationPopUp::OnCloseButtonPressed);
    ui.danceTipScreen = BindTip(screen, ui, "danceTipScreen", &DancePopUp::OnGoButtonPressed,
                                &DancePopUp::OnCloseButtonPressed);
}

} // namespace

// The call order sets the order of ui.popUps: the confirmation first, then the pomble, costume and
// dance tips.
void BindWardrobeUi(const engine::ScreenBinding& screen, UIManager& ui) {
    BindWardrobe(screen, ui);
    BindConfirmation(screen, ui);
    BindTips(screen, ui);
}

} // namespace game
