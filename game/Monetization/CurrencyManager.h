#pragma once

#include "engine/core/Component.h"

namespace game {

// Creates the two currency keys when it is created; it has no other duty.
class CurrencyManager final : public engine::Component {
public:
    void Awake() override;
};

} // namespace game
