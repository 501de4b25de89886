/*
 * Supplies the shared meter with the bestie happiness percentage and turns its warning animation
 * on.
 */
#include "game/UI/BestieMeter.h"

#include "game/Misc/MeterManager.h"

namespace game {

void BestieMeter::Start() {
    MeterComponent::Start();
    EnableWarningAnimation = true;
}

int BestieMeter::GetPercentageValueInternal() const {
    return _meterManager->GetBestieHappinessPercentage();
}

} // namespace game
