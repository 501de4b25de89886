#pragma once

#include "game/UI/MeterComponent.h"

namespace game {

// The gauge of the pet's happiness; it warns from its first frame.
class HappyMeter final : public MeterComponent {
public:
    void Start() override;
    int GetPercentageValueInternal() const override;
};

} // namespace game
