#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/CameraService.h"

namespace engine {

class Log;

// The Video4Linux2 cameras of the machine (/dev/video0 to /dev/video63 that capture video),
// opened through libv4l2 so that any pixel format the camera gives arrives as RGB. Frames are
// read without blocking, the newest one per frame.
class V4l2CameraService final : public CameraService {
public:
    explicit V4l2CameraService(Log& log);
    ~V4l2CameraService() override;

    const std::vector<CameraInfo>& ListCameras() const override { return _cameras; }
    bool StartPreview(int index, FrameCallback onFrame) override;
    void StopPreview() override;
    int RunningCamera() const override { return _running; }
    const Picture* CurrentFrame() const override { return _hasFrame ? _frame.get() : nullptr; }

    void BeginFrame() override;

private:
    bool Configure(int device);
    bool ReadFrame();
    void CopyToFrame();

    Log& _log;
    std::vector<CameraInfo> _cameras;
    std::vector<std::string> _paths;
    std::vector<unsigned char> _buffer;
    std::unique_ptr<Picture> _frame;
    FrameCallback _onFrame;
    int _device = -1;
    int _running = -1;
    int _width = 0;
    int _height = 0;
    int _bytesPerLine = 0;
    bool _hasFrame = false;
};

} // namespace engine
