#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectSlots.h"
#include "engine/store/Store.h"
#include "engine/time/Routine.h"
#include "game/Utils/Constants.h"

namespace engine {
class GameObject;
class Image;
class SwipePager;
class Text;
} // namespace engine

namespace game {

class BackgroundManager;
class LevelUIManager;
class ConfirmPurchasePopUp;
class CustomizationUIManager;
class NewPombleShopUI;
class OutOfConesRequester;
class OutOfCurrencyPopUp;
class PombleWibbet;
class SleepMeter;
class TutorialManager;

// Runs the home scene: creates the pet and the bestie, switches rooms (the main screens) and
// overlays (the additional screens), shows each room's buttons, keeps the counters up to date
// and hosts the speech bubbles. Screens of the home find it by the tag "UIManager".
class UIManager final : public engine::Component {
public:
    static constexpr int CANDY_TO_ICECREAM_RATE = 50;
    static constexpr const char* Tag = "UIManager";

    // The rooms' indices of pet spots, lights and cameras.
    static constexpr int Bedroom = 0;
    static constexpr int KitchenRoom = 1;
    static constexpr int DiscoRoom = 2;
    static constexpr int HappyRoom = 3;
    // Room names and their indices (pet spot, light and camera).
    static constexpr const char* SleepScreen = "SleepScreen";
    static constexpr const char* HungerScreen = "HungerScreen";
    static constexpr const char* BestieScreen = "BestieScreen";
    static constexpr const char* HappyScreen = "HappyScreen";
    static constexpr const char* CustomizationScreen = "CustomizationScreen";
    static constexpr const char* SettingsScreenName = "SettingsScreen";
    static constexpr const char* FoodShopScreenName = "FoodShopScreen";
    static constexpr const char* LevelScreenName = "LevelScreen";
    static constexpr const char* PlayPombleMiniGameScreen = "PlayPombleMiniGameScreen";
    static constexpr const char* PlayBestieMiniGameScreen = "PlayBestieMiniGameScreen";
    // The shop's pages, in page order.
    static constexpr const char* CandyShopScreenName = "CandyShopScreen";
    static constexpr const char* PombleShopScreenName = "PombleShopScreen";
    static constexpr const char* BestieShopScreenName = "BestieShopScreen";
    static constexpr const char* DanceShopScreenName = "DanceShopScreen";

    void Awake() override;
    void Start() override;
    void Update() override;

    // Navigation
    void SwitchMainScreen(const std::string& screenName);
    void SwitchAdditionalScreen(const std::string& screenName);
    void ClosePopUpUI(bool playSound);
    const std::string& GetCurrentMainScreenName() const { return currentMainScreenName; }
    // Moves with every room switch: what was read of the room is read again after one.
    std::uint64_t GetMainScreenChanges() const { return mainScreenChanges; }
    const std::string& GetCurrentAdditionalScreenName() const { return currentAdditionalScreenName; }
    bool NoPopUpsOpen() const { return currentAdditionalScreenName.empty(); }
    // The food on the plates stays put while the food shop is open.
    bool GetIsFoodShopScreenActive() const;
    // The popups shown now, by object name, bottom first.
    std::vector<std::string> GetOpenPopUpNames() const;
    // The first-run tutorial's step, or -1 once the tutorial is done.
    int GetTutorialStep() const;
    TutorialManager* GetTutorialManager() const;
    // A player's action that the running tutorial waits for; nothing once it is done.
    void AdvanceTutorial();
    // The tutorial's room moves: the room's background, light and (if asked) the pet at its spot.
    void MovePombleToRoom(int index, bool movePomble);
    void SetCurrentActiveScreen(engine::GameObject* screen) { currentActiveScreen = screen; }
    // Puts an object where the pet stands in that room.
    void MoveToSpot(engine::GameObject& object, int index) const;

    // UI groups
    void DisableSecondaryUIStuff();
    void EnableSecondaryUIStuff();
    void DisableMetersAndPombleShop();
    void EnableMetersAndPombleShop();
    void DisableMainUI();
    void DisableAllUI();

    // Characters
    engine::GameObject* InstantiatePomble(int pombleID, bool isLootBox);
    engine::GameObject* SwapPomble(int pombleID, bool addCostume);
    void InstantiateBestie();
    void SwapBestie(int bestieID);
    void OnSwapDance();
    void Dance();
    PombleWibbet* GetPombleWibbet() const;
    SleepMeter* GetSleepMeter() const;

    // Popups and messages
    void DisplayWakeUpPopUp(const std::string& destination);
    void ExitWakeUpPopUp();
    void WakeUpAndSwitchMainScreen();
    // The consent and age questions take no back button: they wait for an answer.
    void ShowOnboardingQuestion(engine::GameObject* popUp);
    // The level road's popup for that level, from a tile of the road.
    void DisplayLevelPopUp(int level);
    void ShowDailyRewardPopUp();
    void ShowDailyChallengePopUp();
    void ShowDailyRewardButton(bool state);
    void ActivateSpeechBubble(const std::string& bubbleType, const std::string& text, bool forceCenter);
    void DeactivateSpeechBubble();

