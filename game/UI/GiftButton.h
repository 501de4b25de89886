#pragma once

#include "engine/core/Component.h"

namespace game {

// The gift button of the shop dropdown: no gifts before the tutorial is done.
class GiftButton final : public engine::Component {
public:
    void OnEnable() override;
};

} // namespace game
