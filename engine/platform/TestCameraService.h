#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/CameraService.h"

namespace engine {

class Time;

// Synthetic cameras for machines without one, for tests and for trying the camera modes: a
// moving picture of colour bars and a bouncing disc, its colours telling the cameras apart.
// The picture follows the game time, so a headless run sees the same frames every time.
class TestCameraService final : public CameraService {
public:
    static constexpr std::string_view SourceName = "test";
    static constexpr int FrameWidth = 480;
    static constexpr int FrameHeight = 360;

    explicit TestCameraService(const Time& time, int cameraCount = 2);
    ~TestCameraService() override;

    const std::vector<CameraInfo>& ListCameras() const override { return _cameras; }
    bool StartPreview(int index, FrameCallback onFrame) override;
    void StopPreview() override;
    int RunningCamera() const override { return _running; }
    const Picture* CurrentFrame() const override { return _hasFrame ? _frame.get() : nullptr; }

    void BeginFrame() override;

private:
    void Paint(double seconds);

    const Time& _time;
    std::vector<CameraInfo> _cameras;
    std::unique_ptr<Picture> _frame;
    FrameCallback _onFrame;
    int _running = -1;
    bool _hasFrame = false;
};

} // namespace engine
