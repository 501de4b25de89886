/*
 * Connects the elements of the home's screen to the UI manager and to the components that react to
 * them. BindHomeUi runs one step per area; a step finds elements by name, stores them in the
 * manager's fields and registers click handlers that call back into the manager or a popup's
 * component. Handlers keep plain pointers or references, so the manager and those components must
 * live as long as the buttons can be pressed. Some steps read what an earlier one stored, so their
 * order matters. Optional parts are checked for null and skipped when the screen lacks them.
 */
#include "game/Scenes/HomeUi.h"

#include <array>
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/Scenes/BedtimeBuilder.h"
#include "game/Scenes/DailyEventsUi.h"
#include "game/Scenes/GaugesRowBuilder.h"
#include "game/Scenes/HomeLayout.h"
#include "game/Scenes/HomeOffersUi.h"
#include "game/Scenes/LevelScreenBuilder.h"
#include "game/Scenes/LevelWheelBuilder.h"
#include "game/Scenes/MinigameListsUi.h"
#include "game/Scenes/RatingUi.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scenes/SettingsScreenTemplate.h"
#include "game/UI/AgePopUp.h"
#include "game/UI/GdprPopUp.h"
#include "game/Scenes/ShopUi.h"
#include "game/Scenes/WardrobeUi.h"
#include "game/UI/PombleCantDanceHungry.h"
#include "game/UI/PombleCantDanceTired.h"
#include "game/UI/SleepMeter.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

struct RoomButton {
    const char* name;
    const char* room;
};

// Pairs the name of a button in the screen file with the main screen it opens. The row order is
// also the order in which the buttons enter ui.roomButtons.
constexpr std::array<RoomButton, 5> RoomButtons{{
    {"SleepScreenButton", UIManager::SleepScreen},
    {"HungerScreenButton", UIManager::HungerScreen},
    {"BestieScreenButton", UIManager::BestieScreen},
    {"HappyScreenButton", UIManager::HappyScreen},
    {"CustomizationScreenButton", UIManager::CustomizationScreen},
}};

void BindTopPanel(const engine::ScreenBinding& screen, UIManager& ui) {
    ui.topPanel = screen.Find("topPanel");
    ui.candyContainerButton = screen.Find("CandyContainer");
    ui.iceCreamContainerButton = screen.Find("IceCreamContainer");
    ui.candyLabel = screen.Get<engine::Text>("candyLabel");
    ui.iceCreamLabel = screen.Get<engine::Text>("iceCreamLabel");
    ui.levelScreenButton = screen.Find("levelScreenButton");
    // The returned pieces are not needed here, because the wheel's component is attached to the
    // ring itself and already holds its fill and label.
    BindLevelWheel(screen);
}

void BindGauges(const engine::ScreenBinding& screen, UIManager& ui) {
    const GaugesRow gauges = BindGaugesRow(screen, &ui);
    ui.sleepMeter = gauges.sleepMeter;
    ui.hungerMeter = gauges.hungerMeter;
    ui.bestieMeter = gauges.bestieMeter;
    ui.happyMeter = gauges.happyMeter;
    ui.sleepMeterGlow = gauges.sleepMeterGlow;
    ui.hungerMeterGlow = gauges.hungerMeterGlow;
    ui.bestieMeterGlow = gauges.bestieMeterGlow;
    ui.happyMeterGlow = gauges.happyMeterGlow;
    ui.gaugesBacking = screen.Find("GaugesBacking");
}

void BindBedroomSleep(engine::SceneManager& scenes, const engine::ScreenBinding& screen,
                      engine::Transform& bedroom, UIManager& ui) {
    SleepMeter* sleepMeter = ui.GetSleepMeter();
    // The bedtime pieces are built around the meter, so without one nothing is built, and the lamp
    // button and zzz fields keep the values they had.
    if (sleepMeter == nullptr) {
        return;
    }
    const BedtimePieces pieces =
        BuildBedtime(scenes, BedtimePlaces{HomeLayout::Bedroom, &bedroom}, screen, *sleepMeter, &ui);
    ui.lampButton = pieces.lampButton;
    ui.zzz = pieces.zzz;
}

