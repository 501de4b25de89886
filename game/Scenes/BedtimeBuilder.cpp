/*
 * Builds the bedroom's sleep pieces and connects them to the sleep meter. BuildBedtime lets each
 * helper fill its part of one BedtimePieces, from new room sprites or from objects found on the
 * screen, then copies what the meter needs into it and returns the whole set. Room pieces are
 * placed by pixel position in the room's picture, and their depth decides what covers what.
 */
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
#include "game/UI/UIManager.h"

namespace game {
namespace {

// Depths just in front of the backdrop, back to front: lamp, blinds, night, so that the night
// darkens the lamp and the blinds with the room; the characters stand well in front of them all.
constexpr float LampDepth = 0.02f;
// Slightly nearer than the unlit lamp, which shares its pixel position, so the lit picture covers
// the unlit one when both are shown.
constexpr float LampLightDepth = 0.025f;
constexpr float BlindsDepth = 0.03f;
constexpr float NightDepth = 0.05f;

// A smaller z is nearer to the viewer: the night at backdropZ - 0.05 lies in front of the blinds
// at backdropZ - 0.03.
float InFrontOfBackdrop(float depth) {
    return HomeLayout::Get().backdropZ - depth;
}

// Position and scale are both worked out for the same z; changing one without the other would put
// the piece out of place or size against the backdrop.
engine::GameObject& RoomSprite(engine::SceneManager& scenes, const BedtimePlaces& places, const char* name,
                               const char* sprite, glm::vec2 pixel, float z) {
    engine::GameObject& object = scenes.CreateObject(name, places.roomRoot);
    object.GetTransform().SetPosition(HomeLayout::Get().PointInFrontOf(places.room, pixel, z));
    object.GetTransform().SetLocalScale(glm::vec3(HomeLayout::Get().ScaleAt(z, 1.0f)));
    object.AddComponent<engine::SpriteRenderer>().sprite = sprite;
    return object;
}

// The blinds' own object only holds the rail's position and the animation. It is left unscaled,
// and the scale goes to BlindSlats instead.
void BuildBlinds(engine::SceneManager& scenes, const BedtimePlaces& places, BedtimePieces& pieces) {
    engine::GameObject& blinds = scenes.CreateObject("blinds", places.roomRoot);
    const HomeLayout& layout = HomeLayout::Get();
    const float z = InFrontOfBackdrop(BlindsDepth);
    blinds.GetTransform().SetPosition(layout.PointInFrontOf(places.room, layout.blindRailPixels, z));
    engine::LegacyAnimation& clip = blinds.AddComponent<engine::LegacyAnimation>();
    clip.AddClip(SleepMeter::BlindsClip, SleepMeter::BlindsClipSeconds);
    BlindSlats& slats = blinds.AddComponent<BlindSlats>();
    slats.blinds = &clip;
    const float scale = layout.ScaleAt(z, 1.0f);
    slats.slatScale = glm::vec3(scale);
    // Turns a slat's height from pixels to scaled world units, negative because each slat hangs
    // below the last. With 20 pixels, 100 pixels per unit and a scale of 0.5, the step is -0.1.
    slats.slatStep = {0.0f, -layout.blindSlatPixels / layout.pixelsPerUnit * scale, 0.0f};
    // Slats get no position here; BlindSlats holds the step and the list, so the order in which
    // they are added is the order it sees.
    for (int i = 0; i < layout.blindSlats; ++i) {
        engine::GameObject& slat = scenes.CreateObject("slat" + std::to_string(i), &blinds.GetTransform());
        engine::SpriteRenderer& drawing = slat.AddComponent<engine::SpriteRenderer>();
        drawing.sprite = "home/rooms/bedroom_blind_slat";
        // The pivot is the top left corner, so a slat extends right and down from its position.
        drawing.pivot = {0.0f, 1.0f};
        slats.slats.push_back(&slat.GetTransform());
    }
    pieces.blinds = &blinds;
    pieces.blindsClip = &clip;
}

// Fills the blinds, lamp and night fields of pieces; only the night layer is switched off here.
void BuildRoomPieces(engine::SceneManager& scenes, const BedtimePlaces& places, BedtimePieces& pieces) {
    BuildBlinds(scenes, places, pieces);
    const HomeLayout& layout = HomeLayout::Get();
    pieces.lampOff = &RoomSprite(scenes, places, "lampOff", "home/rooms/bedroom_lamp_off", layout.lampPixels,
                                 InFrontOfBackdrop(LampDepth));
    pieces.lampLight = &RoomSprite(scenes, places, "lampLight", "home/rooms/bedroom_lamp_on",
                                   layout.lampPixels, InFrontOfBackdrop(LampLightDepth));
    // The night layer covers the camera's view at rest.
    engine::GameObject& night = RoomSprite(scenes, places, "faderSleep", "home/rooms/bedroom_night",
                                           layout.nightPixels, InFrontOfBackdrop(NightDepth));
    // Replaces the sprite's size with the layout's, in world units. RoomSprite has already added
    // the renderer, so it is there to be found, and the object's scale still applies on top.
    night.GetComponent<engine::SpriteRenderer>()->size = layout.nightSizePixels / layout.pixelsPerUnit;
    night.SetActive(false);
    pieces.faderSleep = &night;
}

void BindLampButton(const engine::ScreenBinding& screen, SleepMeter& sleepMeter, BedtimePieces& pieces) {
    pieces.lampButton = screen.Find("lampButton");
    pieces.lampIcon = screen.Find("lampIcon");
    pieces.lampIconOff = screen.Find("lampIconOff");
    // A missing button just leaves the lamp without a handler. The handler captures only the sleep
    // meter, because pieces is a local of BuildBedtime and is gone by the first press.
    if (auto* button = screen.Get<engine::Button>("lampButton")) {
        button->onClick.AddListener([&sleepMeter] {
            sleepMeter.LampButtonPressed();
            // Read from the meter at the moment of the press, so a UI manager assigned after the
            // build still gets the tutorial step, which follows the lamp's own action.
            if (sleepMeter.uiManager != nullptr) {
                sleepMeter.uiManager->AdvanceTutorial();
            }
        });
    }
}

// Without the gauge's mark the indicator list simply stays empty, so nobody has to handle a null
// entry in it.
void BindSleepMarks(const engine::ScreenBinding& screen, BedtimePieces& pieces) {
    pieces.zzz = screen.Find("zzz");
    // A little "z" on the energy gauge's icon while the pet sleeps.
    if (engine::GameObject* mark = screen.Find("sleepMeterZzz")) {
        pieces.sleepIndicators.push_back(mark);
    }
}

// Puts the bubble game on its screen area and gives it the meter's object and the bubble's
// template name. Without the area no game is made and pieces.sleepMinigame is left as it was.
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
    // Starts switched off, so whoever begins the game has to enable it.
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

    // The helpers must all have run by now, since these lines copy the pointers they filled in.
    // The unlit lamp, the lamp button and the blinds' object are not passed to the meter; only the
    // caller receives them.
    sleepMeter.zzz = pieces.zzz;
    sleepMeter.lampLight = pieces.lampLight;
    sleepMeter.faderSleep = pieces.faderSleep;
    sleepMeter.blinds = pieces.blindsClip;
    sleepMeter.lampIcon = pieces.lampIcon;
    sleepMeter.lampIconOff = pieces.lampIconOff;
    // Replaces the meter's whole list, so indicators set before this call are dropped.
    sleepMeter.sleepIndicators.assign(pieces.sleepIndicators.begin(), pieces.sleepIndicators.end());
    sleepMeter.sleepMinigame = pieces.sleepMinigame;
    return pieces;
}

} // namespace game
