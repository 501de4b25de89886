#include "game/Scenes/HomeUi.h"

#include <array>
#include <functional>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/Scenes/Anchors.h"
#include "game/Scenes/BedtimeBuilder.h"
#include "game/Scenes/GaugesRowBuilder.h"
#include "game/Scenes/HomeLayout.h"
#include "game/Scenes/LevelWheelBuilder.h"
#include "game/Scenes/Palette.h"
#include "game/Scenes/SettingsScreenTemplate.h"
#include "game/Scenes/UiKit.h"
#include "game/UI/PombleCantDanceHungry.h"
#include "game/UI/PombleCantDanceTired.h"
#include "game/UI/SleepMeter.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

using namespace anchors;

struct RoomButton {
    const char* name;
    const char* room;
    const char* icon;
};

constexpr std::array<RoomButton, 5> RoomButtons{{
    {"SleepScreenButton", UIManager::SleepScreen, "home/ui/room_bedroom"},
    {"HungerScreenButton", UIManager::HungerScreen, "home/ui/room_kitchen"},
    {"BestieScreenButton", UIManager::BestieScreen, "home/ui/room_disco"},
    {"HappyScreenButton", UIManager::HappyScreen, "home/ui/room_playroom"},
    {"CustomizationScreenButton", UIManager::CustomizationScreen, "home/ui/room_wardrobe"},
}};

engine::GameObject& Counter(engine::SceneManager& scenes, engine::Transform& panel, const std::string& name,
                            float x, const std::string& icon, engine::Handle<engine::Text>& label) {
    engine::RectTransform& pill =
        UiKit::Element(scenes, name, panel, TopLeft, TopLeft, {x, -40.0f}, {300.0f, 100.0f});
    UiKit::Picture(pill, "home/ui/counter_pill");
    UiKit::Picture(UiKit::Element(scenes, name + "Icon", pill.GetTransform(), {0.0f, 0.5f}, Centre,
                                  {40.0f, 6.0f}, {110.0f, 110.0f}),
                   icon)
        .raycastTarget = false;
    label = &UiKit::Label(UiKit::Element(scenes, name == "CandyContainer" ? "candyLabel" : "iceCreamLabel",
                                         pill.GetTransform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {100.0f, 6.0f},
                                         {180.0f, 80.0f}),
                          "0", 54, Palette::Plum, engine::Alignment::MiddleCenter, true);
    label->SetAutoSize(true, 30, 54);
    return pill.GetGameObject();
}

void BuildTopPanel(engine::SceneManager& scenes, engine::Transform& canvas, UIManager& ui) {
    engine::RectTransform& panel = engine::UiFactory::CreateUiObject(scenes, "topPanel", &canvas);
    panel.Stretch();
    ui.topPanel = &panel.GetGameObject();
    ui.candyContainerButton =
        &Counter(scenes, panel.GetTransform(), "CandyContainer", 30.0f, "home/ui/icon_candy", ui.candyLabel);
    ui.iceCreamContainerButton = &Counter(scenes, panel.GetTransform(), "IceCreamContainer", 350.0f,
                                          "home/ui/icon_cone", ui.iceCreamLabel);
    engine::RectTransform& level = UiKit::Element(scenes, "levelScreenButton", panel.GetTransform(), TopRight,
                                                  TopRight, {-210.0f, -26.0f}, {170.0f, 170.0f});
    LevelWheel wheel = BuildLevelWheel(scenes, level.GetTransform());
    wheel.element->Stretch();
    ui.levelScreenButton = &level.GetGameObject();
}

void BuildGauges(engine::SceneManager& scenes, engine::Transform& panel, UIManager& ui) {
    engine::RectTransform& row =
        UiKit::Element(scenes, "Gauges", panel, Top, Top, {0.0f, -190.0f}, {1040.0f, 150.0f});
    const GaugesRow gauges = BuildGaugesRow(scenes, row, &ui);
    ui.sleepMeter = gauges.sleepMeter;
    ui.hungerMeter = gauges.hungerMeter;
    ui.bestieMeter = gauges.bestieMeter;
    ui.happyMeter = gauges.happyMeter;
    ui.sleepMeterGlow = gauges.sleepMeterGlow;
    ui.hungerMeterGlow = gauges.hungerMeterGlow;
    ui.bestieMeterGlow = gauges.bestieMeterGlow;
    ui.happyMeterGlow = gauges.happyMeterGlow;
}

