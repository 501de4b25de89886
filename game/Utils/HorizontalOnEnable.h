#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class HorizontalLayoutGroup;
}

namespace game {

// Makes a horizontal layout arrange its children again whenever this object is shown.
class HorizontalOnEnable final : public engine::Component {
public:
    static constexpr float ReenableDelaySeconds = 0.01f;

    engine::Handle<engine::HorizontalLayoutGroup> group;

    void OnEnable() override;
};

} // namespace game