    // Shops: the character shop's pages and its shortcuts, the new-pet reveal.
    static int ShopPageOf(std::string_view screenName);
    void GoToShopPage(int pageNumber);
    void OnShopPageChanged(int pageNumber);
    void ShopDropdownButtonPressed(bool makeSFX);
    void SwitchToPombleShopItem(int id);
    void SwitchToBestieShopItem(int id);
    void SwicthToDanceShop();
    void NewPombleLootBox(int id);
    void UpdatePombleShopButton();
    void ClosePombleTipScreen();
    void SwitchToCustomizationShopItem(int costumeID);
    NewPombleShopUI* GetPombleShopUI() const;
    // Closes the character shop's item popup when it is open, as a purchase finished elsewhere does.
    void CloseShopItemPopUp();

    // Gates and currency prompts: leaving for a minigame takes energy (the pet's happiness for the
    // bestie's games), a tired pet is offered energy for an advertisement or candy, and a purchase
    // short of cones may be finished with candy.
    static constexpr int MinigameEnergyThreshold = 20;
    static constexpr int SleepAdsPerDay = 2;
    static bool IsBestieMinigame(std::string_view sceneName);
    void StartMinigame(const std::string& minigameSceneName);
    bool CanShowSleepAd() const;
    void UpdateSleepAdButton();
    void AdCompleted();
    void PayWithGemsToGetEnergy();
    void ShowPombleCantPlayPopUp(bool show);
    void ShowWatchAdForSleepPopUp(bool show);
    void ShowPayForSleepPopUp(bool show);
    void ShowOutOfCandyPopUp(bool show);
    void ShowOutOfConesPopUp(bool show, int price, OutOfConesRequester* requester);
    void ShowOutOfConesPayWithCandyPopUp(int candyAmount, int missingCones);
    void OutOfConesButPayWithCandyPressed();
    void ExitBestieCantPlayPopUp();
    void ShowVideoForGiftPopUp(bool show);
    void OnGiftGiven();
    void ExitOnGiftGivenPopUp();

    // Scene references, set by the scene builder.
    engine::Handle<BackgroundManager> backgroundManager;
    engine::Handle<engine::GameObject> lampButton;
    engine::Handle<engine::GameObject> zzz;
    engine::Handle<engine::GameObject> discoButton;
    engine::Handle<engine::GameObject> selfieButton;
    engine::Handle<engine::GameObject> customizationButton;
    engine::Handle<engine::GameObject> candyContainerButton;
    engine::Handle<engine::GameObject> iceCreamContainerButton;
    engine::Handle<engine::GameObject> levelScreenButton;
    engine::Handle<engine::GameObject> settingsButton;
    engine::Handle<engine::GameObject> dailyRewardButton;
    engine::Handle<engine::GameObject> dailyChallengeButton; // opens the challenge's panel
    engine::Handle<engine::GameObject> playMinigameButton;
    engine::Handle<engine::GameObject> playBestieMinigameButton;
    std::vector<engine::Handle<engine::GameObject>> roomButtons;

    engine::Handle<engine::GameObject> pomble;
    engine::Handle<engine::GameObject> bestie;
    std::vector<engine::Handle<engine::GameObject>> bestiePositions;
    std::vector<engine::Handle<engine::GameObject>> pomblePositions;
    std::vector<engine::Handle<engine::GameObject>> pombleDirectionalLights;

    engine::Handle<engine::GameObject> meterPanel;
    engine::Handle<engine::GameObject> topPanel;
    engine::Handle<engine::GameObject> customizationScreen;
    engine::Handle<engine::GameObject> settingsScreen;
    engine::Handle<engine::GameObject> levelScreen;
    engine::Handle<LevelUIManager> levelUIManager;
    engine::Handle<engine::GameObject> newLevelPopUP;
    engine::Handle<engine::GameObject> playPombleMinigameScreen;
    engine::Handle<engine::GameObject> playBestieMinigameScreen;

    engine::Handle<engine::GameObject> wakeUpPopUp;
    engine::Handle<engine::GameObject> pombleCantDanceTiredPopUp;
    engine::Handle<engine::GameObject> pombleCantDanceHungryPopUp;
    engine::Handle<engine::GameObject> dailyRewardPopUp;
    engine::Handle<engine::GameObject> dailyChallengePopUp;
    std::vector<engine::Handle<engine::GameObject>> popUps; // every popup root, in drawing order

    engine::Handle<engine::GameObject> happyMeter;
    engine::Handle<engine::GameObject> bestieMeter;
    engine::Handle<engine::GameObject> hungerMeter;
    engine::Handle<engine::GameObject> sleepMeter;
    engine::Handle<engine::GameObject> happyMeterGlow;
    engine::Handle<engine::GameObject> bestieMeterGlow;
    engine::Handle<engine::GameObject> hungerMeterGlow;
    engine::Handle<engine::GameObject> sleepMeterGlow;
    engine::Handle<engine::GameObject> gaugesBacking; // the panel behind the four gauges