// On the canvas itself, not in the meter panel: the panel is hidden and shown with every room and
// overlay change, and the dream bubbles must not be reset by that.
void BuildBedroomSleep(engine::SceneManager& scenes, engine::RectTransform& canvas,
                       engine::Transform& bedroom, UIManager& ui) {
    const BedtimePieces pieces =
        BuildBedtime(scenes, BedtimePlaces{HomeLayout::Bedroom, &bedroom, &canvas}, *ui.GetSleepMeter(), &ui);
    ui.lampButton = pieces.lampButton;
    ui.zzz = pieces.zzz;
}

void BuildRoomButtons(engine::SceneManager& scenes, engine::Transform& panel, UIManager& ui) {
    engine::RectTransform& row =
        UiKit::Element(scenes, "RoomButtons", panel, Bottom, Bottom, {0.0f, 40.0f}, {1040.0f, 190.0f});
    UiKit::Panel(row, "ui/panel").raycastTarget = false;
    auto& layout = row.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = {24.0f, 0.0f};
    layout.childAlignment = engine::Alignment::MiddleCenter;
    for (const RoomButton& room : RoomButtons) {
        engine::RectTransform& element = UiKit::Element(scenes, room.name, row.GetTransform(), Centre, Centre,
                                                        {0.0f, 0.0f}, {170.0f, 170.0f});
        const std::string destination = room.room;
        UIManager* home = &ui;
        // Leaving the bedroom asks first while the pet sleeps.
        UiKit::IconButton(element, room.icon).onClick.AddListener([home, destination] {
            SleepMeter* sleep = home->GetSleepMeter();
            if (home->GetCurrentMainScreenName() == UIManager::SleepScreen && sleep != nullptr) {
                sleep->CheckIfSleeping(destination);
            } else {
                home->SwitchMainScreen(destination);
            }
        });
        ui.roomButtons.push_back(&element.GetGameObject());
        if (destination == UIManager::CustomizationScreen) {
            ui.customizationButton = &element.GetGameObject();
        }
    }
}

void BuildDiscoButton(engine::SceneManager& scenes, engine::Transform& panel, UIManager& ui) {
    engine::RectTransform& element = UiKit::Element(scenes, "discoButton", panel, BottomLeft, BottomLeft,
                                                    {40.0f, 330.0f}, {180.0f, 180.0f});
    UIManager* home = &ui;
    UiKit::IconButton(element, "home/ui/button_dance").onClick.AddListener([home] { home->Dance(); });
    element.GetGameObject().SetActive(false);
    ui.discoButton = &element.GetGameObject();
}

// A hidden popup over a dimmed screen: a question and two buttons.
engine::GameObject& TwoChoicePopUp(engine::SceneManager& scenes, engine::Transform& canvas,
                                   const std::string& name, const std::string& questionId,
                                   const std::string& yesId, const std::string& noId,
                                   std::function<void()> onYes, std::function<void()> onNo) {
    engine::RectTransform& root = engine::UiFactory::CreateUiObject(scenes, name, &canvas);
    root.Stretch();
    root.GetGameObject().AddComponent<engine::Image>().color = Palette::Dim;
    engine::RectTransform& panel = UiKit::Element(scenes, name + "Panel", root.GetTransform(), Centre, Centre,
                                                  {0.0f, 0.0f}, {900.0f, 720.0f});
    UiKit::Panel(panel, "ui/popup_panel");
    engine::Text& question =
        UiKit::LocalisedLabel(UiKit::Element(scenes, name + "Text", panel.GetTransform(), Top, Top,
                                             {0.0f, -90.0f}, {740.0f, 340.0f}),
                              questionId, 56, Palette::Plum, engine::Alignment::MiddleCenter, true);
    question.SetWrap(true);
    question.SetAutoSize(true, 32, 56);
    engine::RectTransform& yes = UiKit::Element(scenes, name + "Yes", panel.GetTransform(), Bottom, Bottom,
                                                {-190.0f, 80.0f}, {340.0f, 140.0f});
    UiKit::TextButton(scenes, yes, "ui/button_mint", yesId).onClick.AddListener(std::move(onYes));
    engine::RectTransform& no = UiKit::Element(scenes, name + "No", panel.GetTransform(), Bottom, Bottom,
                                               {190.0f, 80.0f}, {340.0f, 140.0f});
    engine::Button& noButton = UiKit::TextButton(scenes, no, "ui/button_pink", noId);
    noButton.onClick.AddListener(std::move(onNo));
    noButton.isBackButton = true;
    root.GetGameObject().SetActive(false);
    return root.GetGameObject();
}

