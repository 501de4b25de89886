#pragma once

#include "engine/core/Component.h"

namespace game {

// Destroys its object once it has lived `seconds` of game time.
class KillObjectInXSecs final : public engine::Component {
public:
    float seconds = 0.0f;
    float timer = 0.0f;

    void Update() override;
};

} // namespace game
