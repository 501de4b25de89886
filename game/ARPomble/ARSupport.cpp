#include "game/ARPomble/ARSupport.h"

#include "engine/settings/Settings.h"

namespace game {

bool ARSupport::IsAvailable(const engine::Settings& settings) {
    return settings.GetString(CameraSourceSetting) == TestCameraSource;
}

} // namespace game
