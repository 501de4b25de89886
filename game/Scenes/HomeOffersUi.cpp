/*
 * Connects the home screen's energy and currency popups to the UI manager. BindOffer gives a popup
 * its component, ties its buttons to that component's methods and adds the root to the manager's
 * popUps list; the other functions call it with each popup's name and store the result in the
 * manager's fields. Actions that concern the home as a whole go to the manager itself. The click
 * handlers hold plain pointers or references, so the manager and the popup components must outlive
 * them.
 */
#include "game/Scenes/HomeOffersUi.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/UI/OutOfCurrencyPopUp.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

using PopUpAction = void (OutOfCurrencyPopUp::*)();

// A popup root with the offers' component; its buttons are the popup's name followed by what
// they do.
OutOfCurrencyPopUp* BindOffer(const engine::ScreenBinding& screen, UIManager& ui, const std::string& name,
                              std::initializer_list<std::pair<const char*, PopUpAction>> buttons) {
    // A popup the screen lacks gets no component, no handlers and no place in popUps, and the
    // caller stores null for it.
    engine::GameObject* root = screen.Find(name);
    if (root == nullptr) {
        return nullptr;
    }
    OutOfCurrencyPopUp& popUp = root->AddComponent<OutOfCurrencyPopUp>();
    for (const auto& [suffix, action] : buttons) {
        // Button names are joined from both parts, so "watchAdForSleepPopup" with "Yes" binds
        // "watchAdForSleepPopupYes". The action is copied into the handler because the button list
        // lives only as long as the call to BindOffer.
        screen.OnClick(name + suffix, [&popUp, action] { (popUp.*action)(); });
    }
    ui.popUps.push_back(root);
    return &popUp;
}

void BindBedroomEnergyButtons(const engine::ScreenBinding& screen, UIManager& ui) {
    UIManager* home = &ui;
    ui.sleepAdButton = screen.Find("sleepAdButton");
    ui.sleepCandyButton = screen.Find("sleepCandyButton");
    screen.OnClick("sleepAdButton", [home] { home->ShowWatchAdForSleepPopUp(true); });
    // Unlike the ad button, this one also moves the tutorial on, after the popup has been shown.
    screen.OnClick("sleepCandyButton", [home] {
        home->ShowPayForSleepPopUp(true);
        home->AdvanceTutorial();
    });
}

void BindEnergyOffers(const engine::ScreenBinding& screen, UIManager& ui) {
    // These manager fields hold the popup's root object rather than its component, so the
    // component is turned back into its object, and null stays null.
    const auto rootOf = [](OutOfCurrencyPopUp* popUp) {
        return popUp != nullptr ? &popUp->GetGameObject() : nullptr;
    };
    ui.pombleCantPlayPopUp =
        rootOf(BindOffer(screen, ui, "pombleCantPlayPopUp",
                         {{"Yes", &OutOfCurrencyPopUp::PlayAd}, {"No", &OutOfCurrencyPopUp::ExitPopup}}));
    ui.pombleCantPlayPopUpCandy = rootOf(
        BindOffer(screen, ui, "pombleCantPlayPopUpCandy",
                  {{"Yes", &OutOfCurrencyPopUp::UseCandyButton}, {"No", &OutOfCurrencyPopUp::ExitPopup}}));
    ui.watchAdForSleepPopup =
        rootOf(BindOffer(screen, ui, "watchAdForSleepPopup",
                         {{"Yes", &OutOfCurrencyPopUp::PlayAd}, {"No", &OutOfCurrencyPopUp::ExitPopup}}));
    ui.payForSleepPopUp = rootOf(BindOffer(
        screen, ui, "payForSleepPopUp",
        {{"Yes", &OutOfCurrencyPopUp::PayForSleepWithCandy}, {"No", &OutOfCurrencyPopUp::ExitPopup}}));
    // The same button that BindOffer has just tied to ExitPopup; the manager keeps its object as
    // well.
    ui.payForSleepPopUpExitButton = screen.Find("payForSleepPopUpNo");
}

void BindCurrencyOffers(const engine::ScreenBinding& screen, UIManager& ui) {
    OutOfCurrencyPopUp* outOfCandy = BindOffer(
        screen, ui, "outOfCandyPopUp",
        {{"Shop", &OutOfCurrencyPopUp::GoToShopFromOutOfCones}, {"Close", &OutOfCurrencyPopUp::ExitPopup}});
    ui.outOfCandyPopUp = outOfCandy != nullptr ? &outOfCandy->GetGameObject() : nullptr;
    ui.outOfConesPopUp = BindOffer(
        screen, ui, "outOfConesPopUp",
        {{"Shop", &OutOfCurrencyPopUp::GoToShopFromOutOfCones}, {"Close", &OutOfCurrencyPopUp::ExitPopup}});
    // The extra text belongs to the component, so it is looked up only when the popup was found.
    if (OutOfCurrencyPopUp* outOfCones = ui.outOfConesPopUp) {
        outOfCones->outOfConesCandyRequired = screen.Get<engine::Text>("outOfConesCandyRequired");
    }
    // Only "No" goes through the button list. "Yes" is bound separately below, since its action is
    // a method of UIManager and does not fit PopUpAction.
    ui.outOfConesPayWithCandyPopUp =
        BindOffer(screen, ui, "outOfConesPayWithCandyPopUp", {{"No", &OutOfCurrencyPopUp::ExitPopup}});
    if (OutOfCurrencyPopUp* payWithCandy = ui.outOfConesPayWithCandyPopUp) {
        payWithCandy->candyCost = screen.Get<engine::Text>("candyCost");
        payWithCandy->missingCones = screen.Get<engine::Text>("missingCones");
        UIManager* home = &ui;
        screen.OnClick("outOfConesPayWithCandyPopUpYes",
                       [home] { home->OutOfConesButPayWithCandyPressed(); });
    }
}

void BindBestieCantPlay(const engine::ScreenBinding& screen, UIManager& ui) {
    UIManager* home = &ui;
    ui.bestieCantPlayPopUp = screen.Find("bestieCantPlayPopUp");
    screen.OnClick("bestieCantPlayPopUpClose", [home] { home->ExitBestieCantPlayPopUp(); });
    // This popup has no OutOfCurrencyPopUp component and so does not pass through BindOffer; it
    // has to be added to popUps here, and a null root must stay out of the list.
    if (ui.bestieCantPlayPopUp != nullptr) {
        ui.popUps.push_back(ui.bestieCantPlayPopUp);
    }
}

} // namespace

void BindHomeOffers(const engine::ScreenBinding& screen, UIManager& ui) {
    BindBedroomEnergyButtons(screen, ui);
    BindEnergyOffers(screen, ui);
    BindCurrencyOffers(screen, ui);
    BindBestieCantPlay(screen, ui);
}

} // namespace game
