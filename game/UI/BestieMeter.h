#pragma once

#include "game/UI/MeterComponent.h"

namespace game {

// The gauge of the bestie's happiness; it warns from its first frame.
class BestieMeter final : public MeterComponent {
public:
    void Start() override;
    int GetPercentageValueInternal() const override;
};

} // namespace game
