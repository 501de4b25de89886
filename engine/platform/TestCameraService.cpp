/*
 * Paints a moving test picture into one reused frame each time a frame begins while a preview
 * runs. `StartPreview` makes the frame and records the camera, `BeginFrame` paints it and passes
 * it to the callback, and `StopPreview` drops it all. The picture depends only on the time and the
 * camera index.
 */
#include "engine/platform/TestCameraService.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/render/Picture.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr int BarCount = 6;
constexpr double BarsPerSecond = 0.5;
constexpr double DiscRadius = 40.0;

// Bar colours as 0xRRGGBB; each camera starts at another bar.
constexpr std::uint32_t BarColors[BarCount] = {0xE8574A, 0xF2B134, 0x6ABF69, 0x3FA7D6, 0x7B5EA7, 0xEE7FB0};

// Moves the colour up a byte and fills the lowest with full alpha: 0xE8574A becomes 0xE8574AFF.
std::uint32_t Opaque(std::uint32_t rgb) {
    return (rgb << 8) | 0xFFu;
}

// A triangle wave between 0 and `span`, `period` seconds long.
double Bounce(double seconds, double period, double span) {
    // With a period of 3, second 0.75 gives phase 0.25 and half the span on the way up; second
    // 2.25 gives phase 0.75 and half the span on the way down.
    const double phase = std::fmod(seconds / period, 1.0);
    return (phase < 0.5 ? phase * 2.0 : (1.0 - phase) * 2.0) * span;
}

} // namespace

TestCameraService::TestCameraService(const Time& time, int cameraCount)
    : _time(time) {
    for (int i = 0; i < cameraCount; ++i) {
        _cameras.push_back({"Test camera " + std::to_string(i + 1), i == 1});
    }
}

TestCameraService::~TestCameraService() = default;

bool TestCameraService::StartPreview(int index, FrameCallback onFrame) {
    // Stopping comes first, so a start that fails also leaves no preview running.
    StopPreview();
    if (index < 0 || index >= CameraCount()) {
        return false;
    }
    _frame = Picture::Create(FrameWidth, FrameHeight);
    if (!_frame) {
        return false;
    }
    _running = index;
    _onFrame = std::move(onFrame);
    CountPreviewStart();
    return true;
}

void TestCameraService::StopPreview() {
    _running = -1;
    _onFrame = nullptr;
    _hasFrame = false;
    _frame.reset();
}

void TestCameraService::BeginFrame() {
    if (_running < 0) {
        return;
    }
    Paint(_time.UnscaledTotalTime());
    // Until this first paint `CurrentFrame` gives null, although the picture already exists.
    _hasFrame = true;
    if (_onFrame) {
        // A copy: the callback may stop or switch the preview.
        const FrameCallback onFrame = _onFrame;
        // The picture belongs to the service: a callback that stops or switches the preview
        // destroys it and must not use it afterwards.
        onFrame(*_frame);
    }
}

void TestCameraService::Paint(double seconds) {
    const double barWidth = static_cast<double>(FrameWidth) / BarCount;
    // Bars are 480 / 6 = 80 pixels wide, so the pattern moves 40 pixels to the left per second.
    const double shift = seconds * BarsPerSecond * barWidth;
    // The centre stays a radius away from the edges, between 40 and 440 across; the differing
    // periods keep the two directions out of step.
    const double discX = DiscRadius + Bounce(seconds, 3.0, FrameWidth - 2.0 * DiscRadius);
    const double discY = DiscRadius + Bounce(seconds, 2.2, FrameHeight - 2.0 * DiscRadius);
    for (int y = 0; y < FrameHeight; ++y) {
        const double dy = y - discY;
        for (int x = 0; x < FrameWidth; ++x) {
            const double dx = x - discX;
            if (dx * dx + dy * dy <= DiscRadius * DiscRadius) {
                _frame->SetPixel(x, y, 0xFFFFFFFFu);
                continue;
            }
            const int bar = static_cast<int>(std::floor((x + shift) / barWidth));
            // The second modulo keeps the index in range even for a negative bar. Camera 1 shows
            // bar 5 in colour (5 + 1) % 6 = 0.
            const std::uint32_t rgb = BarColors[((bar + _running) % BarCount + BarCount) % BarCount];
            _frame->SetPixel(x, y, Opaque(rgb));
        }
    }
}

} // namespace engine
