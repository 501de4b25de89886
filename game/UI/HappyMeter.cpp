/*
 * Extends the base gauge's start, which fetches the meter manager that the happiness reading
 * dereferences.
 */
#include "game/UI/HappyMeter.h"

#include "game/Misc/MeterManager.h"

namespace game {

void HappyMeter::Start() {
    MeterComponent::Start();
    EnableWarningAnimation = true;
}

int HappyMeter::GetPercentageValueInternal() const {
    return _meterManager->GetPombleHappinessPercentage();
}

} // namespace game
