/*
 * Runs the home screen: it spawns the pet and its bestie, moves the pet between rooms, opens and
 * closes overlays, and decides whether a dance, minigame or purchase may go ahead. Two names hold
 * the state, currentMainScreenName for the room and currentAdditionalScreenName for the overlay on
 * top, while currentActiveScreen points at the panel to hide on the next change. A room change
 * hides the old controls first, then sets the new room and its name, and last shows what that name
 * calls for. Balances come from the store, and Update polls for level-ups and finished dances.
 */
#include "game/UI/UIManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/CameraService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SwipePager.h"
#include "engine/ui/Text.h"
#include "game/ARPomble/ARSupport.h"
#include "game/Characters/Bestie.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/BestieManager.h"
#include "game/Misc/CostumeManager.h"
#include "game/Misc/DailyChallengeManager.h"
#include "game/Misc/DanceManager.h"
#include "game/Misc/LevelManager.h"
#include "game/Misc/LootBox.h"
#include "game/Misc/MeterManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/Misc/PombleManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Monetization/AdManager.h"
#include "game/Scenes/SceneNames.h"
#include "game/UI/BackgroundManager.h"
#include "game/UI/CustomizationUIManager.h"
#include "game/UI/DailyRewards/DailyRewardManager.h"
#include "game/UI/LevelUIManager.h"
#include "game/UI/NewPombleShopUI.h"
#include "game/UI/OutOfConesRequester.h"
#include "game/UI/OutOfCurrencyPopUp.h"
#include "game/UI/SleepMeter.h"
#include "game/UI/TutorialManager.h"
#include "game/Utils/Constants.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

constexpr float LevelPopUpDelay = 0.3f;
// Dance refuses below this percentage of sleep or hunger: 19 is turned away, 20 may dance.
constexpr int DanceThreshold = 20;
constexpr int DanceBestieHappiness = 10;

// Only membership counts here. The index that picks a room's spot and light is given in the
// ShowRoom calls and in MovePombleToRoom.
constexpr const char* RoomNames[] = {UIManager::SleepScreen, UIManager::HungerScreen, UIManager::BestieScreen,
                                     UIManager::HappyScreen, UIManager::CustomizationScreen};

bool IsRoom(const std::string& screenName) {
    return std::find(std::begin(RoomNames), std::end(RoomNames), screenName) != std::end(RoomNames);
}

// The instance is dereferenced unchecked, so AppManager has to exist before the home wakes.
AppManager& Hub() {
    return *AppManager::instance;
}

UISoundsPlayer& Sounds() {
    return Hub().GetUISoundsPlayer();
}

} // namespace

// The pet has to be spawned before its costume is set, and the home registers with the hub only
// once the pet and the shops have been created.
void UIManager::Awake() {
    const engine::Store& store = App().GetStore();
    InstantiatePomble(store.GetInt(Constants::EQUIPPED_POMBLE), false);
    if (PombleWibbet* pet = GetPombleWibbet()) {
        pet->SetCostume(store.GetInt(Constants::EQUIPPED_COSTUME));
    }
    App().GetLog().Write("awake uimanager");
    if (NewPombleShopUI* shop = GetPombleShopUI()) {
        shop->CreateAllShops();
    }
    Hub().SetUIManager(this);
}

// An unfinished tutorial takes the early return, so the bestie, the first room and the daily
// pop-ups are set up here only for a player who has completed it.
void UIManager::Start() {
    tutorialManager = GetGameObject().GetComponent<TutorialManager>();
    showARButton = ARSupport::IsAvailable(App());
    continueToAR = showARButton;
    if (!IsTutorialCompleted()) {
        // The first-run tutorial drives the home; none of its rooms or buttons show meanwhile.
        // Nor the settings: closing any overlay moves the tutorial on.
        DisableAllUI();
        SetActiveIfAny(settingsButton, false);
        if (tutorialManager != nullptr) {
            tutorialManager->startTutorial();
        }
        return;
    }
    // Has to run before the first Update, which leaves the counters untouched while a level-up is
    // holding them back.
    ShowCountsBeforeAWaitingLevelUp();
    currentActiveScreen = meterPanel;
    ShowCurrentLight(0);
    MovePombleToSpot(0);
    InstantiateBestie();
    // A sleeping pet has to open in the bedroom, because switching to any other room calls
    // WakePomble.
    SwitchMainScreen(Hub().GetMeterManager().IsSleeping() ? SleepScreen : HappyScreen);
    ShowCollectionTip();
    UpdatePombleShopButton();
    if (Hub().GetDailyRewardManager().CheckHasDailyRewardToClaim()) {
        ShowDailyRewardPopUp();
    }
    if (Hub().GetDailyChallengeManager().HasRewardToCollect()) {
        ShowDailyChallengePopUp();
    }
    ShowDailyRewardButton(true);
    UpdateARButton();
}

void UIManager::ShowOnboardingQuestion(engine::GameObject* popUp) {
    SetActiveIfAny(popUp, true);
}

TutorialManager* UIManager::GetTutorialManager() const {
    return tutorialManager;
}

// Closing an overlay, a level-up and a finished dance all report here. Once the tutorial is
// completed the call does nothing, so callers need not check first.
void UIManager::AdvanceTutorial() {
    if (!IsTutorialCompleted() && tutorialManager != nullptr) {
        tutorialManager->NextTutorialStep();
    }
}

// Changes the room's look during the tutorial, when SwitchMainScreen returns at once. It leaves
// the screens, the music and currentMainScreenName alone.
void UIManager::MovePombleToRoom(int index, bool movePomble) {
    static constexpr const char* RoomScreens[] = {SleepScreen, HungerScreen, BestieScreen, HappyScreen};
    if (index < 0 || index > HappyRoom) {
        return;
    }
    // Recorded even when the pet is not moved, so that a pet spawned later by InstantiatePomble
    // appears in this room.
    currentPomblePosition = index;
    if (backgroundManager != nullptr) {
        backgroundManager->ChangeBackground(RoomScreens[index]);
    }
    if (movePomble) {
        MovePombleToSpot(index);
        if (PombleWibbet* pet = GetPombleWibbet()) {
            pet->setStateToDefault = true;
        }
    }
    // The old light goes off first, because ShowCurrentLight overwrites the only pointer to it and
    // both would then stay lit.
    SetActiveIfAny(currentActiveDirectionalLight, false);
    ShowCurrentLight(index);
    SetActiveIfAny(discoBall, index == DiscoRoom);
}

