#include "game/Scenes/SplashScene.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/Scenes/Anchors.h"
#include "game/Scenes/ApplicationObject.h"
#include "game/Scenes/Palette.h"
#include "game/Scenes/UiKit.h"
#include "game/UI/SplashScreenController.h"
#include "game/Utils/RotateComponent.h"

namespace game {
namespace {

using namespace anchors;

void BuildSplashVisuals(engine::SceneManager& scenes) {
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(scenes, "SplashCanvas");
    engine::Transform& screen = canvas.GetTransform();

    engine::RectTransform& background =
        engine::UiFactory::CreateUiObject(scenes, "SplashBackground", &screen);
    background.Stretch();
    background.GetGameObject().AddComponent<engine::Image>().color = Palette::Cream;

    engine::RectTransform& sunburst =
        UiKit::Element(scenes, "Sunburst", screen, Centre, Centre, {0.0f, 330.0f}, {1300.0f, 1300.0f});
    UiKit::Picture(sunburst, "splash/sunburst");
    sunburst.GetGameObject().AddComponent<RotateComponent>().rotateSpeed = {0.0f, 0.0f, -10.0f};

    engine::RectTransform& logo =
        UiKit::Element(scenes, "gameLogo", screen, Centre, Centre, {0.0f, 250.0f}, {940.0f, 658.0f});
    UiKit::Picture(logo, "splash/logo");

    engine::RectTransform& safety =
        UiKit::Element(scenes, "safetyScreen", screen, Bottom, Bottom, {0.0f, 190.0f}, {920.0f, 380.0f});
    UiKit::Panel(safety, "ui/panel");
    UiKit::Picture(UiKit::Element(scenes, "SafetyIcon", safety.GetTransform(), {0.0f, 0.5f}, {0.0f, 0.5f},
                                  {44.0f, 4.0f}, {150.0f, 158.0f}),
                   "splash/safety_icon");
    engine::Text& note =
        UiKit::LocalisedLabel(UiKit::Element(scenes, "safetyText", safety.GetTransform(), {0.0f, 0.5f},
                                             {0.0f, 0.5f}, {224.0f, 4.0f}, {650.0f, 300.0f}),
                              "safety-note", 44, Palette::Plum, engine::Alignment::MiddleLeft);
    note.SetAutoSize(true, 28, 44);
    note.SetLineSpacing(1.1f);
}

} // namespace

void BuildSplashScene(engine::SceneManager& scenes) {
    BuildApplicationObject(scenes);
    BuildSplashVisuals(scenes);
    scenes.CreateObject("SplashScreen").AddComponent<SplashScreenController>();
}

} // namespace game
