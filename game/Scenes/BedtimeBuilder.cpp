#include "game/Scenes/BedtimeBuilder.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Minigame/Sleep/BlindSlats.h"
#include "game/Minigame/Sleep/BubbleTemplate.h"
#include "game/Minigame/Sleep/SleepMinigame.h"
#include "game/Scenes/Anchors.h"
#include "game/Scenes/HomeLayout.h"
#include "game/Scenes/UiKit.h"
#include "game/UI/SleepMeter.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

using namespace anchors;

// Room pixels of the bedroom art (origin top-left of the backdrop).
constexpr glm::vec2 LampCentre{1160.0f, 990.0f};
constexpr glm::vec2 BlindRail{550.0f, 390.0f};
constexpr int SlatCount = 14;
constexpr float SlatPixels = 40.0f;
// The night layer covers the camera's view at rest: room x 270..1350.
constexpr glm::vec2 NightCentre{810.0f, 960.0f};
constexpr glm::vec2 NightPixels{1080.0f, 1920.0f};

// Depths just in front of the backdrop, back to front: blinds, lamp, night; the characters
// stand well in front of them all.
constexpr float BlindsZ = HomeLayout::BackdropZ - 0.04f;
constexpr float LampZ = HomeLayout::BackdropZ - 0.03f;
constexpr float LampLightZ = HomeLayout::BackdropZ - 0.025f;
constexpr float NightZ = HomeLayout::BackdropZ - 0.02f;

// Screen units: the "z" by the sleeping pet's head, the lamp button above the room buttons (on the
// left, clear of the bestie's spot), and the band the dream bubbles float in (above the pet, below
// the gauges).
constexpr glm::vec2 ZzzPosition{643.0f, 588.0f};
constexpr glm::vec2 ZzzSize{176.0f, 176.0f};
constexpr glm::vec2 LampButtonPosition{40.0f, 330.0f};
constexpr glm::vec2 LampButtonSize{180.0f, 180.0f};
constexpr glm::vec2 BubbleAreaPosition{0.0f, 1180.0f};
constexpr glm::vec2 BubbleAreaSize{1500.0f, 700.0f};

engine::GameObject& RoomSprite(engine::SceneManager& scenes, const BedtimePlaces& places, const char* name,
                               const char* sprite, glm::vec2 pixel, float z) {
    engine::GameObject& object = scenes.CreateObject(name, places.roomRoot);
    object.GetTransform().SetPosition(HomeLayout::PointInFrontOf(places.room, pixel, z));
    object.GetTransform().SetLocalScale(glm::vec3(HomeLayout::ScaleAt(z, 1.0f)));
    object.AddComponent<engine::SpriteRenderer>().sprite = sprite;
    return object;
}

void BuildBlinds(engine::SceneManager& scenes, const BedtimePlaces& places, BedtimePieces& pieces) {
    engine::GameObject& blinds = scenes.CreateObject("blinds", places.roomRoot);
    blinds.GetTransform().SetPosition(HomeLayout::PointInFrontOf(places.room, BlindRail, BlindsZ));
    engine::LegacyAnimation& clip = blinds.AddComponent<engine::LegacyAnimation>();
    clip.AddClip(SleepMeter::BlindsClip, SleepMeter::BlindsClipSeconds);
    BlindSlats& slats = blinds.AddComponent<BlindSlats>();
    slats.blinds = &clip;
    const float scale = HomeLayout::ScaleAt(BlindsZ, 1.0f);
    slats.slatScale = glm::vec3(scale);
    slats.slatStep = {0.0f, -SlatPixels / HomeLayout::PixelsPerUnit * scale, 0.0f};
    for (int i = 0; i < SlatCount; ++i) {
        engine::GameObject& slat = scenes.CreateObject("slat" + std::to_string(i), &blinds.GetTransform());
        engine::SpriteRenderer& drawing = slat.AddComponent<engine::SpriteRenderer>();
        drawing.sprite = "home/rooms/bedroom_blind_slat";
        drawing.pivot = {0.0f, 1.0f};
        slats.slats.push_back(&slat.GetTransform());
    }
    pieces.blinds = &blinds;
    pieces.blindsClip = &clip;
}