int UIManager::GetTutorialStep() const {
    if (IsTutorialCompleted() || tutorialManager == nullptr) {
        // -1 stands for no tutorial running, either because it is completed or because there is no
        // manager for it.
        return -1;
    }
    return tutorialManager->GetCurrentTutorialStep();
}

void UIManager::ShowDailyRewardPopUp() {
    // The check for an open pop-up keeps the opening sound from playing again on a repeated call.
    if (dailyRewardPopUp != nullptr && !dailyRewardPopUp->IsActiveSelf()) {
        Sounds().PopUpOpened();
        dailyRewardPopUp->SetActive(true);
    }
}

void UIManager::ShowDailyChallengePopUp() {
    if (dailyChallengePopUp != nullptr && !dailyChallengePopUp->IsActiveSelf()) {
        Sounds().PopUpOpened();
        dailyChallengePopUp->SetActive(true);
    }
}

void UIManager::ShowDailyRewardButton(bool state) {
    SetActiveIfAny(dailyRewardButton, state);
}

void UIManager::Update() {
    UpdateCounters();
    LevelManager& levels = Hub().GetLevelManager();
    // A level-up waits for the challenge's popup, whose reward may be what raised the level.
    const bool challengePopUpShown = dailyChallengePopUp != nullptr && dailyChallengePopUp->IsActiveSelf();
    if (levels.updateLevel && !challengePopUpShown) {
        // Cleared before the pop-up is scheduled. Left set, it would queue another pop-up on every
        // frame of the delay.
        levels.updateLevel = false;
        Invoke("DisplayNewLevelPopUp", LevelPopUpDelay, [this] { DisplayNewLevelPopUp(); });
    }
    // The end of a dance is found by polling the pet's flag, which FinishDance clears so that one
    // dance pays out once.
    if (PombleWibbet* pet = GetPombleWibbet(); pet != nullptr && pet->GetDidFinishDance()) {
        FinishDance();
    }
}

// Reads the balances afresh each frame, so code that changes candy or cones only has to write the
// store. While a level-up holds the counters back, the old numbers stay on screen.
void UIManager::UpdateCounters() {
    if (Hub().GetLevelManager().delayUpdatingCandyIceCream) {
        return;
    }
    const engine::Store& store = App().GetStore();
    ShowCount(iceCreamLabel, store.GetInt(iceCreamKey), shownIceCream);
    ShowCount(candyLabel, store.GetInt(candyKey), shownCandy);
}

// A level reached away from the home (in a minigame, or by the time away) holds the counters
// back before they were ever written: they show the balances without the level's gifts.
void UIManager::ShowCountsBeforeAWaitingLevelUp() {
    const LevelManager& levels = Hub().GetLevelManager();
    if (!levels.delayUpdatingCandyIceCream) {
        return;
    }
    const engine::Store& store = App().GetStore();
    const int level = levels.GetCurrentPlayerLevel();
    // With 120 cones stored and a level gift of 20, the label shows 100 until the gifts have flown
    // in.
    ShowCount(iceCreamLabel, store.GetInt(iceCreamKey) - levels.GetIceCreamReward(level), shownIceCream);
    ShowCount(candyLabel, store.GetInt(candyKey) - levels.GetCandyReward(level), shownCandy);
}

// The number is written again only when it or the label's text changed since it was shown.
void UIManager::ShowCount(engine::Text* label, int count, ShownCount& shown) {
    // The label's identity and text version are compared as well as the number, so a replaced
    // label, or one whose text was written by other code, gets its count back.
    if (label == nullptr || (count == shown.count && label->GetSlotId() == shown.label &&
                             label->GetTextVersion() == shown.textVersion)) {
        return;
    }
    label->SetText(std::to_string(count));
    // The version is read after SetText, so this write does not itself look like a change on the
    // next frame.
    shown = {count, label->GetSlotId(), label->GetTextVersion()};
}

// The level road takes over: it shows the level reached, bursts its present and lets the gifts
// fly to the counters, which show the new balances only then.
void UIManager::DisplayNewLevelPopUp() {
    AdvanceTutorial();
    LevelManager& levels = Hub().GetLevelManager();
    if (levelScreen == nullptr || levelUIManager == nullptr) {
        // With no level road to play the gifts, the counters are released here. Otherwise
        // UpdateCounters would go on returning early and the new balances would not appear.
        levels.delayUpdatingCandyIceCream = false;
    } else {
        // The old panel must be hidden before currentActiveScreen is pointed at the level road, or
        // nothing would remember to hide it.
        SetActiveIfAny(currentActiveScreen, false);
        DisableMetersAndPombleShop();
        currentActiveScreen = levelScreen;
        levelUIManager->NewLevelTransition();
        SetActiveIfAny(levelScreen, true);
        // Naming the overlay makes SwitchAdditionalScreen ignore a request to open the level road
        // while it is already up.
        currentAdditionalScreenName = LevelScreenName;
    }
    // Entry 0 is a pet and entry 1 a bestie, and -1 means the level unlocks none of that kind.
    // Both shop entries are refreshed even when the level road could not be shown.
    const LevelManager::UnlockTriple& unlocks = levels.GetUnlockArray(levels.GetCurrentPlayerLevel());
    NewPombleShopUI* shop = GetPombleShopUI();
    if (shop != nullptr && unlocks[1] != -1) {
        shop->UpdateBestieLockedItem(unlocks[1]);
    }
    if (shop != nullptr && unlocks[0] != -1) {
        shop->UpdatePombleLockedItem(unlocks[0]);
    }
}

void UIManager::DisplayLevelPopUp(int level) {
    if (levelUIManager != nullptr) {
        levelUIManager->CreateNewPopup(level, false);
    }
}

// The pet is dereferenced unchecked, so a caller must have made sure it is alive, as Update does.
void UIManager::FinishDance() {
    Sounds().PlayLivingRoomMusic();
    // Without this reset Update would see the same dance as finished on the next frame and raise
    // the bestie's happiness again.
    GetPombleWibbet()->SetDidFinishDance(false);
    App().GetLog().Write("Dance Finished");
    Hub().GetMeterManager().IncreaseBestieHappiness(DanceBestieHappiness);
    AdvanceTutorial();
}

