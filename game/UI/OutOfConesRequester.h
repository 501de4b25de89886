#pragma once

#include "engine/core/Component.h"

namespace game {

// A component whose purchase was short of cones (the food shop's items, the character shop, the
// costume purchase). When the player pays the missing cones in candy, the screen manager asks it
// to finish that purchase: it grants the item without charging again.
class OutOfConesRequester : public engine::Component {
public:
    virtual void CompletePurchasePaidWithCandy() = 0;
};

} // namespace game
