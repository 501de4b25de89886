#pragma once

#include "game/UI/MeterComponent.h"

namespace game {

// The gauge of the pet's fullness; it warns from its first frame.
class HungerMeter final : public MeterComponent {
public:
    void Start() override;
    int GetPercentageValueInternal() const override;
};

} // namespace game
