#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace game {

// A steering button: held down, it steers; let go, it stops. Its element needs a picture that
// takes presses.
class WibbetJumpSteerButton final : public engine::Component, public engine::PressHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    std::function<void()> onPressed;
    std::function<void()> onReleased;
};

} // namespace game