bool UIManager::IsTutorialCompleted() const {
    return Hub().GetPlayerDataManager().GetIsTutorialCompleted();
}

// Use this rather than the pombleWibbet field: the field is a cached component, and this returns
// null once the pet it belongs to is gone or destroyed.
PombleWibbet* UIManager::GetPombleWibbet() const {
    return pomble != nullptr && !pomble->IsDestroyed() ? pombleWibbet : nullptr;
}

SleepMeter* UIManager::GetSleepMeter() const {
    return sleepMeter != nullptr ? sleepMeter->GetComponent<SleepMeter>() : nullptr;
}

// Moves the home to another room. It does nothing during the tutorial, for the room already shown
// or for a name missing from RoomNames. Otherwise it clears the old room's controls, sets up the
// pet, light, background and music, and then lets EnableSecondaryUIStuff show the new room's
// controls.
void UIManager::SwitchMainScreen(const std::string& screenName) {
    if (!IsTutorialCompleted() || screenName == currentMainScreenName) {
        return;
    }
    if (!IsRoom(screenName)) {
        App().GetLog().Warn("[UIManager] unknown room " + screenName);
        return;
    }
    // Start makes the first switch with no room named yet, so the home opens without a click
    // sound.
    if (!currentMainScreenName.empty()) {
        Sounds().ButtonClicked();
    }
    PombleWibbet* pet = GetPombleWibbet();
    // Leaving a room breaks off a running dance; the pet would otherwise go on dancing in the next
    // one.
    if (pet != nullptr && PombleWibbet::IsDance(pet->state)) {
        pet->SetState(PombleState::Idle, false, false);
    }
    // Controls of every room are hidden whichever one was open, so the branches below need not
    // know where the player came from.
    DisableSecondaryUIStuff();
    EnableMetersAndPombleShop();
    if (pet != nullptr) {
        pet->SetInvisible(false);
    }
    SetActiveIfAny(currentActiveScreen, false);
    // An overlay hidden by the switch is closed with it, or the home would keep refusing it.
    currentAdditionalScreenName.clear();
    // Must come before ShowRoom, which replaces the pointer to the lit lamp and only switches the
    // new one on.
    SetActiveIfAny(currentActiveDirectionalLight, false);
    currentActiveScreen = meterPanel;
    SetActiveIfAny(currentActiveScreen, true);

    // The bedroom is the one branch that does not call WakePomble, so a sleeping pet stays asleep
    // here and gets the sleeping music.
    if (screenName == SleepScreen) {
        ShowRoom(screenName, 0);
        SnapPombleToDefault();
        if (Hub().GetMeterManager().IsSleeping()) {
            Sounds().PlaySleepingMusic();
        } else {
            Sounds().PlayLivingRoomMusic();
        }
    } else if (screenName == HungerScreen) {
        Sounds().PlayLivingRoomMusic();
        ShowRoom(screenName, 1);
        SnapPombleToDefault();
        WakePomble();
        SetActiveIfAny(hungerMeterGlow, true);
    } else if (screenName == BestieScreen) {
        Sounds().PlayLivingRoomMusic();
        ShowRoom(screenName, 2);
        SnapPombleToDefault();
        if (bestie != nullptr && !bestie->IsDestroyed()) {
            if (Bestie* friendOfPet = bestie->GetComponent<Bestie>()) {
                friendOfPet->ReturnToIdle();
            }
        }
        WakePomble();
    } else if (screenName == HappyScreen) {
        Sounds().PlayLivingRoomMusic();
        ShowRoom(screenName, 3);
        SnapPombleToDefault();
        WakePomble();
        SetActiveIfAny(happyMeterGlow, true);
    } else if (screenName == CustomizationScreen) {
        App().GetLog().Write("HERP?");
        Sounds().PlayCustomizationMusic();
        // The meters were switched on above for all rooms; the wardrobe takes them away again. The
        // candy, cone and level counters stay, since this call does not cover them.
        DisableMetersAndPombleShop();
        // No snap here: it would replace the pet's wardrobe reaction in the same frame.
        ShowRoom(screenName, 4);
        WakePomble();
        // The wardrobe replaces the meter panel as the current screen. Without a wardrobe screen
        // the meter panel stays up, so the player still has something to leave by.
        if (customizationScreen != nullptr) {
            SetActiveIfAny(currentActiveScreen, false);
            currentActiveScreen = customizationScreen;
            SetActiveIfAny(currentActiveScreen, true);
        }
    }
    SetActiveIfAny(discoBall, screenName == BestieScreen);
    // The name has to be set before EnableSecondaryUIStuff, which reads it to choose the controls;
    // the other way round, the previous room's buttons would come back.
    SetCurrentMainScreenName(screenName);
    EnableSecondaryUIStuff();
}

// The counter rises on every call, even when the same room is named again.
void UIManager::SetCurrentMainScreenName(const std::string& screenName) {
    currentMainScreenName = screenName;
    ++mainScreenChanges;
}

// The name picks the background, while the index picks both the standing spot and the light, so
// the two arguments must belong to the same room.
void UIManager::ShowRoom(const std::string& screenName, int index) {
    currentPomblePosition = index;
    if (backgroundManager != nullptr) {
        backgroundManager->ChangeBackground(screenName);
    }
    MovePombleToSpot(index);
    ShowCurrentLight(index);
}

void UIManager::SnapPombleToDefault() {
    if (PombleWibbet* pet = GetPombleWibbet()) {
        pet->setStateToDefault = true;
    }
}

void UIManager::MovePombleToSpot(int index) {
    if (pomble != nullptr) {
        MoveToSpot(*pomble, index);
    }
}

// Copies position and rotation but not scale. An index outside the list leaves the object where it
// is, while an entry inside it must not be null.
void UIManager::MoveToSpot(engine::GameObject& object, int index) const {
    if (index < 0 || index >= static_cast<int>(pomblePositions.size())) {
        return;
    }
    const engine::Transform& spot = pomblePositions[index]->GetTransform();
    object.GetTransform().SetPosition(spot.GetPosition());
    object.GetTransform().SetRotation(spot.GetRotation());
}

