#pragma once

#include "game/Minigame/Sleep/Bubble.h"

namespace game {

// A bubble kind of its own for templates that want to name it; it behaves as any bubble.
class SmallBubble final : public Bubble {};

} // namespace game
