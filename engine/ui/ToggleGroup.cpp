/*
 * Keeps the list of toggles that exclude one another. When one goes on, it calls NotifyToggleOn,
 * which switches the others off through their own setters, with or without notifying as the first
 * change did.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

Toggle* ToggleGroup::GetActiveToggle() const {
    const auto found = std::find_if(_toggles.begin(), _toggles.end(),
                                    [](const Toggle* t) { return t != nullptr && t->IsOn(); });
    return found != _toggles.end() ? *found : nullptr;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) {
        _toggles.push_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(_toggles, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* other : _toggles) {
        if (other == nullptr || other == &toggle || !other->IsOn()) {
            continue;
        }
        // Toggle::Set asks IsSwitchingOff and would refuse to go off without this mark when
        // allowSwitchOff is false.
        _switchingOff = other;
        if (notify) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
        _switchingOff = nullptr;
    }
}

void ToggleGroup::OnDestroy() {
    // Iterates over a copy, because SetGroup(nullptr) calls Unregister, which erases from _toggles
    // during the loop.
    for (Toggle* toggle : std::vector<Handle<Toggle>>(_toggles)) {
        if (toggle != nullptr) {
            toggle->SetGroup(nullptr);
        }
    }
}

} // namespace engine
