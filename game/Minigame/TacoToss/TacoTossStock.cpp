/*
 * Deals taco indices from the back of a list, so a stock of 3 hands out 2, 1 and 0; a score keeps
 * the current index, a miss gives it up until Refill.
 */
#include "game/Minigame/TacoToss/TacoTossStock.h"

namespace game {

TacoTossStock::TacoTossStock(int tacoCount)
    : tacoCount(tacoCount) {
    Refill();
}

void TacoTossStock::Refill() {
    spares.clear();
    for (int taco = 0; taco < tacoCount; ++taco) {
        spares.push_back(taco);
    }
    current = None;
}

TacoTossStock::Toss TacoTossStock::NextToss(bool currentScored) {
    const bool scored = current != None && currentScored;
    if (spares.empty() && !scored) {
        return Toss::GameOver;
    }
    if (scored) {
        return Toss::SameTacoAgain;
    }
    current = spares.back();
    spares.pop_back();
    return Toss::NextTaco;
}

} // namespace game
