/*
 * Lists the capture devices once, at construction, then streams from one of them at a time.
 * `StartPreview` opens and configures the device, and each `BeginFrame` drains the frames that are
 * ready into a byte buffer, converts the last one to the picture and calls the callback. An open
 * device means a running preview: `_device` and `_running` are set together and cleared together
 * in `StopPreview`, which a read error also goes through.
 */
#include "engine/platform/V4l2CameraService.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>

#include "engine/log/Log.h"
#include "engine/render/Picture.h"

namespace engine {

namespace {

constexpr int MaximumDevices = 64;
constexpr int WantedWidth = 640;
constexpr int WantedHeight = 480;

// A signal can interrupt the call before it is done, so it is repeated until it gives a real
// answer.
int Control(int device, unsigned long request, void* argument) {
    int result;
    do {
        result = v4l2_ioctl(device, request, argument);
    } while (result == -1 && errno == EINTR);
    return result;
}

// The capabilities of the device node itself where the driver tells them apart.
std::uint32_t NodeCapabilities(const v4l2_capability& capability) {
    return (capability.capabilities & V4L2_CAP_DEVICE_CAPS) != 0 ? capability.device_caps
                                                                 : capability.capabilities;
}

} // namespace

// `_cameras` and `_paths` grow together, so a camera's index also finds its path. The index is not
// the device number: if only video0 and video2 capture, video2 is camera 1.
V4l2CameraService::V4l2CameraService(Log& log)
    : _log(log) {
    for (int i = 0; i < MaximumDevices; ++i) {
        const std::string path = "/dev/video" + std::to_string(i);
        const int device = v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK);
        if (device < 0) {
            continue;
        }
        v4l2_capability capability{};
        if (Control(device, VIDIOC_QUERYCAP, &capability) == 0 &&
            (NodeCapabilities(capability) & V4L2_CAP_VIDEO_CAPTURE) != 0) {
            _cameras.push_back({reinterpret_cast<const char*>(capability.card), false});
            _paths.push_back(path);
        }
        // Each probed device is closed again; the preview opens its own later by path.
        v4l2_close(device);
    }
}

V4l2CameraService::~V4l2CameraService() {
    StopPreview();
}

bool V4l2CameraService::StartPreview(int index, FrameCallback onFrame) {
    // Frees the running device before another is opened, even when the new index turns out to be
    // invalid.
    StopPreview();
    if (index < 0 || index >= CameraCount()) {
        return false;
    }
    const int device = v4l2_open(_paths[index].c_str(), O_RDWR | O_NONBLOCK);
    if (device < 0) {
        _log.Warn("Camera: cannot open " + _paths[index] + ": " + std::strerror(errno));
        return false;
    }
    if (!Configure(device)) {
        // Until `_device` takes the descriptor over below, `StopPreview` does not know of it, so
        // each failure closes it here.
        v4l2_close(device);
        return false;
    }
    _frame = Picture::Create(_width, _height);
    if (!_frame) {
        v4l2_close(device);
        return false;
    }
    _device = device;
    _running = index;
    _onFrame = std::move(onFrame);
    CountPreviewStart();
    return true;
}

bool V4l2CameraService::Configure(int device) {
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = WantedWidth;
    format.fmt.pix.height = WantedHeight;
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
    format.fmt.pix.field = V4L2_FIELD_ANY;
    // The driver may change the request instead of refusing it, so the format is checked and the
    // size it gave is used, not the wanted one.
    if (Control(device, VIDIOC_S_FMT, &format) != 0 || format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24 ||
        format.fmt.pix.width == 0 || format.fmt.pix.height == 0) {
        _log.Warn("Camera: the camera gives no picture in RGB");
        return false;
    }
    _width = static_cast<int>(format.fmt.pix.width);
    _height = static_cast<int>(format.fmt.pix.height);
    // Rows may be padded. At 640 pixels a row needs at least 1920 bytes, and a smaller reported
    // value is raised to that, so `CopyToFrame` stays inside the buffer.
    _bytesPerLine = std::max(static_cast<int>(format.fmt.pix.bytesperline), _width * 3);
    _buffer.assign(static_cast<std::size_t>(_bytesPerLine) * _height, 0);
    return true;
}

// May be called when nothing runs; a negative `_device` skips the close.
void V4l2CameraService::StopPreview() {
    if (_device >= 0) {
        v4l2_close(_device);
    }
    _device = -1;
    _running = -1;
    _onFrame = nullptr;
    _hasFrame = false;
    _frame.reset();
}

void V4l2CameraService::BeginFrame() {
    if (_device < 0) {
        return;
    }
    bool received = false;
    // Each read overwrites the buffer, so after the loop it holds the newest frame and the older
    // ones are dropped without being converted.
    while (ReadFrame()) {
        received = true;
    }
    // `ReadFrame` may have stopped the preview after an earlier frame arrived; `_frame` is then
    // gone and must not be written.
    if (!received || _device < 0) {
        return;
    }
    CopyToFrame();
    _hasFrame = true;
    if (_onFrame) {
        // A copy: the callback may stop or switch the preview.
        const FrameCallback onFrame = _onFrame;
        onFrame(*_frame);
    }
}

// One whole frame into the buffer; false when none is ready (or the camera failed, logged once
// as the preview stops).
bool V4l2CameraService::ReadFrame() {
    const ssize_t read = v4l2_read(_device, _buffer.data(), _buffer.size());
    if (read >= 0) {
        return read > 0;
    }
    // EAGAIN means no frame is ready yet, and EINTR ends the reading until the next frame.
    // Anything else stops the preview, and the message is built first because closing the device
    // may change `errno`.
    if (errno != EAGAIN && errno != EINTR) {
        _log.Warn(std::string("Camera: the preview stopped: ") + std::strerror(errno));
        StopPreview();
    }
    return false;
}

void V4l2CameraService::CopyToFrame() {
    for (int y = 0; y < _height; ++y) {
        // Steps by the line length, not by width times three, to skip padding at the end of each
        // row.
        const unsigned char* row = _buffer.data() + static_cast<std::size_t>(y) * _bytesPerLine;
        for (int x = 0; x < _width; ++x) {
            const unsigned char* rgb = row + x * 3;
            // Packs red, green and blue from the top byte down with full alpha: bytes 0x10, 0x20,
            // 0x30 become 0x102030FF.
            _frame->SetPixel(x, y,
                             (std::uint32_t{rgb[0]} << 24) | (std::uint32_t{rgb[1]} << 16) |
                                 (std::uint32_t{rgb[2]} << 8) | 0xFFu);
        }
    }
}

} // namespace engine
