/*
 * Runs the selfie scene from entry to exit. Start notes whether the scene does face tracking, then
 * sets the mode up or, with no camera, goes back to the home scene. Setup creates the equipped pet
 * and, outside face tracking, starts the first camera, whose frames come back through
 * ShowCameraPicture. A photo hides the buttons, and the callback stored at setup brings them back.
 */
#include "game/Selfie/SelfieController.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/CameraFeedBackground.h"
#include "engine/platform/CameraService.h"
#include "engine/render/Picture.h"
#include "engine/store/Store.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Characters/TouchAndDrag.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/PombleManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Scenes/SceneNames.h"
#include "game/Utils/Constants.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {

void SelfieController::Start() {
    if (App().GetSceneManager().GetActiveSceneName() == SceneNames::ARSelfie) {
        isFaceTracking = true;
    }
    // The desktop grants the camera wherever there is one; with none the answer is no.
    _cameraDevice = &engine::CameraService::For(App());
    if (_cameraDevice->HasCamera()) {
        SetUpScene();
    } else {
        App().GetLog().Write("[Selfie] no camera to use: back to the home");
        OnExitButtonPressed();
    }
}

void SelfieController::OnDestroy() {
    // The preview's frame handler captures this controller, so the preview is stopped before the
    // controller goes. Under face tracking, setup started none.
    if (_cameraDevice != nullptr && !isFaceTracking) {
        _cameraDevice->StopPreview();
    }
}

void SelfieController::SetUpScene() {
    // A pet already in place means setup has run; going on would create a second one.
    if (pomble) {
        return;
    }
    CreatePomble();
    onScreenshotTakenMethod = [this] { OnScreenshotTaken(); };
    ssPreviewAndSave = GetGameObject().GetComponent<SSPreviewAndSave>();
    SetActiveIfAny(feedPanelUI, true);
    SetActiveIfAny(screenshotPanel, false);
    SetActiveIfAny(pomble, true);
    if (!isFaceTracking) {
        SetActiveIfAny(feedPanel, true);
        SwitchCamera();
    }
    engine::Store& store = App().GetStore();
    // The key is stored as the help first opens, so later visits show it only through the help
    // button.
    if (!store.HasKey(Constants::HAS_SHOWN_SELFIE_HELP)) {
        store.SetString(Constants::HAS_SHOWN_SELFIE_HELP, "true");
        SetActiveIfAny(helpPopUp, true);
    }
}

void SelfieController::CreatePomble() {
    const engine::Store& store = App().GetStore();
    AppManager& hub = *AppManager::instance;
    engine::GameObject* created = App().GetSceneManager().Instantiate(
        hub.GetPombleManager().GetPombleTemplate(store.GetInt(Constants::EQUIPPED_POMBLE)));
    if (created == nullptr) {
        App().GetLog().Write("[Selfie] the equipped pet has no template");
        return;
    }
    if (auto* pet = created->GetComponent<PombleWibbet>()) {
        pet->SetCostume(store.GetInt(Constants::EQUIPPED_COSTUME));
    }
    // The pet stays hidden once dressed, until SetUpScene switches it on.
    created->SetActive(false);
    pomble = created;
}

void SelfieController::SwitchCamera() {
    if (_cameraDevice == nullptr || !_cameraDevice->HasCamera()) {
        return;
    }
    // The index is -1 until the first start, when there is no preview to stop.
    if (currentCamera >= 0) {
        _cameraDevice->StopPreview();
    }
    // With two cameras the index runs -1, 0, 1, 0; with one it comes back to 0 and restarts the
    // same camera.
    ++currentCamera;
    if (currentCamera >= _cameraDevice->CameraCount()) {
        currentCamera = 0;
    }
    _cameraDevice->StartPreview(currentCamera,
                                [this](const engine::Picture& frame) { ShowCameraPicture(frame); });
}

void SelfieController::ShowCameraPicture(const engine::Picture& frame) {
    if (engine::CameraFeedBackground* feed = rawImageForCameraFeed) {
        // The casts keep the fraction: 1280 by 720 gives about 1.78, where integer division would
        // give 1.
        feed->aspectRatio = static_cast<float>(frame.Width()) / static_cast<float>(frame.Height());
    }
}

void SelfieController::OnExitButtonPressed() {
    AppManager::instance->GetUISoundsPlayer().PopUpClosed();
    App().GetSceneManager().LoadScene(SceneNames::Master);
}

void SelfieController::OnScreenshotButtonPressed() {
    // The buttons go before the capture is asked for, so that they stay out of the photo.
    SetActiveIfAny(feedPanelUI, false);
    if (SSPreviewAndSave* screenshots = ssPreviewAndSave) {
        screenshots->TakeScreenshot(onScreenshotTakenMethod);
    }
}

// The face-tracking layer shows the picture there; the controller's own stays hidden.
void SelfieController::OnScreenshotTaken() {
    SetActiveIfAny(feedPanelUI, true);
    SetActiveIfAny(feedPanel, !isFaceTracking);
    SetActiveIfAny(photoSaved, true);
}

void SelfieController::OnCancelButtonPressed() {
    SetActiveIfAny(feedPanelUI, true);
    SetActiveIfAny(pomble, true);
    if (!isFaceTracking) {
        SetActiveIfAny(feedPanel, true);
    }
    SetActiveIfAny(screenshotPanel, false);
}

void SelfieController::OnSaveButtonPressed() {
    if (SSPreviewAndSave* screenshots = ssPreviewAndSave) {
        screenshots->SaveScreenshot();
    }
    // Saving leaves the screen as cancelling does: buttons and pet back, screenshot panel closed.
    OnCancelButtonPressed();
}

void SelfieController::OnHelpButtonPressed() {
    SetActiveIfAny(helpPopUp, true);
}

void SelfieController::SkipFrame() {
    if (engine::GameObject* pet = pomble) {
        if (auto* drag = pet->GetComponentInChildren<TouchAndDrag>()) {
            drag->SkipFrame();
        }
    }
}

} // namespace game