// Switches a light on but none off. With an index outside the list, the current light stays
// recorded as it was.
void UIManager::ShowCurrentLight(int index) {
    if (index < 0 || index >= static_cast<int>(pombleDirectionalLights.size())) {
        return;
    }
    currentActiveDirectionalLight = pombleDirectionalLights[index];
    SetActiveIfAny(currentActiveDirectionalLight, true);
}

void UIManager::WakePomble() {
    if (SleepMeter* sleep = GetSleepMeter()) {
        sleep->WakeUp();
    }
}

// Opens an overlay over the current room. currentMainScreenName is left alone, and that is how
// ClosePopUpUI knows which room to bring back.
void UIManager::SwitchAdditionalScreen(const std::string& screenName) {
    engine::Log& log = App().GetLog();
    log.Write("ScreenName: " + screenName);
    log.Write("lastScreenName: " + currentAdditionalScreenName);
    engine::GameObject* overlay = OverlayFor(screenName);
    // The shop and the level road wait for the tutorial to be done.
    const bool refusedInTutorial = screenName == CandyShopScreenName || screenName == PombleShopScreenName ||
                                   screenName == LevelScreenName;
    // Three requests are dropped without a sound: an unknown name or absent screen, the overlay
    // already open, and, during the tutorial, the candy shop, pet shop or level road.
    if (overlay == nullptr || screenName == currentAdditionalScreenName ||
        (refusedInTutorial && !IsTutorialCompleted())) {
        return;
    }
    Sounds().PopUpOpened();
    SetActiveIfAny(customizationScreen, false);
    // If another overlay is open it is the current screen, so this closes it and the new one takes
    // its place.
    SetActiveIfAny(currentActiveScreen, false);
    DisableMetersAndPombleShop();
    DisableSecondaryUIStuff();
    if (screenName == CandyShopScreenName) {
        SetActiveIfAny(outOfCandyPopUp, false);
    }
    SetActiveIfAny(overlay, true);
    if (screenName == LevelScreenName && levelUIManager != nullptr) {
        levelUIManager->InitialseLeveLScreen();
    }
    // ClosePopUpUI hides whatever this points at, so it must name the overlay and no longer the
    // panel beneath.
    currentActiveScreen = overlay;
    currentAdditionalScreenName = screenName;
    // All four shop names open the same screen and differ only in the page. The pet shop, for
    // example, gives page 1, which the routine turns to at the end of the frame.
    if (const int page = ShopPageOf(screenName); page >= 0) {
        switchToShopPage = page;
        StartRoutine(TurnShopPageAtEndOfFrame());
    }
}

// Null means either a name that is no overlay or a screen that has not been assigned;
// SwitchAdditionalScreen treats both as a refusal.
engine::GameObject* UIManager::OverlayFor(const std::string& screenName) const {
    if (screenName == SettingsScreenName) {
        return settingsScreen;
    }
    if (screenName == FoodShopScreenName) {
        return foodShopScreen;
    }
    if (screenName == LevelScreenName) {
        return levelScreen;
    }
    if (screenName == PlayPombleMiniGameScreen) {
        return playPombleMinigameScreen;
    }
    if (screenName == PlayBestieMiniGameScreen) {
        return playBestieMinigameScreen;
    }
    if (ShopPageOf(screenName) >= 0) {
        return pombleShopScreen;
    }
    return nullptr;
}

bool UIManager::GetIsFoodShopScreenActive() const {
    return foodShopScreen != nullptr && foodShopScreen->IsActiveSelf();
}

void UIManager::ShowKitchenButtons(bool shown) {
    for (engine::GameObject* kitchen : {platesText, feedButtons, foodShopButton}) {
        SetActiveIfAny(kitchen, shown);
    }
}

std::vector<std::string> UIManager::GetOpenPopUpNames() const {
    std::vector<std::string> open;
    for (const engine::GameObject* popUp : popUps) {
        // Tests the whole hierarchy, so a pop-up that is switched on under a hidden parent does
        // not count as open.
        if (popUp != nullptr && popUp->IsActiveInHierarchy()) {
            open.push_back(popUp->GetName());
        }
    }
    return open;
}

// Closes the current overlay without being told which one, by hiding currentActiveScreen. After
// the tutorial it then rebuilds the room's controls from currentMainScreenName.
void UIManager::ClosePopUpUI(bool playSound) {
    if (playSound) {
        Sounds().PopUpClosed();
    }
    SetActiveIfAny(currentActiveScreen, false);
    if (!IsTutorialCompleted()) {
        // The tutorial leads the way from here; the overlay is closed all the same.
        currentAdditionalScreenName.clear();
        AdvanceTutorial();
        return;
    }
    EnableMetersAndPombleShop();
    EnableSecondaryUIStuff();
    currentActiveScreen = meterPanel;
    SetActiveIfAny(currentActiveScreen, true);
    // Over the wardrobe, currentActiveScreen now points at the meter panel while the wardrobe is
    // shown beside it. That is why the wardrobe is also hidden by name when an overlay opens or
    // the room changes.
    if (currentMainScreenName == CustomizationScreen) {
        DisableMetersAndPombleShop();
        SetActiveIfAny(customizationScreen, true);
    }
    currentAdditionalScreenName.clear();
}

// Hides the controls of all rooms at once, along with the wardrobe and the shop dropdown. Callers
// follow it with EnableSecondaryUIStuff when a room is to be shown again.
void UIManager::DisableSecondaryUIStuff() {
    for (engine::GameObject* object :
         {customizationScreen, ARButton, discoButton, selfieButton, lampButton, zzz, happyMeterGlow,
          bestieMeterGlow, hungerMeterGlow, sleepMeterGlow, sleepAdButton, sleepCandyButton,
          playMinigameButton, playBestieMinigameButton, faderShopDropdown, dailyRewardButton,
          dailyChallengeButton}) {
        SetActiveIfAny(object, false);
    }
    ShowKitchenButtons(false);
}

