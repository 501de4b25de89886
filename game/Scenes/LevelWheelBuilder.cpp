#include "game/Scenes/LevelWheelBuilder.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Scenes/Anchors.h"
#include "game/Scenes/Palette.h"
#include "game/Scenes/UiKit.h"
#include "game/UI/LevelProgressWheel.h"

namespace game {
namespace {

using namespace anchors;

constexpr glm::vec2 RingSize{200.0f, 200.0f};
// The ring art's cream centre has a radius of 66 px.
constexpr glm::vec2 NumberSize{112.0f, 100.0f};
constexpr int RadialFromTop = 2;

} // namespace

LevelWheel BuildLevelWheel(engine::SceneManager& scenes, engine::Transform& parent) {
    LevelWheel built;
    engine::RectTransform& root =
        UiKit::Element(scenes, "LevelProgressWheel", parent, Centre, Centre, {0.0f, 0.0f}, RingSize);
    built.element = &root;
    UiKit::Picture(root, "home/ui/level_ring_back").raycastTarget = false;

    engine::RectTransform& fill =
        UiKit::Element(scenes, "progressFill", root.GetTransform(), Centre, Centre, {0.0f, 0.0f}, RingSize);
    engine::Image& fillImage = UiKit::Picture(fill, "home/ui/level_ring_fill");
    fillImage.type = engine::Image::Type::Filled;
    fillImage.fillMethod = engine::FillMethod::Radial360;
    fillImage.fillOrigin = RadialFromTop;
    fillImage.fillClockwise = true;
    fillImage.color = Palette::Mint;
    fillImage.raycastTarget = false;
    fillImage.SetFillAmount(0.0f);
    built.progressFill = &fillImage;

    engine::RectTransform& number =
        UiKit::Element(scenes, "levelLabel", root.GetTransform(), Centre, Centre, {0.0f, 2.0f}, NumberSize);
    engine::Text& label = UiKit::Label(number, "", 64, Palette::Plum, engine::Alignment::MiddleCenter, true);
    label.SetAutoSize(true, 32, 64);
    built.label = &label;

    LevelProgressWheel& wheel = root.GetGameObject().AddComponent<LevelProgressWheel>();
    wheel.progressFill = &fillImage;
    wheel.label = &label;
    built.wheel = &wheel;
    return built;
}

} // namespace game
