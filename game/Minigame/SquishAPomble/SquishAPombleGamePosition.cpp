/*
 * Lends a figure to a hole by changing its parent, and hands it back to the former parent when it
 * leaves.
 */
#include "game/Minigame/SquishAPomble/SquishAPombleGamePosition.h"

#include "engine/core/GameObject.h"
#include "game/Minigame/SquishAPomble/SquishAPombleGameMole.h"

namespace game {

void SquishAPombleGamePosition::AddMole(SquishAPombleGameMole& newMole) {
    mole = &newMole;
    // Read before SetParent, or the hole itself would be remembered as the parent to go back to.
    prevParent = newMole.GetTransform().GetParent();
    newMole.GetTransform().SetParent(&GetTransform(), false);
    newMole.ActivateAndSetPosition(*this);
}

void SquishAPombleGamePosition::RemoveMole() {
    if (SquishAPombleGameMole* leaving = mole) {
        mole = nullptr;
        leaving->GetTransform().SetParent(prevParent.Get(), false);
    }
    prevParent = {};
}

} // namespace game
