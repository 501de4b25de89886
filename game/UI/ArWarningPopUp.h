#pragma once

#include "engine/core/Component.h"

namespace game {

// The safety warning over the AR mode's first screen: go back home, or go on into the mode.
class ArWarningPopUp final : public engine::Component {
public:
    void Close();
    void ARModeClose();
};

} // namespace game
