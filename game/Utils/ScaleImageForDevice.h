#pragma once

#include "engine/core/Component.h"

namespace game {

// Shrinks a picture on wide, tablet-like screens, where it would otherwise crowd the view.
class ScaleImageForDevice final : public engine::Component {
public:
    void Start() override;
};

} // namespace game
