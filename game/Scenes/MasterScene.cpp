#include "game/Scenes/MasterScene.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/Scenes/Palette.h"
#include "game/Scenes/SettingsScreenTemplate.h"
#include "game/Scenes/UiKit.h"

namespace game {
namespace {

// The settings overlay, hidden, and the gear at the top right that opens it.
void AddSettings(engine::SceneManager& scenes, engine::Transform& canvas) {
    engine::GameObject* settings = scenes.Instantiate(SettingsScreenTemplate::Name, &canvas);
    engine::RectTransform& gear = UiKit::Element(scenes, "SettingsButton", canvas, {1.0f, 1.0f}, {1.0f, 1.0f},
                                                 {-40.0f, -40.0f}, {144.0f, 152.0f});
    UiKit::IconButton(gear, "ui/icon_gear").onClick.AddListener([settings] {
        if (settings != nullptr) {
            settings->SetActive(true);
        }
    });
    if (settings != nullptr) {
        settings->GetTransform().SetAsLastSibling();
        settings->SetActive(false);
    }
}

} // namespace

void BuildMasterScene(engine::SceneManager& scenes) {
    engine::GameObject& cameraObject = scenes.CreateObject("MainCamera");
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    cameraObject.AddComponent<engine::Camera>().backgroundColor = Palette::Cream;

    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(scenes, "MasterCanvas");
    AddSettings(scenes, canvas.GetTransform());
}

} // namespace game
