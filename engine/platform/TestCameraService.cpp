#include "engine/platform/TestCameraService.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// 0xRRGGBB as the bytes of an opaque RGBA pixel in memory.
std::uint32_t Opaque(std::uint32_t rgb) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(rgb >> 16),
                                    static_cast<unsigned char>(rgb >> 8), static_cast<unsigned char>(rgb),
                                    0xFF};
    std::uint32_t pixel;
    std::memcpy(&pixel, bytes, sizeof pixel);
    return pixel;
}

// A triangle wave between 0 and `span`, `period` seconds long.
double Bounce(double seconds, double period, double span) {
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
    _hasFrame = true;
    if (_onFrame) {
        // A copy: the callback may stop or switch the preview.
        const FrameCallback onFrame = _onFrame;
        onFrame(*_frame);
    }
}

// The bars are the same in every row: one row is worked out, copied down, and the disc drawn
// over the rows it crosses.
void TestCameraService::Paint(double seconds) {
    const double barWidth = static_cast<double>(FrameWidth) / BarCount;
    const double shift = seconds * BarsPerSecond * barWidth;
    for (int x = 0; x < FrameWidth; ++x) {
        const int bar = static_cast<int>(std::floor((x + shift) / barWidth));
        _row[x] = Opaque(BarColors[((bar + _running) % BarCount + BarCount) % BarCount]);
    }
    const double discX = DiscRadius + Bounce(seconds, 3.0, FrameWidth - 2.0 * DiscRadius);
    const double discY = DiscRadius + Bounce(seconds, 2.2, FrameHeight - 2.0 * DiscRadius);
    SDL_Surface* surface = _frame->Surface();
    for (int y = 0; y < FrameHeight; ++y) {
        auto* pixels =
            reinterpret_cast<unsigned char*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        std::memcpy(pixels, _row.data(), _row.size() * sizeof(std::uint32_t));
        const double dy = y - discY;
        if (std::abs(dy) > DiscRadius) {
            continue;
        }
        const double halfChord = std::sqrt(DiscRadius * DiscRadius - dy * dy);
        const int left = std::max(0, static_cast<int>(std::ceil(discX - halfChord)));
        const int right = std::min(FrameWidth - 1, static_cast<int>(std::floor(discX + halfChord)));
        if (right >= left) {
            std::memset(pixels + left * 4, 0xFF, static_cast<std::size_t>(right - left + 1) * 4);
        }
    }
    _frame->MarkChanged();
}

} // namespace engine
