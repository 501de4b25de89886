#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

namespace game {

// Scenery: a cloud that drifts up a little while the view scrolls, so it seems further away.
class WibbetJumpCloud final : public engine::Component {
public:
    static constexpr float driftSpeed = 2.0f;

    void Start() override;
    void Update() override;

    std::vector<std::string> spriteVariations;
    engine::Handle<engine::Camera> camera;

private:
    float lastCamPos = 0.0f;
};

} // namespace game
