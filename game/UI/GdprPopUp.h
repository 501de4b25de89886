#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class UIManager;

// The data-consent question of the first run. The answer is kept at once; only a yes lets the
// game's analytics send anything.
class GdprPopUp final : public engine::Component {
public:
    void Awake() override;
    void YesButtonPressed();
    void NoButtonPressed();

    engine::Handle<UIManager> uiManager;

private:
    void Close();
};

} // namespace game
