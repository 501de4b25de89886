#include "game/Scenes/SelfieScene.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/CameraFeedBackground.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScreenBinding.h"
#include "game/Misc/Localisation/SetLocalisedText.h"
#include "game/Scenes/ApplicationObject.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scenes/ScreenFiles.h"
#include "game/Selfie/PhotoSavedDisabler.h"
#include "game/Selfie/SelfieController.h"
#include "game/Social/SSPreviewAndSave.h"

namespace game {

namespace {

// Framing of the pet, which stands at (0, -2, -2) in the selfie scene turned to face +z: the
// camera looks back at it, as the front camera of a phone held at arm's length.
constexpr glm::vec3 SelfieCameraPosition{0.0f, -1.2f, 11.0f};
constexpr float SelfieCameraTurn = 180.0f;
constexpr float SelfieFieldOfView = 60.0f;
// The pet sits 0.2 in front of the face-tracking camera, low on the picture: a front camera's
// wide view keeps its face above the buttons.
constexpr float FaceTrackingNearClip = 0.02f;
constexpr float FaceTrackingFieldOfView = 90.0f;
constexpr const char* FaceTrackingHelpText = "selfie-help-face-text";

engine::Camera& AddCamera(engine::SceneManager& scenes, const glm::vec3& position, float turn) {
    engine::GameObject& object = scenes.CreateObject("MainCamera");
    object.SetTag(engine::Camera::MainCameraTag);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalEulerAngles({0.0f, turn, 0.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = SelfieFieldOfView;
    camera.backgroundColor = engine::Color::Black();
    return camera;
}

// The controller's camera picture, hidden until the controller starts the camera.
engine::CameraFeedBackground& AddFeedPanel(engine::SceneManager& scenes, engine::Camera& camera) {
    engine::GameObject& feedPanel = scenes.CreateObject("feedPanel", &camera.GetTransform());
    auto& feed = feedPanel.AddComponent<engine::CameraFeedBackground>();
    feedPanel.SetActive(false);
    return feed;
}

// The face-tracking layer runs the front camera itself and shows it as a mirror does.
void AddFaceTrackingLayer(engine::SceneManager& scenes, engine::Camera& camera) {
    engine::GameObject& layer = scenes.CreateObject("faceTrackingLayer", &camera.GetTransform());
    auto& feed = layer.AddComponent<engine::CameraFeedBackground>();
    feed.ownsPreview = true;
    feed.mirrored = true;
}

void BindButtons(const engine::ScreenBinding& screen, SelfieController& selfie, bool faceTracking) {
    SelfieController* controller = &selfie;
    const auto bind = [&screen, controller](const char* name, void (SelfieController::*call)()) {
        screen.OnClick(name, [controller, call] {
            controller->SkipFrame();
            (controller->*call)();
        });
    };
    bind("switchCameraButton", &SelfieController::SwitchCamera);
    bind("exitButton", &SelfieController::OnExitButtonPressed);
    bind("captureButton", &SelfieController::OnScreenshotButtonPressed);
    bind("cancelButton", &SelfieController::OnCancelButtonPressed);
    bind("saveButton", &SelfieController::OnSaveButtonPressed);
    bind("helpButton", &SelfieController::OnHelpButtonPressed);
    engine::GameObject* help = screen.Find("helpPopUp");
    screen.OnClick("helpPopUpClose", [help] { help->SetActive(false); });
    // One button goes between the two forms of the mode.
    const char* otherForm = faceTracking ? SceneNames::Selfie : SceneNames::ARSelfie;
    screen.OnClick("faceTrackingButton",
                   [otherForm] { engine::Application::Current().GetSceneManager().LoadScene(otherForm); });
    if (faceTracking) {
        // The face-tracking layer keeps to the front camera.
        if (engine::GameObject* switchButton = screen.Find("switchCameraButton")) {
            switchButton->SetActive(false);
        }
    }
}

void BindController(engine::SceneManager& scenes, engine::CameraFeedBackground& feed, bool faceTracking) {
    engine::GameObject* canvas = ScreenFiles::Build(scenes, "selfie.json", nullptr);
    engine::GameObject& object = scenes.CreateObject("SelfieController");
    auto& preview = object.AddComponent<SSPreviewAndSave>();
    auto& selfie = object.AddComponent<SelfieController>();
    selfie.rawImageForCameraFeed = &feed;
    selfie.feedPanel = &feed.GetGameObject();
    if (canvas == nullptr) {
        return;
    }
    const engine::ScreenBinding screen(*canvas, engine::Application::Current().GetLog());
    selfie.feedPanelUI = screen.Find("feedPanelUI");
    selfie.screenshotPanel = screen.Find("screenshotPanel");
    selfie.helpPopUp = screen.Find("helpPopUp");
    selfie.switchCameraButton = screen.Find("switchCameraButton");
    selfie.exitButton = screen.Find("exitButton");
    selfie.photoSaved = screen.Find("photoSaved");
    engine::GameObject* photoSaved = screen.Find("photoSaved");
    if (engine::GameObject* label = screen.Find("photoSavedLabel");
        photoSaved != nullptr && label != nullptr) {
        auto& fader = photoSaved->AddComponent<PhotoSavedDisabler>();
        fader.label = label->GetComponent<engine::Graphic>();
        fader.backing = photoSaved->GetComponent<engine::Graphic>();
    }
    if (engine::GameObject* previewImage = screen.Find("previewImage")) {
        preview.rawImageForPreview = &previewImage->AddComponent<engine::RawImage>();
    }
    BindButtons(screen, selfie, faceTracking);
    if (faceTracking) {
        // The pet sits by the face there: the help tells of no dragging or pinching.
        if (auto* help = screen.Get<SetLocalisedText>("helpPopUpText")) {
            help->ID = FaceTrackingHelpText;
            help->UpdateText();
        }
    }
}

} // namespace

void SelfieScene::Build(engine::SceneManager& scenes) {
    BuildApplicationObject(scenes);
    engine::Camera& camera = AddCamera(scenes, SelfieCameraPosition, SelfieCameraTurn);
    BindController(scenes, AddFeedPanel(scenes, camera), false);
}

void SelfieScene::BuildFaceTracking(engine::SceneManager& scenes) {
    BuildApplicationObject(scenes);
    engine::Camera& camera = AddCamera(scenes, glm::vec3(0.0f), 0.0f);
    camera.nearClipPlane = FaceTrackingNearClip;
    camera.fieldOfView = FaceTrackingFieldOfView;
    AddFaceTrackingLayer(scenes, camera);
    BindController(scenes, AddFeedPanel(scenes, camera), true);
}

} // namespace game