void BindRoomButtons(const engine::ScreenBinding& screen, UIManager& ui) {
    UIManager* home = &ui;
    for (const RoomButton& room : RoomButtons) {
        // Copied into a string that the handler captures by value, so each button keeps its own
        // destination after the loop has moved on.
        const std::string destination = room.room;
        // Leaving the bedroom asks first while the pet sleeps.
        screen.OnClick(room.name, [home, destination] {
            // The meter and the current screen are read at the time of the click, not when
            // binding. Pressing HungerScreenButton on the sleep screen passes HungerScreen to
            // CheckIfSleeping; pressing it on the bestie screen, or with no meter, switches at
            // once.
            SleepMeter* sleep = home->GetSleepMeter();
            if (home->GetCurrentMainScreenName() == UIManager::SleepScreen && sleep != nullptr) {
                sleep->CheckIfSleeping(destination);
            } else {
                home->SwitchMainScreen(destination);
            }
        });
        // A button missing from the screen is left out instead of stored as null, so later ones
        // move up: without SleepScreenButton, HungerScreenButton would be the first one added. Do
        // not treat a position in this list as a fixed room.
        if (engine::GameObject* button = screen.Find(room.name)) {
            ui.roomButtons.push_back(button);
        }
    }
    ui.customizationButton = screen.Find("CustomizationScreenButton");
    ui.discoButton = screen.Find("discoButton");
    screen.OnClick("discoButton", [home] {
        home->Dance();
        home->AdvanceTutorial();
    });
    screen.OnClick("discoButton", [home] { home->Dance(); });
    ui.selfieButton = screen.Find("selfieButton");
    screen.OnClick("selfieButton", [home] { home->StartMinigame(SceneNames::Selfie); });
    ui.ARButton = screen.Find("ARButton");
    screen.OnClick("ARButton", [home] { home->StartMinigame(SceneNames::ARPomble); });
}

// A popup with a question and two buttons, its yes and no handed to the popup's own component.
template <class PopUp>
engine::GameObject* BindTwoChoicePopUp(const engine::ScreenBinding& screen, const std::string& name,
                                       void (PopUp::*onYes)(), void (PopUp::*onNo)()) {
    // The popup's name is also the prefix of its buttons: pombleCantDanceTiredPopUp needs
    // pombleCantDanceTiredPopUpYes and pombleCantDanceTiredPopUpNo. A missing root gives null, and
    // neither button is bound.
    engine::GameObject* root = screen.Find(name);
    if (root == nullptr) {
        return nullptr;
    }
    // PopUp is deduced from the two method pointers, so both must belong to the same class, and
    // that class is the component added here. The handlers refer to this instance, which the
    // popup's object owns.
    PopUp& popUp = root->AddComponent<PopUp>();
    screen.OnClick(name + "Yes", [&popUp, onYes] { (popUp.*onYes)(); });
    screen.OnClick(name + "No", [&popUp, onNo] { (popUp.*onNo)(); });
    return root;
}

void BindPopUps(const engine::ScreenBinding& screen, UIManager& ui) {
    UIManager* home = &ui;
    ui.wakeUpPopUp = screen.Find("wakeUpPopUp");
    screen.OnClick("wakeUpPopUpYes", [home] { home->WakeUpAndSwitchMainScreen(); });
    screen.OnClick("wakeUpPopUpNo", [home] { home->ExitWakeUpPopUp(); });
    ui.pombleCantDanceTiredPopUp =
        BindTwoChoicePopUp(screen, "pombleCantDanceTiredPopUp", &PombleCantDanceTired::OnGoToBedroom,
                           &PombleCantDanceTired::OnClose);
    ui.pombleCantDanceHungryPopUp =
        BindTwoChoicePopUp(screen, "pombleCantDanceHungryPopUp", &PombleCantDanceHungry::OnGoToKitchen,
                           &PombleCantDanceHungry::OnClose);
    // A popup that was not found stays null in its own field but is kept out of the shared list,
    // so this loop adds no null entries to it.
    for (engine::GameObject* popUp :
         {ui.wakeUpPopUp, ui.pombleCantDanceTiredPopUp, ui.pombleCantDanceHungryPopUp}) {
        if (popUp != nullptr) {
            ui.popUps.push_back(popUp);
        }
    }
}

