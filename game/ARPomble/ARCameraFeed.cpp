/*
 * Starts the camera preview with the scene and stops it when the component is destroyed. If there
 * is no camera or the preview will not start, it logs that and loads the home scene instead.
 */
#include "game/ARPomble/ARCameraFeed.h"

#include <vector>

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/CameraService.h"
#include "game/Scenes/SceneNames.h"

namespace game {

void ARCameraFeed::Start() {
    engine::CameraService& cameras = engine::CameraService::For(App());
    // The frame callback is empty because this component does nothing with the pictures.
    if (!cameras.HasCamera() || !cameras.StartPreview(BackCamera(), [](const engine::Picture&) {})) {
        App().GetLog().Write("[ARCore] no camera to run: back to the home");
        App().GetSceneManager().LoadScene(SceneNames::Master);
    }
}

void ARCameraFeed::OnDestroy() {
    engine::CameraService& cameras = engine::CameraService::For(App());
    // A refused start leaves nothing to stop.
    if (cameras.RunningCamera() >= 0) {
        cameras.StopPreview();
    }
}

int ARCameraFeed::BackCamera() const {
    const std::vector<engine::CameraInfo>& list = engine::CameraService::For(App()).ListCameras();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].frontFacing) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

} // namespace game