// Sets each room control on or off from currentMainScreenName alone, so it can be called again at
// any time. In the kitchen, for example, it shows the hunger glow, the feeding buttons and, where
// supported, the AR button. A new room control needs a line here and an entry in
// DisableSecondaryUIStuff.
void UIManager::EnableSecondaryUIStuff() {
    SetActiveIfAny(zzz, currentMainScreenName == SleepScreen && Hub().GetMeterManager().IsSleeping());
    SetActiveIfAny(sleepMeterGlow, currentMainScreenName == SleepScreen);
    SetActiveIfAny(lampButton, currentMainScreenName == SleepScreen);
    SetActiveIfAny(hungerMeterGlow, currentMainScreenName == HungerScreen);
    SetActiveIfAny(discoButton, currentMainScreenName == BestieScreen);
    SetActiveIfAny(selfieButton, currentMainScreenName == BestieScreen && showARButton);
    SetActiveIfAny(ARButton, ShowsARButton());
    SetActiveIfAny(bestieMeterGlow, currentMainScreenName == BestieScreen);
    SetActiveIfAny(happyMeterGlow, currentMainScreenName == HappyScreen);
    SetActiveIfAny(playMinigameButton, currentMainScreenName == HappyScreen);
    SetActiveIfAny(playBestieMinigameButton, currentMainScreenName == BestieScreen);
    ShowKitchenButtons(currentMainScreenName == HungerScreen);
    for (engine::GameObject* button : roomButtons) {
        SetActiveIfAny(button, true);
    }
    // The wardrobe's costume strip takes the corner where the daily buttons sit.
    const bool inWardrobe = currentMainScreenName == CustomizationScreen;
    ShowDailyRewardButton(!inWardrobe);
    SetActiveIfAny(dailyChallengeButton, !inWardrobe && Hub().GetDailyChallengeManager().HasChallenge());
    UpdateSleepAdButton();
}

void UIManager::DisableMetersAndPombleShop() {
    for (engine::GameObject* gauge :
         {happyMeter, bestieMeter, hungerMeter, sleepMeter, gaugesBacking, pombleShopButton}) {
        SetActiveIfAny(gauge, false);
    }
}

void UIManager::EnableMetersAndPombleShop() {
    for (engine::GameObject* gauge :
         {happyMeter, bestieMeter, hungerMeter, sleepMeter, gaugesBacking, pombleShopButton}) {
        SetActiveIfAny(gauge, true);
    }
    // DisableMetersAndPombleShop does not hide these three, so they stay visible in the wardrobe.
    // Their buttons are made pressable again here in case they had been locked.
    for (engine::GameObject* counter : {candyContainerButton, iceCreamContainerButton, levelScreenButton}) {
        SetActiveIfAny(counter, true);
        if (auto* button = counter != nullptr ? counter->GetComponent<engine::Button>() : nullptr) {
            button->SetInteractable(true);
        }
    }
}

void UIManager::DisableMainUI() {
    DisableMetersAndPombleShop();
    SetActiveIfAny(topPanel, false);
}

void UIManager::DisableAllUI() {
    DisableMainUI();
    DisableSecondaryUIStuff();
}

// Spawns a pet at the current room's spot, replacing the one there. If nothing could be
// instantiated, both pet fields end up null and the result is null.
engine::GameObject* UIManager::InstantiatePomble(int pombleID, bool isLootBox) {
    engine::SceneManager& scenes = App().GetSceneManager();
    // One pet in the home: the tutorial's box lets its pet out while the first one still hides.
    if (pomble != nullptr) {
        scenes.Destroy(*pomble);
    }
    pomble = scenes.Instantiate(Hub().GetPombleManager().GetPombleTemplate(pombleID));
    if (pomble == nullptr) {
        pombleWibbet = nullptr;
        return nullptr;
    }
    pombleWibbet = pomble->GetComponent<PombleWibbet>();
    MovePombleToSpot(currentPomblePosition);
    PombleWibbet* pet = GetPombleWibbet();
    // The component is used unchecked, so every pet template must carry a PombleWibbet.
    pet->SetUiManager(this);
    // Undoes what NewPombleLootBox did: the meter panel and top panel hidden for the box come back
    // with the pet.
    if (isLootBox) {
        pet->SetState(PombleState::Happy, false, false);
        SetActiveIfAny(meterPanel, true);
        SetActiveIfAny(topPanel, true);
    }
    UpdatePombleShopButton();
    return pomble;
}

engine::GameObject* UIManager::SwapPomble(int pombleID, bool addCostume) {
    if (pomble != nullptr) {
        App().GetSceneManager().Destroy(*pomble);
        // Cleared so that InstantiatePomble does not destroy the same pet a second time.
        pomble = nullptr;
    }
    InstantiatePomble(pombleID, false);
    // Despite its name, the flag also decides whether the living room music starts. Without it the
    // new pet appears undressed and the current track plays on.
    if (addCostume) {
        if (PombleWibbet* pet = GetPombleWibbet()) {
            pet->SetCostume(App().GetStore().GetInt(Constants::EQUIPPED_COSTUME));
        }
        Sounds().PlayLivingRoomMusic();
    }
    MovePombleToSpot(currentPomblePosition);
    if (bestie != nullptr) {
        bestie->GetComponent<Bestie>()->ReturnToIdle();
    }
    UpdatePombleShopButton();
    return pomble;
}

void UIManager::InstantiateBestie() {
    InstantiateBestie(Hub().GetBestieManager().GetEquippedBestie());
}

// Does not remove a bestie that is already out; SwapBestie destroys the old one before calling
// this. The template must carry a Bestie component.
void UIManager::InstantiateBestie(int bestieID) {
    bestie = App().GetSceneManager().Instantiate(Hub().GetBestieManager().GetBestieTemplate(bestieID));
    if (bestie != nullptr) {
        bestie->GetComponent<Bestie>()->SetUiManager(this);
    }
}

void UIManager::SwapBestie(int bestieID) {
    if (bestie != nullptr) {
        App().GetSceneManager().Destroy(*bestie);
    }
    InstantiateBestie(bestieID);
    SnapPombleToDefault();
    Sounds().PlayLivingRoomMusic();
}

// Ends a running dance for both pet and bestie, because the music for the newly equipped dance is
// chosen only when Dance is next called.
void UIManager::OnSwapDance() {
    Sounds().PlayLivingRoomMusic();
    SnapPombleToDefault();
    if (bestie != nullptr) {
        bestie->GetComponent<Bestie>()->ReturnToIdle();
    }
}