void BuildPopUps(engine::SceneManager& scenes, engine::Transform& canvas, UIManager& ui) {
    UIManager* home = &ui;
    ui.wakeUpPopUp = &TwoChoicePopUp(
        scenes, canvas, "wakeUpPopUp", "wake-up-question", "wake-up-yes", "wake-up-no",
        [home] { home->WakeUpAndSwitchMainScreen(); }, [home] { home->ExitWakeUpPopUp(); });
    engine::Handle<engine::GameObject>& tired = ui.pombleCantDanceTiredPopUp;
    tired = &TwoChoicePopUp(
        scenes, canvas, "pombleCantDanceTiredPopUp", "too-tired-to-dance", "go-to-bedroom", "not-now",
        [&tired] { tired->GetComponent<PombleCantDanceTired>()->OnGoToBedroom(); },
        [&tired] { tired->GetComponent<PombleCantDanceTired>()->OnClose(); });
    tired->AddComponent<PombleCantDanceTired>();
    engine::Handle<engine::GameObject>& hungry = ui.pombleCantDanceHungryPopUp;
    hungry = &TwoChoicePopUp(
        scenes, canvas, "pombleCantDanceHungryPopUp", "too-hungry-to-dance", "go-to-kitchen", "not-now",
        [&hungry] { hungry->GetComponent<PombleCantDanceHungry>()->OnGoToKitchen(); },
        [&hungry] { hungry->GetComponent<PombleCantDanceHungry>()->OnClose(); });
    hungry->AddComponent<PombleCantDanceHungry>();
}

void BuildSpeechBubbles(engine::SceneManager& scenes, engine::Transform& canvas, UIManager& ui) {
    const auto bubble = [&](const std::string& name, glm::vec2 position, glm::vec2 size, int fontSize,
                            engine::Handle<engine::Text>& text) -> engine::GameObject* {
        engine::RectTransform& element = UiKit::Element(scenes, name, canvas, Top, Top, position, size);
        UiKit::Panel(element, "ui/panel").raycastTarget = false;
        text = &UiKit::Label(UiKit::Element(scenes, name + "Text", element.GetTransform(), Centre, Centre,
                                            {0.0f, 4.0f}, size - glm::vec2(90.0f, 60.0f)),
                             "", fontSize, Palette::Plum, engine::Alignment::MiddleLeft);
        text->SetWrap(true);
        element.GetGameObject().SetActive(false);
        return &element.GetGameObject();
    };
    ui.largeBubble = bubble("largeBubble", {0.0f, -420.0f}, {960.0f, 420.0f}, 52, ui.largeBubbleText);
    ui.mediumBubble = bubble("mediumBubble", {0.0f, -460.0f}, {760.0f, 300.0f}, 48, ui.mediumBubbleText);
    ui.smallBubble = bubble("smallBubble", {0.0f, -500.0f}, {560.0f, 200.0f}, 44, ui.smallBubbleText);
}

void BuildSettings(engine::SceneManager& scenes, engine::Transform& canvas, UIManager& ui) {
    engine::RectTransform& gear = UiKit::Element(scenes, "SettingsButton", canvas, TopRight, TopRight,
                                                 {-40.0f, -40.0f}, {144.0f, 152.0f});
    UIManager* home = &ui;
    UiKit::IconButton(gear, "ui/icon_gear").onClick.AddListener([home] {
        home->SwitchAdditionalScreen(UIManager::SettingsScreenName);
    });
    ui.settingsButton = &gear.GetGameObject();
    engine::GameObject* settings = scenes.Instantiate(SettingsScreenTemplate::Name, &canvas);
    settings->SetActive(false);
    ui.settingsScreen = settings;
}

} // namespace

void BuildHomeUi(engine::SceneManager& scenes, engine::Transform& canvas, engine::Transform& bedroom,
                 UIManager& ui) {
    engine::RectTransform& meterPanel = engine::UiFactory::CreateUiObject(scenes, "meterPanel", &canvas);
    meterPanel.Stretch();
    ui.meterPanel = &meterPanel.GetGameObject();
    BuildGauges(scenes, meterPanel.GetTransform(), ui);
    BuildBedroomSleep(scenes, *canvas.GetGameObject().GetComponent<engine::RectTransform>(), bedroom, ui);
    BuildTopPanel(scenes, canvas, ui);
    BuildRoomButtons(scenes, meterPanel.GetTransform(), ui);
    BuildDiscoButton(scenes, meterPanel.GetTransform(), ui);
    BuildSpeechBubbles(scenes, canvas, ui);
    BuildSettings(scenes, canvas, ui);
    BuildPopUps(scenes, canvas, ui);
}

} // namespace game
