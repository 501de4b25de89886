#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

class BackgroundManager;
class PombleWibbet;
class SleepMeter;

// Runs the home scene: creates the pet and the bestie, switches rooms (the main screens) and
// overlays (the additional screens), shows each room's buttons, keeps the counters up to date
// and hosts the speech bubbles. Screens of the home find it by the tag "UIManager".
class UIManager final : public engine::Component {
public:
    static constexpr int CANDY_TO_ICECREAM_RATE = 50;
    static constexpr const char* Tag = "UIManager";

    // Room names and their indices (pet spot, light and camera).
    static constexpr const char* SleepScreen = "SleepScreen";
    static constexpr const char* HungerScreen = "HungerScreen";
    static constexpr const char* BestieScreen = "BestieScreen";
    static constexpr const char* HappyScreen = "HappyScreen";
    static constexpr const char* CustomizationScreen = "CustomizationScreen";
    static constexpr const char* SettingsScreenName = "SettingsScreen";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Navigation
    void SwitchMainScreen(const std::string& screenName);
    void SwitchAdditionalScreen(const std::string& screenName);
    void ClosePopUpUI(bool playSound);
    const std::string& GetCurrentMainScreenName() const { return currentMainScreenName; }
    const std::string& GetCurrentAdditionalScreenName() const { return currentAdditionalScreenName; }
    bool NoPopUpsOpen() const { return currentAdditionalScreenName.empty(); }
    // The first-run tutorial's step, or -1 while no tutorial runs in this scene (the home has no
    // tutorial yet).
    int GetTutorialStep() const { return -1; }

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
    void SwapBestie(int bestieID);
    void OnSwapDance();
    void Dance();
    PombleWibbet* GetPombleWibbet() const;
    SleepMeter* GetSleepMeter() const;

    // Popups and messages
    void DisplayWakeUpPopUp(const std::string& destination);
    void ExitWakeUpPopUp();
    void WakeUpAndSwitchMainScreen();
    void ActivateSpeechBubble(const std::string& bubbleType, const std::string& text, bool forceCenter);
    void DeactivateSpeechBubble();

    // Scene references, set by the scene builder.
    BackgroundManager* backgroundManager = nullptr;
    engine::GameObject* lampButton = nullptr;
    engine::GameObject* zzz = nullptr;
    engine::GameObject* discoButton = nullptr;
    engine::GameObject* customizationButton = nullptr;
    engine::GameObject* candyContainerButton = nullptr;
    engine::GameObject* iceCreamContainerButton = nullptr;
    engine::GameObject* levelScreenButton = nullptr;
    engine::GameObject* settingsButton = nullptr;
    std::vector<engine::GameObject*> roomButtons;

    engine::GameObject* pomble = nullptr;
    engine::GameObject* bestie = nullptr;
    std::vector<engine::GameObject*> bestiePositions;
    std::vector<engine::GameObject*> pomblePositions;
    std::vector<engine::GameObject*> pombleDirectionalLights;

    engine::GameObject* meterPanel = nullptr;
    engine::GameObject* topPanel = nullptr;
    engine::GameObject* customizationScreen = nullptr;
    engine::GameObject* settingsScreen = nullptr;

    engine::GameObject* wakeUpPopUp = nullptr;
    engine::GameObject* pombleCantDanceTiredPopUp = nullptr;
    engine::GameObject* pombleCantDanceHungryPopUp = nullptr;

    engine::GameObject* happyMeter = nullptr;
    engine::GameObject* bestieMeter = nullptr;
    engine::GameObject* hungerMeter = nullptr;
    engine::GameObject* sleepMeter = nullptr;
    engine::GameObject* happyMeterGlow = nullptr;
    engine::GameObject* bestieMeterGlow = nullptr;
    engine::GameObject* hungerMeterGlow = nullptr;
    engine::GameObject* sleepMeterGlow = nullptr;

    engine::GameObject* largeBubble = nullptr;
    engine::GameObject* mediumBubble = nullptr;
    engine::GameObject* smallBubble = nullptr;
    engine::Text* largeBubbleText = nullptr;
    engine::Text* mediumBubbleText = nullptr;
    engine::Text* smallBubbleText = nullptr;

    engine::Text* iceCreamLabel = nullptr;
    engine::Text* candyLabel = nullptr;
    engine::GameObject* discoBall = nullptr;

private:
    void ShowRoom(const std::string& screenName, int index);
    void SnapPombleToDefault();
    void MovePombleToSpot(int index);
    void ShowCurrentLight(int index);
    void WakePomble();
    void InstantiateBestie();
    void InstantiateBestie(int bestieID);
    void UpdateCounters();
    void DisplayNewLevelPopUp();
    void FinishDance();
    bool IsTutorialCompleted() const;
    engine::GameObject* OverlayFor(const std::string& screenName) const;

    engine::GameObject* currentActiveScreen = nullptr;
    engine::GameObject* currentActiveDirectionalLight = nullptr;
    std::string currentAdditionalScreenName;
    std::string currentMainScreenName;
    int currentPomblePosition = 0;
    bool showARButton = false;
    bool continueToAR = false;
    std::string wakeUpPopUpDestination;
    PombleWibbet* pombleWibbet = nullptr; // the pet component of `pomble`
};

} // namespace game
