/*
 * Holds an on/off value, shows it by activating one of two objects, and keeps it in step with an
 * optional group. Both setters and clicks pass through Set, which differs only in whether
 * listeners hear of the change.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowState();
}

void Toggle::OnDestroy() {
    SetGroup(nullptr);
}

ToggleGroup* Toggle::GetGroup() const {
    return _group;
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving the old group first keeps the toggle registered with one group at a time.
    if (_group != nullptr) {
        _group->Unregister(*this);
    }
    _group = group;
    if (_group != nullptr) {
        _group->Register(*this);
    }
}

void Toggle::SetIsOn(bool isOn) {
    Set(isOn, true);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    Set(isOn, false);
}

void Toggle::Set(bool isOn, bool notify) {
    if (isOn == _isOn) {
        return;
    }
    // In a group that must keep a choice, a toggle goes off only when the group itself is
    // switching it off for another.
    if (!isOn && _group != nullptr && !_group->allowSwitchOff && !_group->IsSwitchingOff(*this)) {
        return;
    }
    _isOn = isOn;
    ShowState();
    // The others go off before this toggle's listeners run, so those already find a single toggle
    // on.
    if (isOn && _group != nullptr) {
        _group->NotifyToggleOn(*this, notify);
    }
    if (notify) {
        onValueChanged.Invoke(_isOn);
    }
}

void Toggle::ShowState() {
    if (graphic != nullptr) {
        graphic->SetActive(_isOn);
    }
    if (offGraphic != nullptr) {
        offGraphic->SetActive(!_isOn);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

} // namespace engine
