#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

// Keeps the view on the player on its way up; it never follows it down.
class WibbetJumpCameraFollow final : public engine::Component {
public:
    void LateUpdate() override;

    engine::Handle<engine::GameObject> player;
};

} // namespace game
