#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Bound to buttons that lead to another scene.
class GoToScene final : public engine::Component {
public:
    void GoTo(const std::string& s);
};

} // namespace game
