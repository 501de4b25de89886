/*
 * Runs the popups for a player short of candy, cones or energy, in two kinds of scene: with a
 * uiManager the actions go to it, and without one the ad and the energy purchase go to the
 * minigame's controller. The setup methods write the amounts, and the ad and candy handlers act
 * and hide the popup. An ad's reward comes later, through a handler registered before the ad is
 * shown.
 */
#include "game/UI/OutOfCurrencyPopUp.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Minigame/MiniGameController.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Monetization/AdManager.h"
#include "game/UI/UIManager.h"
#include "game/Utils/Constants.h"

namespace game {
namespace {

AppManager& Hub() {
    return *AppManager::instance;
}

void Write(engine::Text* label, int number) {
    if (label != nullptr) {
        label->SetText(std::to_string(number));
    }
}

} // namespace

// Whether uiManager is found here decides the branch taken by the handlers below, so this must run
// before them.
void OutOfCurrencyPopUp::Awake() {
    engine::GameObject* home = App().GetSceneManager().FindWithTag(UIManager::Tag);
    uiManager = home != nullptr ? home->GetComponent<UIManager>() : nullptr;
    gameController = App().GetSceneManager().FindComponent<MiniGameController>();
}

void OutOfCurrencyPopUp::SetupPayWithCandyInsteadPopUp(int candyAmount, int cones) {
    Write(candyCost, candyAmount);
    Write(missingCones, cones);
}

void OutOfCurrencyPopUp::SetupCandyRequired(int candyAmount) {
    Write(outOfConesCandyRequired, candyAmount);
}

void OutOfCurrencyPopUp::Hide() {
    GetGameObject().SetActive(false);
}

void OutOfCurrencyPopUp::ExitPopup() {
    Hub().GetUISoundsPlayer().PopUpClosed();
    Hide();
}

// In a minigame scene there is no candy page to go to.
void OutOfCurrencyPopUp::GoToShopPressed() {
    if (uiManager != nullptr) {
        uiManager->SwitchAdditionalScreen(CandyShopScreen);
        uiManager->CloseShopItemPopUp();
    }
}

void OutOfCurrencyPopUp::GoToShopFromOutOfCones() {
    // Changes the page first, then closes with a sound; without a uiManager the first step does
    // nothing and the popup simply closes.
    GoToShopPressed();
    ExitPopup();
}

void OutOfCurrencyPopUp::PlayAd() {
    Hub().GetUISoundsPlayer().ButtonClicked();
    Hide();
    // In this branch no reward handler is registered, since the controller runs the ad itself.
    if (uiManager == nullptr) {
        PlayAdForEnergyInMinigame();
        return;
    }
    App().GetLog().Write("[OutOfCurrencyPopUp] - PlayAd 1");
    AdManager& ads = Hub().GetAdManager();
    // Registered before the ad starts, so the reward cannot arrive with nobody listening.
    ads.AddOnAdWatched(*this, [this](AdManager&, const RewardEventArgs&) { OutOfCurrencyAdWatched(); });
    ads.ShowRewardedAd();
}

void OutOfCurrencyPopUp::PlayAdForEnergyInMinigame() {
    App().GetLog().Write("[OutOfCurrencyPopUp] - PlayAd 2");
    if (gameController != nullptr) {
        gameController->PlayAdForEnergy();
    }
}

void OutOfCurrencyPopUp::OutOfCurrencyAdWatched() {
    // Each PlayAd adds the handler again, so it is removed here to keep one ad from being counted
    // twice.
    Hub().GetAdManager().RemoveOnAdWatched(*this);
    engine::Store& store = App().GetStore();
    if (uiManager != nullptr) {
        uiManager->AdCompleted();
    }
    // Adds one to the stored count, so 2 becomes 3, before the button is updated.
    store.SetInt(Constants::AD_SLEEPCOUNTER, store.GetInt(Constants::AD_SLEEPCOUNTER) + 1);
    if (uiManager != nullptr) {
        uiManager->UpdateSleepAdButton();
    }
    Hub().GetAnalyticsManager().ReportAdPlayed(SleepAdType);
    App().GetLog().Write("[OutOfCurrencyPopUp - AdManagerOnOnAdWatched]");
}

void OutOfCurrencyPopUp::UseCandyButton() {
    // The uiManager comes first; the controller is asked only when there is none.
    if (uiManager != nullptr) {
        uiManager->PayWithGemsToGetEnergy();
    } else if (gameController != nullptr) {
        gameController->PayWithGemsToGetEnergy();
    }
    Hide();
}

void OutOfCurrencyPopUp::PayForSleepWithCandy() {
    // Unlike UseCandyButton, this has no minigame route: without a uiManager it just hides.
    if (uiManager != nullptr) {
        uiManager->AdvanceTutorial();
        uiManager->PayWithGemsToGetEnergy();
    }
    Hide();
}

} // namespace game