    engine::Handle<engine::GameObject> largeBubble;
    engine::Handle<engine::GameObject> mediumBubble;
    engine::Handle<engine::GameObject> smallBubble;
    engine::Handle<engine::Text> largeBubbleText;
    engine::Handle<engine::Text> mediumBubbleText;
    engine::Handle<engine::Text> smallBubbleText;

    engine::Handle<engine::Text> iceCreamLabel;
    engine::Handle<engine::Text> candyLabel;
    engine::Handle<engine::GameObject> discoBall;

    engine::Handle<engine::GameObject> sleepAdButton;
    engine::Handle<engine::GameObject> sleepCandyButton;
    engine::Handle<engine::GameObject> ARButton; // none until the home offers the camera modes
    engine::Handle<engine::GameObject> pombleCantPlayPopUp;
    engine::Handle<engine::GameObject> pombleCantPlayPopUpCandy;
    engine::Handle<engine::GameObject> outOfCandyPopUp;
    engine::Handle<engine::GameObject> bestieCantPlayPopUp;
    engine::Handle<engine::GameObject> payForSleepPopUp;
    engine::Handle<engine::GameObject> watchAdForSleepPopup;
    engine::Handle<engine::GameObject> payForSleepPopUpExitButton;
    engine::Handle<engine::GameObject> playminiGameScreenExitButton;
    engine::Handle<engine::GameObject> dailyChallengeArea;
    engine::Handle<OutOfCurrencyPopUp> outOfConesPopUp;
    engine::Handle<OutOfCurrencyPopUp> outOfConesPayWithCandyPopUp;
    engine::Handle<engine::GameObject> gdprPopUp;
    engine::Handle<engine::GameObject> agePopUp;
    engine::Handle<engine::GameObject> watchAdAndGetGiftPopUp;
    engine::Handle<engine::GameObject> onGiftGivenPopUp;

    // The kitchen's food: the plates' counts and shop buttons, the food shop and its button.
    engine::Handle<engine::GameObject> platesText;
    engine::Handle<engine::GameObject> feedButtons;
    engine::Handle<engine::GameObject> foodShopButton;
    engine::Handle<engine::GameObject> foodShopScreen;

    // The shops: the screen with its pager and its character grids, the buttons that open it.
    engine::Handle<engine::GameObject> pombleShopButton;
    engine::Handle<engine::Image> pombleShopIcon;
    engine::Handle<engine::GameObject> candyShopButton;
    engine::Handle<engine::GameObject> giftButton;
    engine::Handle<engine::GameObject> faderShopDropdown;
    engine::Handle<engine::GameObject> pombleShopScreen;
    engine::Handle<engine::SwipePager> shopPager;
    engine::Handle<NewPombleShopUI> pombleShopUI;
    std::string lootBox = "LootBox"; // the template of the new-pet reveal
    engine::Handle<engine::GameObject> pombleTipScreen;
    engine::Handle<engine::GameObject> costumeTipScreen;
    engine::Handle<engine::GameObject> danceTipScreen;
    engine::Handle<CustomizationUIManager> customizationUIManager;
    engine::Handle<ConfirmPurchasePopUp> confirmPurchasePopUp;

private:
    void ShowRoom(const std::string& screenName, int index);
    void SetCurrentMainScreenName(const std::string& screenName);
    void SnapPombleToDefault();
    void MovePombleToSpot(int index);
    void ShowCurrentLight(int index);
    void WakePomble();
    void InstantiateBestie(int bestieID);
    // What a counter label showed when its number was last written.
    struct ShownCount {
        std::optional<int> count; // nothing shown yet
        engine::ObjectSlots::Id label;
        std::uint32_t textVersion = 0;
    };
    void UpdateCounters();
    void ShowCountsBeforeAWaitingLevelUp();
    static void ShowCount(engine::Text* label, int count, ShownCount& shown);
    void DisplayNewLevelPopUp();
    void FinishDance();
    bool IsTutorialCompleted() const;
    engine::GameObject* OverlayFor(const std::string& screenName) const;
    void ShowKitchenButtons(bool shown);

    engine::Handle<engine::GameObject> currentActiveScreen;
    engine::Handle<engine::GameObject> currentActiveDirectionalLight;
    std::string currentAdditionalScreenName;
    std::string currentMainScreenName;
    std::uint64_t mainScreenChanges = 0;
    int currentPomblePosition = 0;
    bool showARButton = false;
    bool continueToAR = false;
    std::string wakeUpPopUpDestination;
    engine::Handle<PombleWibbet> pombleWibbet; // the pet component of `pomble`
    engine::Handle<TutorialManager> tutorialManager;

    void LoadMinigame(const std::string& sceneName);
    void StartARMode();
    void UpdateARButton();
    bool ShowsARButton() const;
    engine::Handle<OutOfConesRequester> outOfConesRef;
    int conesPrice = 0;
    int amountOfCandiesToUse = 0;

    engine::Routine TurnShopPageAtEndOfFrame();
    void ShowCollectionTip();
    int switchToShopPage = -1;
    // The counters read these every frame.
    const engine::Store::Key candyKey{Constants::CANDY};
    const engine::Store::Key iceCreamKey{Constants::ICECREAM};
    ShownCount shownCandy;
    ShownCount shownIceCream;
};

} // namespace game