void UIManager::Dance() {
    const MeterManager& meters = Hub().GetMeterManager();
    // Tiredness is tested before hunger, so a pet that is both tired and hungry brings up only the
    // tired pop-up.
    if (meters.GetSleepPercentage() < DanceThreshold) {
        SetActiveIfAny(pombleCantDanceTiredPopUp, true);
        return;
    }
    if (meters.GetHungerPercentage() < DanceThreshold) {
        SetActiveIfAny(pombleCantDanceHungryPopUp, true);
        return;
    }
    Sounds().PlayDanceMusic(Hub().GetDanceManager().GetEquippedDance());
    if (PombleWibbet* pet = GetPombleWibbet()) {
        // Nothing here waits for the dance to end; Update notices it through the pet's flag and
        // calls FinishDance.
        pet->SetState(PombleState::Dance1, false, false);
    }
    if (bestie != nullptr) {
        bestie->GetComponent<Bestie>()->Dance();
    }
    App().GetLog().Write("Start Dance");
}

void UIManager::DisplayWakeUpPopUp(const std::string& destination) {
    // Only remembered here. The move happens in WakeUpAndSwitchMainScreen, once the player agrees
    // to wake the pet.
    wakeUpPopUpDestination = destination;
    Sounds().PopUpOpened();
    SetActiveIfAny(wakeUpPopUp, true);
}

void UIManager::ExitWakeUpPopUp() {
    Sounds().PopUpClosed();
    SetActiveIfAny(wakeUpPopUp, false);
}

void UIManager::WakeUpAndSwitchMainScreen() {
    SetActiveIfAny(wakeUpPopUp, false);
    // For another room SwitchMainScreen does the waking and picks the music itself.
    if (wakeUpPopUpDestination != currentMainScreenName) {
        SwitchMainScreen(wakeUpPopUpDestination);
        return;
    }
    // Staying in the bedroom the switch would do nothing, so the pet is woken here.
    Sounds().PlayLivingRoomMusic();
    WakePomble();
}

// Fills and shows one bubble by type; an unknown type does nothing. Other bubbles are left as they
// are, so DeactivateSpeechBubble has to be called to clear them.
void UIManager::ActivateSpeechBubble(const std::string& bubbleType, const std::string& text,
                                     bool forceCenter) {
    const auto show = [&](engine::GameObject* bubble, engine::Text* label, bool align) {
        SetActiveIfAny(bubble, true);
        if (label == nullptr) {
            return;
        }
        // The text goes in before the lines are counted, since the alignment depends on the new
        // text: one line is centred, two or more are set to the left.
        label->SetText(text);
        if (align) {
            const bool centred = forceCenter || label->GetLineCount() == 1;
            label->SetAlignment(centred ? engine::Alignment::MiddleCenter : engine::Alignment::MiddleLeft);
        }
    };
    if (bubbleType == "Large") {
        show(largeBubble, largeBubbleText, true);
    } else if (bubbleType == "Medium") {
        show(mediumBubble, mediumBubbleText, false);
    } else if (bubbleType == "Small") {
        // The lambda captures forceCenter by reference, so this change reaches it: a small bubble
        // is centred only when its text fits on one line.
        forceCenter = false;
        show(smallBubble, smallBubbleText, true);
    }
}

void UIManager::DeactivateSpeechBubble() {
    for (engine::GameObject* bubble : {largeBubble, mediumBubble, smallBubble}) {
        SetActiveIfAny(bubble, false);
    }
}

// Gates and currency prompts

namespace {

constexpr std::array<std::string_view, 3> BestieMinigames{"scn_minigame_taco-toss", "scn_minigame_match3",
                                                          "scn_minigame_piano"};
constexpr int AdEnergy = 50;

} // namespace

bool UIManager::IsBestieMinigame(std::string_view sceneName) {
    return std::find(BestieMinigames.begin(), BestieMinigames.end(), sceneName) != BestieMinigames.end();
}

// Each kind of scene has its own gate. Bestie games look at the pet's happiness, AR and selfie at
// no meter, and the remaining games at the pet's sleep. Both meter tests are strict, so a value
// exactly at the threshold is refused.
void UIManager::StartMinigame(const std::string& minigameSceneName) {
    Sounds().ButtonClicked();
    const MeterManager& meters = Hub().GetMeterManager();
    if (IsBestieMinigame(minigameSceneName)) {
        // The bestie plays when the pet is happy, whatever the bestie's own mood.
        if (meters.GetPombleHappinessPercentage() > MinigameEnergyThreshold) {
            LoadMinigame(minigameSceneName);
        } else {
            SetActiveIfAny(bestieCantPlayPopUp, true);
        }
    } else if (minigameSceneName == SceneNames::ARPomble) {
        StartARMode();
    } else if (minigameSceneName == SceneNames::Selfie) {
        Sounds().StopMusic();
        App().GetSceneManager().LoadScene(minigameSceneName);
    } else if (meters.GetSleepPercentage() > MinigameEnergyThreshold) {
        // A pet too tired to play is offered an ad when one is loaded and the day's count is not
        // used up; otherwise the candy pop-up appears.
        LoadMinigame(minigameSceneName);
    } else if (Hub().GetAdManager().IsAdLoaded() && CanShowSleepAd()) {
        ShowPombleCantPlayPopUp(true);
    } else {
        SetActiveIfAny(pombleCantPlayPopUpCandy, true);
    }
}

// The music changes only for a scene that is there to load.
void UIManager::LoadMinigame(const std::string& sceneName) {
    engine::SceneManager& scenes = App().GetSceneManager();
    scenes.LoadScene(sceneName);
    if (scenes.HasScene(sceneName)) {
        Sounds().PlayMinigameMusic();
    }
}

void UIManager::StartARMode() {
    Sounds().StopMusic();
    Hub().GetAnalyticsManager().ReportARStarted();
    if (continueToAR) {
        App().GetSceneManager().LoadScene(SceneNames::ARPombleAndroid);
    } else {
        UpdateARButton();
    }
}

void UIManager::UpdateARButton() {
    App().GetLog().Write("[ARCore] UpdateARButton");
    SetActiveIfAny(ARButton, ShowsARButton());
}

bool UIManager::ShowsARButton() const {
    // An empty name means no room has been entered yet and counts as offering AR. The bestie's
    // room and the wardrobe do not.
    const bool roomOffersAR = currentMainScreenName.empty() || currentMainScreenName == SleepScreen ||
                              currentMainScreenName == HungerScreen || currentMainScreenName == HappyScreen;
    return showARButton && IsTutorialCompleted() && roomOffersAR;
}

