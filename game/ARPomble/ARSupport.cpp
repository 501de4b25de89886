/*
 * Asks the application's camera service on each call and remembers no answer.
 */
#include "game/ARPomble/ARSupport.h"

#include "engine/platform/CameraService.h"

namespace game {

bool ARSupport::IsAvailable(engine::Application& app) {
    return engine::CameraService::For(app).HasCamera();
}

} // namespace game