void BindSpeechBubbles(const engine::ScreenBinding& screen, UIManager& ui) {
    ui.largeBubble = screen.Find("largeBubble");
    ui.mediumBubble = screen.Find("mediumBubble");
    ui.smallBubble = screen.Find("smallBubble");
    ui.largeBubbleText = screen.Get<engine::Text>("largeBubbleText");
    ui.mediumBubbleText = screen.Get<engine::Text>("mediumBubbleText");
    ui.smallBubbleText = screen.Get<engine::Text>("smallBubbleText");
}

void BindSettings(const engine::ScreenBinding& screen, UIManager& ui) {
    UIManager* home = &ui;
    ui.settingsButton = screen.Find("SettingsButton");
    screen.OnClick("SettingsButton", [home] { home->SwitchAdditionalScreen(UIManager::SettingsScreenName); });
    ui.settingsScreen = screen.Find(SettingsScreenTemplate::Name);
    // The settings screen has its own binding code, which needs a real object, so it is called
    // only when the screen was found.
    if (ui.settingsScreen != nullptr) {
        SettingsScreenTemplate::Bind(*ui.settingsScreen);
    }
}

// The first run's questions; neither takes the back button.
void BindOnboarding(const engine::ScreenBinding& screen, UIManager& ui) {
    // The component is added only when its popup exists, and the root is then stored twice: in its
    // own field for direct access and in the shared popup list.
    if (engine::GameObject* root = screen.Find("gdprPopUp")) {
        GdprPopUp& consent = root->AddComponent<GdprPopUp>();
        screen.OnClick("gdprPopUpYes", [&consent] { consent.YesButtonPressed(); });
        screen.OnClick("gdprPopUpNo", [&consent] { consent.NoButtonPressed(); });
        ui.gdprPopUp = root;
        ui.popUps.push_back(root);
    }
    if (engine::GameObject* root = screen.Find("agePopUp")) {
        AgePopUp& age = root->AddComponent<AgePopUp>();
        // Handed over before the OK handler is registered, so the component already has its
        // dropdown when the first press arrives. It is null if the screen has no such element.
        age.dropdown = screen.Get<engine::Dropdown>("agePopUpDropdown");
        screen.OnClick("agePopUpOk", [&age] { age.OkButtonPressed(); });
        ui.agePopUp = root;
        ui.popUps.push_back(root);
    }
}

} // namespace

void BindHomeUi(engine::SceneManager& scenes, const engine::ScreenBinding& screen, engine::Transform& bedroom,
                UIManager& ui) {
    ui.meterPanel = screen.Find("meterPanel");
    // The gauges come before the bedroom's sleep pieces, because that step asks the manager for
    // its sleep meter and gives up without one.
    BindGauges(screen, ui);
    BindBedroomSleep(scenes, screen, bedroom, ui);
    BindTopPanel(screen, ui);
    BindRoomButtons(screen, ui);
    BindSpeechBubbles(screen, ui);
    // Must run before BindLevelScreen, which copies ui.settingsButton into the level screen's
    // component; in the other order the copy would miss the button found here.
    BindSettings(screen, ui);
    BindPopUps(screen, ui);
    BindHomeOffers(screen, ui);
    BindLevelScreen(screen, ui);
    BindOnboarding(screen, ui);
    BindDailyEvents(screen, ui);
    BindRatingPrompt(screen, ui);
    BindMinigameLists(scenes, screen, ui);
    BindShopUi(screen, ui);
    BindWardrobeUi(screen, ui);
}

} // namespace game
