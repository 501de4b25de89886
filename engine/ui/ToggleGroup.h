#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Toggle;

// At most one of its toggles is on; with allowSwitchOff false, exactly one once any is on.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    const std::vector<Handle<Toggle>>& GetToggles() const { return _toggles; }
    Toggle* GetActiveToggle() const;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Switches the group's other toggles off.
    void NotifyToggleOn(Toggle& toggle, bool notify);
    // True while the group itself switches this toggle off.
    bool IsSwitchingOff(const Toggle& toggle) const { return _switchingOff == &toggle; }

    void OnDestroy() override;

private:
    std::vector<Handle<Toggle>> _toggles;
    const Toggle* _switchingOff = nullptr;
};

} // namespace engine
