#pragma once

#include "engine/core/Component.h"

namespace game {

// The first scene's controller: two seconds after its first frame it opens the home.
class SplashScreenController final : public engine::Component {
public:
    static constexpr float SecondsBeforeHome = 2.0f;

    void Start() override;
};

} // namespace game