void BuildRoomPieces(engine::SceneManager& scenes, const BedtimePlaces& places, BedtimePieces& pieces) {
    BuildBlinds(scenes, places, pieces);
    pieces.lampOff = &RoomSprite(scenes, places, "lampOff", "home/rooms/bedroom_lamp_off", LampCentre, LampZ);
    pieces.lampLight =
        &RoomSprite(scenes, places, "lampLight", "home/rooms/bedroom_lamp_on", LampCentre, LampLightZ);
    engine::GameObject& night =
        RoomSprite(scenes, places, "faderSleep", "home/rooms/bedroom_night", NightCentre, NightZ);
    night.GetComponent<engine::SpriteRenderer>()->size = NightPixels / HomeLayout::PixelsPerUnit;
    night.SetActive(false);
    pieces.faderSleep = &night;
}

void BuildLampButton(engine::SceneManager& scenes, engine::Transform& canvas, SleepMeter& sleepMeter,
                     BedtimePieces& pieces) {
    engine::RectTransform& button = UiKit::Element(scenes, "lampButton", canvas, BottomLeft, BottomLeft,
                                                   LampButtonPosition, LampButtonSize);
    engine::RectTransform& on = UiKit::Element(scenes, "lampIcon", button.GetTransform(), Centre, Centre,
                                               {0.0f, 0.0f}, LampButtonSize);
    UiKit::Picture(on, "home/ui/button_lamp_on");
    engine::RectTransform& off = UiKit::Element(scenes, "lampIconOff", button.GetTransform(), Centre, Centre,
                                                {0.0f, 0.0f}, LampButtonSize);
    UiKit::Picture(off, "home/ui/button_lamp_off");
    off.GetGameObject().SetActive(false);
    button.GetGameObject().AddComponent<engine::Button>().onClick.AddListener(
        [&sleepMeter] { sleepMeter.LampButtonPressed(); });
    pieces.lampButton = &button.GetGameObject();
    pieces.lampIcon = &on.GetGameObject();
    pieces.lampIconOff = &off.GetGameObject();
}

void BuildSleepMarks(engine::SceneManager& scenes, engine::Transform& canvas, SleepMeter& sleepMeter,
                     BedtimePieces& pieces) {
    engine::RectTransform& zzz =
        UiKit::Element(scenes, "zzz", canvas, BottomLeft, BottomLeft, ZzzPosition, ZzzSize);
    UiKit::Picture(zzz, "home/pets/zzz").raycastTarget = false;
    zzz.GetGameObject().SetActive(false);
    pieces.zzz = &zzz.GetGameObject();
    // A little "z" on the energy gauge's icon while the pet sleeps.
    engine::RectTransform& mark = UiKit::Element(scenes, "sleepMeterZzz", sleepMeter.GetTransform(), Centre,
                                                 Centre, {-32.0f, 50.0f}, {64.0f, 64.0f});
    UiKit::Picture(mark, "home/pets/zzz").raycastTarget = false;
    mark.GetGameObject().SetActive(false);
    pieces.sleepIndicators.push_back(&mark.GetGameObject());
}

void BuildBubbleGame(engine::SceneManager& scenes, engine::Transform& canvas, SleepMeter& sleepMeter,
                     UIManager* uiManager, BedtimePieces& pieces) {
    engine::RectTransform& area = UiKit::Element(scenes, "sleepMinigame", canvas, {0.5f, 0.0f}, Centre,
                                                 BubbleAreaPosition, BubbleAreaSize);
    SleepMinigame& game = area.GetGameObject().AddComponent<SleepMinigame>();
    game.bubbleTemplate = BubbleTemplate::Name;
    game.sleepMeter = &sleepMeter.GetGameObject();
    game.uiManager = uiManager;
    game.SetEnabled(false);
    pieces.sleepMinigame = &game;
}

} // namespace

BedtimePieces BuildBedtime(engine::SceneManager& scenes, const BedtimePlaces& places, SleepMeter& sleepMeter,
                           UIManager* uiManager) {
    BedtimePieces pieces;
    BuildRoomPieces(scenes, places, pieces);
    engine::Transform& canvas = places.canvas->GetTransform();
    BuildSleepMarks(scenes, canvas, sleepMeter, pieces);
    BuildBubbleGame(scenes, canvas, sleepMeter, uiManager, pieces);
    BuildLampButton(scenes, canvas, sleepMeter, pieces);

    sleepMeter.zzz = pieces.zzz;
    sleepMeter.lampLight = pieces.lampLight;
    sleepMeter.faderSleep = pieces.faderSleep;
    sleepMeter.blinds = pieces.blindsClip;
    sleepMeter.lampIcon = pieces.lampIcon;
    sleepMeter.lampIconOff = pieces.lampIconOff;
    sleepMeter.sleepIndicators.assign(pieces.sleepIndicators.begin(), pieces.sleepIndicators.end());
    sleepMeter.sleepMinigame = pieces.sleepMinigame;
    return pieces;
}

} // namespace game
