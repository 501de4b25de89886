#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/FrameSystem.h"

namespace engine {

class Application;
class Picture;

// One camera the device has.
struct CameraInfo {
    std::string name;
    bool frontFacing = false;
};

// The device's cameras: list them, run one camera's preview at a time, switch between them. A
// running preview delivers its newest frame once per frame (on the main thread, at the start of
// the frame) as a picture of the camera's own size and aspect ratio; the picture stays owned by
// the service, is updated in place and lives until the preview stops.
class CameraService : public FrameSystem {
public:
    using FrameCallback = std::function<void(const Picture& frame)>;

    // The application's cameras, made on first use: the synthetic test picture when the setting
    // `camera_source` is "test", else the V4L2 cameras found. Having none is logged once.
    static CameraService& For(Application& app);

    virtual const std::vector<CameraInfo>& ListCameras() const = 0;
    int CameraCount() const { return static_cast<int>(ListCameras().size()); }
    // Whether a camera preview can be started at all (the modes that need one are offered).
    bool HasCamera() const { return CameraCount() > 0; }
    // Stops any running preview and starts camera `index`; false (logged) when it cannot run.
    virtual bool StartPreview(int index, FrameCallback onFrame) = 0;
    virtual void StopPreview() = 0;
    // The index of the running preview, -1 when none runs.
    virtual int RunningCamera() const = 0;
    // The newest frame of the running preview; null before the first one and with none running.
    virtual const Picture* CurrentFrame() const = 0;
    // Stops the running preview and starts the next camera, wrapping to the first; -1 when there
    // is none, else the index started.
    int SwitchCamera(FrameCallback onFrame);
    // How often a preview was started, for the modes' tests.
    int PreviewStarts() const { return _previewStarts; }

    void OnQuit() override { StopPreview(); }

protected:
    void CountPreviewStart() { ++_previewStarts; }

private:
    int _previewStarts = 0;
};

} // namespace engine
