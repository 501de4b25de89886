/*
 * Extends the base gauge's start, which fetches the meter manager that the hunger reading
 * dereferences.
 */
#include "game/UI/HungerMeter.h"

#include "game/Misc/MeterManager.h"

namespace game {

void HungerMeter::Start() {
    MeterComponent::Start();
    EnableWarningAnimation = true;
}

int HungerMeter::GetPercentageValueInternal() const {
    return _meterManager->GetHungerPercentage();
}

} // namespace game
