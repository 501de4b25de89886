#include "game/Scenes/GaugesRowBuilder.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/Scenes/Anchors.h"
#include "game/Scenes/Palette.h"
#include "game/Scenes/UiKit.h"
#include "game/UI/BestieMeter.h"
#include "game/UI/HappyMeter.h"
#include "game/UI/HungerMeter.h"
#include "game/UI/SleepMeter.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

using namespace anchors;

constexpr int GaugeCount = 4;
constexpr glm::vec2 GaugeSize{240.0f, 140.0f};
// The frame art is 360x72 with its inner well 10 px in; the glow art is 420x132 around it.
constexpr glm::vec2 FramePosition{68.0f, 20.0f};
constexpr glm::vec2 FrameSize{172.0f, 48.0f};
constexpr float FrameArtHeight = 72.0f;
constexpr float WellInset = 10.0f * FrameSize.y / FrameArtHeight;
constexpr float GlowScale = FrameSize.x / 360.0f;

struct GaugeLook {
    const char* name;
    const char* icon;
    engine::Color fill;
};

struct GaugeParts {
    engine::GameObject* root;
    engine::GameObject* glow;
};

// One gauge: its glow (hidden), and a body that the warning shakes: the framed bar, the need's
// icon and the percentage under the bar.
GaugeParts BuildGauge(engine::SceneManager& scenes, engine::Transform& row, int slot, const GaugeLook& look,
                      MeterComponent& (*attach)(engine::GameObject&), UIManager* uiManager) {
    const std::string name = look.name;
    const glm::vec2 anchor{(static_cast<float>(slot) + 0.5f) / GaugeCount, 0.5f};
    engine::RectTransform& root = UiKit::Element(scenes, name, row, anchor, Centre, {0.0f, 0.0f}, GaugeSize);

    const glm::vec2 frameCentre = FramePosition + FrameSize * 0.5f - GaugeSize * 0.5f;
    engine::RectTransform& glow = UiKit::Element(scenes, name + "Glow", root.GetTransform(), Centre, Centre,
                                                 frameCentre, glm::vec2{420.0f, 132.0f} * GlowScale);
    UiKit::Picture(glow, "home/ui/gauge_glow").raycastTarget = false;
    glow.GetGameObject().SetActive(false);

    engine::RectTransform& body =
        engine::UiFactory::CreateUiObject(scenes, name + "Body", &root.GetTransform());
    body.Stretch();
    engine::Animator& animator = body.GetGameObject().AddComponent<engine::Animator>();
    animator.LoadController("gauge");

    engine::RectTransform& frame =
        UiKit::Element(scenes, name + "Frame", body.GetTransform(), Centre, Centre, frameCentre, FrameSize);
    engine::Image& frameImage = UiKit::Panel(frame, "home/ui/gauge_frame");
    frameImage.sliceBorder = glm::vec4(FrameArtHeight * 0.5f);
    frameImage.raycastTarget = false;
    engine::RectTransform& fill = UiKit::Element(scenes, name + "Fill", frame.GetTransform(), Centre, Centre,
                                                 {0.0f, 0.0f}, FrameSize - glm::vec2(2.0f * WellInset));
    engine::Image& fillImage = fill.GetGameObject().AddComponent<engine::Image>();
    fillImage.sprite = "home/ui/gauge_fill";
    fillImage.type = engine::Image::Type::Filled;
    fillImage.fillMethod = engine::FillMethod::Horizontal;
    fillImage.fillOrigin = 0;
    fillImage.color = look.fill;
    fillImage.raycastTarget = false;

    engine::RectTransform& icon = UiKit::Element(scenes, name + "Icon", body.GetTransform(), Left, Left,
                                                 {0.0f, 4.0f}, {104.0f, 104.0f});
    UiKit::Picture(icon, look.icon).raycastTarget = false;

    engine::RectTransform& labelElement =
        UiKit::Element(scenes, name + "Label", body.GetTransform(), Centre, Centre,
                       {frameCentre.x, frameCentre.y - 58.0f}, {FrameSize.x, 50.0f});
    engine::Text& label =
        UiKit::Label(labelElement, "", 40, Palette::Plum, engine::Alignment::MiddleCenter, true);

    MeterComponent& gauge = attach(root.GetGameObject());
    gauge.uiManager = uiManager;
    gauge.label = &label;
    gauge.slider = &fillImage;
    gauge.animator = &animator;
    return {&root.GetGameObject(), &glow.GetGameObject()};
}

template <class Gauge> MeterComponent& Attach(engine::GameObject& object) {
    return object.AddComponent<Gauge>();
}

} // namespace

GaugesRow BuildGaugesRow(engine::SceneManager& scenes, engine::RectTransform& parent, UIManager* uiManager) {
    engine::Transform& row = parent.GetTransform();
    GaugesRow built;
    const GaugeParts sleep =
        BuildGauge(scenes, row, 0, {"sleepMeter", "home/ui/icon_energy", Palette::Yellow}, Attach<SleepMeter>,
                   uiManager);
    const GaugeParts hunger =
        BuildGauge(scenes, row, 1, {"hungerMeter", "home/ui/icon_fullness", Palette::Mint},
                   Attach<HungerMeter>, uiManager);
    const GaugeParts bestie =
        BuildGauge(scenes, row, 2, {"bestieMeter", "home/ui/icon_bestie", Palette::Lilac},
                   Attach<BestieMeter>, uiManager);
    const GaugeParts happy =
        BuildGauge(scenes, row, 3, {"happyMeter", "home/ui/icon_happiness", Palette::Pink},
                   Attach<HappyMeter>, uiManager);
    built.sleepMeter = sleep.root;
    built.sleepMeterGlow = sleep.glow;
    built.hungerMeter = hunger.root;
    built.hungerMeterGlow = hunger.glow;
    built.bestieMeter = bestie.root;
    built.bestieMeterGlow = bestie.glow;
    built.happyMeter = happy.root;
    built.happyMeterGlow = happy.glow;
    built.sleep = sleep.root->GetComponent<SleepMeter>();
    built.hunger = hunger.root->GetComponent<HungerMeter>();
    built.bestie = bestie.root->GetComponent<BestieMeter>();
    built.happy = happy.root->GetComponent<HappyMeter>();
    return built;
}

} // namespace game
