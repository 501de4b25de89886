/*
 * Sets the picture's scale and position once at start, by the screen's width divided by its
 * height.
 */
#include "game/Utils/ScaleImageForDevice.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace game {

void ScaleImageForDevice::Start() {
    const float aspect =
        static_cast<float>(engine::Screen::Width) / static_cast<float>(engine::Screen::Height);
    App().GetLog().Write("curAspect:" + std::to_string(aspect));
    engine::Transform& transform = GetTransform();
    // The wider case is tested first: 3:4 is 0.75 and lands here, 9:16 is 0.5625 and takes the
    // next branch, and 0.5 or less keeps the scene's own layout.
    if (aspect > 0.6f) {
        transform.SetLocalScale(glm::vec3(0.55f));
        transform.SetLocalPosition({0.0f, 100.0f, 0.0f});
    } else if (aspect > 0.5f) {
        transform.SetLocalScale(glm::vec3(0.58f));
        transform.SetLocalPosition({0.0f, 70.0f, 0.0f});
    }
}

} // namespace game
