#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

// An on/off switch. `graphic` is shown while on, `offGraphic` while off.
class Toggle final : public Selectable {
public:
    UiEvent<bool> onValueChanged;
    Handle<GameObject> graphic;
    Handle<GameObject> offGraphic;

    bool IsOn() const { return _isOn; }
    // Tells the listeners when the value changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    ToggleGroup* GetGroup() const;
    void SetGroup(ToggleGroup* group);

    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Set(bool isOn, bool notify);
    void ShowState();

    bool _isOn = false;
    Handle<ToggleGroup> _group;
};

} // namespace engine
