/*
 * Picks the camera source once, on first use, and adds it to the application's systems, where
 * later calls find it; switching is built on that source's start and stop.
 */
#include "engine/platform/CameraService.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/platform/TestCameraService.h"
#include "engine/platform/V4l2CameraService.h"

namespace engine {

namespace {

std::unique_ptr<CameraService> MakeCameraService(Application& app) {
    if (app.GetSettings().GetString("camera_source") == TestCameraService::SourceName) {
        return std::make_unique<TestCameraService>(app.GetTime());
    }
    auto cameras = std::make_unique<V4l2CameraService>(app.GetLog());
    if (!cameras->HasCamera()) {
        app.GetLog().Write("Camera: no camera found and no test source (camera_source=test)");
    }
    return cameras;
}

} // namespace

CameraService& CameraService::For(Application& app) {
    if (auto* cameras = app.GetSystem<CameraService>()) {
        return *cameras;
    }
    return app.AddSystem(MakeCameraService(app));
}

int CameraService::SwitchCamera(FrameCallback onFrame) {
    const int count = CameraCount();
    if (count == 0) {
        return -1;
    }
    // Read before StopPreview, which leaves no camera running. With none running, -1 + 1 starts
    // camera 0; with two cameras, 1 is followed by 0. If the start fails, the old preview stays
    // stopped.
    const int running = RunningCamera();
    StopPreview();
    const int next = running + 1 >= count ? 0 : running + 1;
    return StartPreview(next, std::move(onFrame)) ? next : -1;
}

} // namespace engine
