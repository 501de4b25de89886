#pragma once

#include "engine/core/Component.h"

namespace engine {

// Cuts what its element's children draw, and the presses they take, to its rectangle.
class RectMask final : public Component {};

} // namespace engine
