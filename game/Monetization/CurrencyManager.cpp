/*
 * Gives a store that lacks the ice cream or candy key a starting balance of 100 or 5; an existing
 * value, even zero, is kept.
 */
#include "game/Monetization/CurrencyManager.h"

#include "engine/app/Application.h"
#include "game/Utils/Constants.h"

namespace game {

void CurrencyManager::Awake() {
    engine::Store& store = App().GetStore();
    if (!store.HasKey(Constants::ICECREAM)) {
        store.SetInt(Constants::ICECREAM, 100);
    }
    if (!store.HasKey(Constants::CANDY)) {
        store.SetInt(Constants::CANDY, 5);
    }
}

} // namespace game
