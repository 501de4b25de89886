#pragma once

namespace engine {
class Settings;
}

namespace game {

// Whether this machine can run the camera modes: the home offers the AR button only then.
struct ARSupport {
    static constexpr const char* CameraSourceSetting = "camera_source";
    static constexpr const char* TestCameraSource = "test";

    static bool IsAvailable(const engine::Settings& settings);
};

} // namespace game
