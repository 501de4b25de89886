#pragma once

#include "engine/core/Component.h"

namespace game {

// The studio's credits page; its one button goes back home.
class PombleIndustriesManager final : public engine::Component {
public:
    void ExitPombleIndustries();
};

} // namespace game
