#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// Marks the root of a tree built from a screen file, so that a live reload finds it again.
class ScreenInstance final : public Component {
public:
    std::string file;
};

} // namespace engine