bool UIManager::CanShowSleepAd() const {
    return App().GetStore().GetInt(Constants::AD_SLEEPCOUNTER) < SleepAdsPerDay;
}

// Exactly one of the two energy buttons shows in the bedroom. Elsewhere the early return leaves
// both as DisableSecondaryUIStuff set them, hidden.
void UIManager::UpdateSleepAdButton() {
    if (currentMainScreenName != SleepScreen) {
        return;
    }
    const bool offerAd = Hub().GetAdManager().IsAdLoaded() && CanShowSleepAd();
    SetActiveIfAny(sleepAdButton, offerAd);
    SetActiveIfAny(sleepCandyButton, !offerAd);
}

void UIManager::AdCompleted() {
    Hub().GetMeterManager().IncreaseSleep(AdEnergy);
}

void UIManager::PayWithGemsToGetEnergy() {
    if (!Hub().PayCandyForEnergy()) {
        ShowOutOfCandyPopUp(true);
    }
}

void UIManager::ShowPombleCantPlayPopUp(bool show) {
    SetActiveIfAny(pombleCantPlayPopUp, show);
}

void UIManager::ShowWatchAdForSleepPopUp(bool show) {
    SetActiveIfAny(watchAdForSleepPopup, show);
}

void UIManager::ShowPayForSleepPopUp(bool show) {
    SetActiveIfAny(payForSleepPopUp, show);
}

void UIManager::ShowOutOfCandyPopUp(bool show) {
    App().GetLog().Write("ShowOutOfCandyPopUp");
    SetActiveIfAny(outOfCandyPopUp, show);
}

// One candy buys CANDY_TO_ICECREAM_RATE cones, rounded up in the game's favour.
void UIManager::ShowOutOfConesPopUp(bool show, int price, OutOfConesRequester* requester) {
    App().GetLog().Write("ShowOutOfConesPopUp 2");
    // Requester and price are kept because the answer comes later, through
    // OutOfConesButPayWithCandyPressed.
    outOfConesRef = requester;
    conesPrice = price;
    const engine::Store& store = App().GetStore();
    const int cones = store.GetInt(Constants::ICECREAM);
    const int candy = store.GetInt(Constants::CANDY);
    // Dividing as double keeps the fraction for ceil. At a rate of 100, for instance, a price of
    // 250 with 100 cones in hand lacks 150, which is 1.5 candies and so costs 2.
    amountOfCandiesToUse =
        static_cast<int>(std::ceil(static_cast<double>(conesPrice - cones) / CANDY_TO_ICECREAM_RATE));
    // Paying with candy is offered only if there is someone to complete the purchase, something is
    // lacking, and the player holds enough candy to cover it.
    if (requester != nullptr && amountOfCandiesToUse > 0 && candy >= amountOfCandiesToUse) {
        ShowOutOfConesPayWithCandyPopUp(amountOfCandiesToUse, conesPrice - cones);
        return;
    }
    if (OutOfCurrencyPopUp* popUp = outOfConesPopUp) {
        popUp->GetGameObject().SetActive(show);
        popUp->SetupCandyRequired(amountOfCandiesToUse);
    }
    amountOfCandiesToUse = 0;
}

void UIManager::ShowOutOfConesPayWithCandyPopUp(int candyAmount, int missingCones) {
    if (OutOfCurrencyPopUp* popUp = outOfConesPayWithCandyPopUp) {
        popUp->GetGameObject().SetActive(true);
        popUp->SetupPayWithCandyInsteadPopUp(candyAmount, missingCones);
    }
}

// The converted candy pays the whole price: cones left over from rounding up are not kept.
void UIManager::OutOfConesButPayWithCandyPressed() {
    engine::Store& store = App().GetStore();
    OutOfConesRequester* requester = outOfConesRef;
    if (requester != nullptr && store.GetInt(Constants::CANDY) > 0) {
        // For a price of 250 with 100 cones in hand and 2 candies at a rate of 100, the cones drop
        // to 0 and the candy by 2; the 50 cones over are lost.
        store.SetInt(Constants::ICECREAM, 0);
        store.SetInt(Constants::CANDY, store.GetInt(Constants::CANDY) - amountOfCandiesToUse);
        // Both balances are written first, so the requester already sees the reduced amounts when
        // it completes the purchase.
        requester->CompletePurchasePaidWithCandy();
    }
    if (OutOfCurrencyPopUp* popUp = outOfConesPayWithCandyPopUp) {
        popUp->GetGameObject().SetActive(false);
    }
    CloseShopItemPopUp();
}

void UIManager::ExitBestieCantPlayPopUp() {
    Sounds().PopUpClosed();
    SetActiveIfAny(bestieCantPlayPopUp, false);
}

void UIManager::ShowVideoForGiftPopUp(bool show) {
    SetActiveIfAny(watchAdAndGetGiftPopUp, show);
}

void UIManager::OnGiftGiven() {
    SetActiveIfAny(onGiftGivenPopUp, true);
    engine::Store& store = App().GetStore();
    // The candy is added only where a balance has been stored before; no new entry is created.
    if (store.HasKey(Constants::CANDY)) {
        store.SetInt(Constants::CANDY, store.GetInt(Constants::CANDY) + 1);
    }
}

void UIManager::ExitOnGiftGivenPopUp() {
    SetActiveIfAny(onGiftGivenPopUp, false);
    Sounds().PopUpClosed();
}

// Shops

namespace {

// A shop's position here is its page number, 0 to 3, so the order must match the pages in the
// pager.
constexpr std::array<const char*, 4> ShopPages{
    UIManager::CandyShopScreenName, UIManager::PombleShopScreenName, UIManager::BestieShopScreenName,
    UIManager::DanceShopScreenName};

} // namespace

// Returns -1 for a name that is no shop; other methods use this as the test for whether a shop is
// meant.
int UIManager::ShopPageOf(std::string_view screenName) {
    const auto found = std::find(ShopPages.begin(), ShopPages.end(), screenName);
    return found != ShopPages.end() ? static_cast<int>(found - ShopPages.begin()) : -1;
}

NewPombleShopUI* UIManager::GetPombleShopUI() const {
    return pombleShopUI;
}

