#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Social/SSPreviewAndSave.h"

namespace engine {
class CameraFeedBackground;
class CameraService;
class GameObject;
class Picture;
} // namespace engine

namespace game {

// The selfie mode: the pet over the live camera picture, a photo button that takes the picture
// without the buttons, camera switching and the first-time help. In the face-tracking scene the
// picture comes from the scene's face-tracking layer and this controller starts no camera.
class SelfieController final : public engine::Component {
public:
    // Shows the camera picture and keeps it at the picture's aspect ratio.
    engine::Handle<engine::CameraFeedBackground> rawImageForCameraFeed;
    engine::Handle<engine::GameObject> feedPanel;
    engine::Handle<engine::GameObject> feedPanelUI;
    engine::Handle<engine::GameObject> screenshotPanel;
    engine::Handle<engine::GameObject> helpPopUp;
    engine::Handle<engine::GameObject> switchCameraButton;
    engine::Handle<engine::GameObject> exitButton;
    engine::Handle<engine::GameObject> photoSaved;
    engine::Handle<engine::GameObject> pomble;
    engine::Handle<SSPreviewAndSave> ssPreviewAndSave;
    OnScreenshotTakenDelegate onScreenshotTakenMethod;
    bool isFaceTracking = false;

    void Start() override;
    void OnDestroy() override;

    void SwitchCamera();
    void OnExitButtonPressed();
    void OnScreenshotButtonPressed();
    void OnCancelButtonPressed();
    void OnSaveButtonPressed();
    void OnHelpButtonPressed();
    void SkipFrame();
    void OnScreenshotTaken();

    int GetCurrentCamera() const { return currentCamera; }

private:
    void SetUpScene();
    void CreatePomble();
    void ShowCameraPicture(const engine::Picture& frame);

    engine::CameraService* _cameraDevice = nullptr;
    int currentCamera = -1;
};

} // namespace game
