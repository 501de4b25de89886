#include "game/Scenes/BedtimeBuilder.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenBinding.h"
#include "game/Minigame/Sleep/BlindSlats.h"
#include "game/Minigame/Sleep/BubbleTemplate.h"
#include "game/Minigame/Sleep/SleepMinigame.h"
#include "game/Scenes/HomeLayout.h"
#include "game/UI/SleepMeter.h"

namespace game {
namespace {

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

void BindLampButton(const engine::ScreenBinding& screen, SleepMeter& sleepMeter, BedtimePieces& pieces) {
    pieces.lampButton = screen.Find("lampButton");
    pieces.lampIcon = screen.Find("lampIcon");
    pieces.lampIconOff = screen.Find("lampIconOff");
    if (auto* button = screen.Get<engine::Button>("lampButton")) {
        button->onClick.AddListener([&sleepMeter] { sleepMeter.LampButtonPressed(); });
    }
}

void BindSleepMarks(const engine::ScreenBinding& screen, BedtimePieces& pieces) {
    pieces.zzz = screen.Find("zzz");
    // A little "z" on the energy gauge's icon while the pet sleeps.
    if (engine::GameObject* mark = screen.Find("sleepMeterZzz")) {
        pieces.sleepIndicators.push_back(mark);
    }
}

void BindBubbleGame(const engine::ScreenBinding& screen, SleepMeter& sleepMeter, UIManager* uiManager,
                    BedtimePieces& pieces) {
    engine::GameObject* area = screen.Find("sleepMinigame");
    if (area == nullptr) {
        return;
    }
    SleepMinigame& game = area->AddComponent<SleepMinigame>();
    game.bubbleTemplate = BubbleTemplate::Name;
    game.sleepMeter = &sleepMeter.GetGameObject();
    game.uiManager = uiManager;
    game.SetEnabled(false);
    pieces.sleepMinigame = &game;
}

} // namespace

BedtimePieces BuildBedtime(engine::SceneManager& scenes, const BedtimePlaces& places,
                           const engine::ScreenBinding& screen, SleepMeter& sleepMeter,
                           UIManager* uiManager) {
    BedtimePieces pieces;
    BuildRoomPieces(scenes, places, pieces);
    BindSleepMarks(screen, pieces);
    BindBubbleGame(screen, sleepMeter, uiManager, pieces);
    BindLampButton(screen, sleepMeter, pieces);

    sleepMeter.zzz = pieces.zzz;
    sleepMeter.lampLight = pieces.lampLight;
    sleepMeter.faderSleep = pieces.faderSleep;
    sleepMeter.blinds = pieces.blindsClip;
    sleepMeter.lampIcon = pieces.lampIcon;
    sleepMeter.lampIconOff = pieces.lampIconOff;
    sleepMeter.sleepIndicators = pieces.sleepIndicators;
    sleepMeter.sleepMinigame = pieces.sleepMinigame;
    return pieces;
}

} // namespace game