// The shop screen is shown first; its pager turns once the frame is done.
engine::Routine UIManager::TurnShopPageAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    // Two requests in one frame start two routines. The first turns to the page asked for last and
    // resets the field, and the second then finds -1 and does nothing.
    if (switchToShopPage >= 0) {
        GoToShopPage(switchToShopPage);
        switchToShopPage = -1;
    }
}

void UIManager::GoToShopPage(int pageNumber) {
    if (shopPager != nullptr) {
        shopPager->GoToPage(pageNumber, true);
    }
}

// A swipe turns the page the home names as its open overlay.
void UIManager::OnShopPageChanged(int pageNumber) {
    // Open the candy shop and swipe to page 2, and the overlay is named the bestie shop: a button
    // for candy then works again, while one for besties is ignored. With no shop open, page
    // changes are not recorded.
    if (ShopPageOf(currentAdditionalScreenName) >= 0 && pageNumber >= 0 &&
        pageNumber < static_cast<int>(ShopPages.size())) {
        currentAdditionalScreenName = ShopPages[static_cast<std::size_t>(pageNumber)];
    }
}

void UIManager::CloseShopItemPopUp() {
    NewPombleShopUI* shop = GetPombleShopUI();
    if (shop != nullptr && shop->IsItemSelectionPopupOpen()) {
        shop->CloseItemSelectionPopup();
    }
}

// Toggles the dropdown. makeSFX silences only the closing; opening it plays the click either way.
void UIManager::ShopDropdownButtonPressed(bool makeSFX) {
    const bool open = faderShopDropdown != nullptr && faderShopDropdown->IsActiveSelf();
    if (open && makeSFX) {
        Sounds().PopUpClosed();
    } else if (!open) {
        Sounds().ButtonClicked();
    }
    SetActiveIfAny(faderShopDropdown, !open);
}

void UIManager::SwitchToPombleShopItem(int) {
    SwitchAdditionalScreen(PombleShopScreenName);
}

void UIManager::SwitchToBestieShopItem(int) {
    SwitchAdditionalScreen(BestieShopScreenName);
}

void UIManager::SwicthToDanceShop() {
    SwitchAdditionalScreen(DanceShopScreenName);
}

// Puts a closed box in the pet's place. The old pet is removed and both its fields are cleared
// first, so the room switch finds no pet to act on.
void UIManager::NewPombleLootBox(int id) {
    if (pomble != nullptr) {
        App().GetSceneManager().Destroy(*pomble);
        pomble = nullptr;
        pombleWibbet = nullptr;
    }
    SwitchMainScreen(HappyScreen);
    engine::GameObject* box = App().GetSceneManager().Instantiate(lootBox);
    if (LootBox* reveal = box != nullptr ? box->GetComponent<LootBox>() : nullptr) {
        reveal->SetPombleID(id);
        // Placed after the switch, when currentPomblePosition already stands for the room the box
        // will appear in.
        MoveToSpot(*box, currentPomblePosition);
    }
    // Must follow SwitchMainScreen, which turns the meter panel on. InstantiatePomble brings both
    // panels back when called for a loot box.
    SetActiveIfAny(meterPanel, false);
    SetActiveIfAny(topPanel, false);
}

void UIManager::ClosePombleTipScreen() {
    SetActiveIfAny(pombleTipScreen, false);
    SwitchAdditionalScreen(PombleShopScreenName);
}

// The icon follows the pet recorded as equipped, not the one standing in the room, so the choice
// must be recorded before this is called.
void UIManager::UpdatePombleShopButton() {
    if (pombleShopIcon != nullptr) {
        pombleShopIcon->sprite = PombleManager::GetPombleSprite(Hub().GetPombleManager().GetEquippedPomble());
    }
}

// Enters the wardrobe at one costume. It does not go through SwitchMainScreen, which would return
// at once if the wardrobe were already the named room.
void UIManager::SwitchToCustomizationShopItem(int costumeID) {
    if (PombleWibbet* pet = GetPombleWibbet()) {
        pet->SetInvisible(false);
    }
    DisableSecondaryUIStuff();
    ShowRoom(CustomizationScreen, 4);
    WakePomble();
    SetActiveIfAny(currentActiveScreen, false);
    SetActiveIfAny(customizationScreen, true);
    currentActiveScreen = customizationScreen;
    SetCurrentMainScreenName(CustomizationScreen);
    // Comes last, when the wardrobe is already active and named as the current screen.
    if (CustomizationUIManager* wardrobe = customizationUIManager) {
        wardrobe->GoToSpecificCostume(costumeID);
    }
}

// Past level 2, one start in two may point the player to a collection not yet complete, each
// tip once a run.
void UIManager::ShowCollectionTip() {
    const LevelManager& levels = Hub().GetLevelManager();
    engine::Random& random = App().GetRandom();
    // A waiting level-up suppresses the tip, so that the two do not open over each other.
    if (levels.GetCurrentPlayerLevel() <= 2 || levels.updateLevel || random.Range(0, 4) < 2) {
        return;
    }
    engine::Log& log = App().GetLog();
    // A draw of 0 shows nothing. If the tip drawn was already shown or its collection is complete,
    // no other is tried in its place.
    const int tip = random.Range(0, 4);
    if (tip == 1 && !AppManager::hasShownPombleTipScreen &&
        !Hub().GetPombleManager().CheckIfAllPomblesAreOwned()) {
        log.Write("Show PombleTipScreen");
        // The flag is a static of AppManager, so it outlasts this component and holds when the
        // home is loaded again after a minigame.
        AppManager::hasShownPombleTipScreen = true;
        SetActiveIfAny(pombleTipScreen, true);
    } else if (tip == 2 && !AppManager::hasShownCostumeTipScreen &&
               !Hub().GetCostumeManager().CheckIfAllCostumesAreOwned()) {
        log.Write("Show CostumeTipScreen");
        AppManager::hasShownCostumeTipScreen = true;
        SetActiveIfAny(costumeTipScreen, true);
    } else if (tip == 3 && !AppManager::hasShownDanceTipScreen &&
               !Hub().GetDanceManager().CheckIfAllDancesAreOwned()) {
        log.Write("Show DanceTipScreen");
        AppManager::hasShownDanceTipScreen = true;
        SetActiveIfAny(danceTipScreen, true);
    }
}

} // namespace game
