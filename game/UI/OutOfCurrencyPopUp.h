#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

namespace game {

class MiniGameController;
class UIManager;

// Every popup that offers a way out when the player cannot pay: short of cones (pay them in candy,
// or see what it would take), short of candy (to the candy page), short of energy (an
// advertisement, or 3 candy for 50 energy). Which offers a popup makes is which of these its
// buttons call.
class OutOfCurrencyPopUp final : public engine::Component {
public:
    static constexpr const char* CandyShopScreen = "CandyShopScreen";
    static constexpr const char* SleepAdType = "Sleep";

    void Awake() override;

    void SetupPayWithCandyInsteadPopUp(int candyAmount, int cones);
    void SetupCandyRequired(int candyAmount);
    void ExitPopup();
    void GoToShopPressed();
    void GoToShopFromOutOfCones();
    void PlayAd();
    void UseCandyButton();
    void PayForSleepWithCandy();

    // The labels of the popups that show numbers; none on the others.
    engine::Handle<engine::Text> candyCost;
    engine::Handle<engine::Text> missingCones;
    engine::Handle<engine::Text> outOfConesCandyRequired;

private:
    void Hide();
    void PlayAdForEnergyInMinigame();
    void OutOfCurrencyAdWatched();

    engine::Handle<UIManager> uiManager;
    engine::Handle<MiniGameController> gameController;
};

} // namespace game
