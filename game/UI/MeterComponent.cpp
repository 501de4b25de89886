#include "game/UI/MeterComponent.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/MeterManager.h"

namespace game {

void MeterComponent::Start() {
    _meterManager = &AppManager::instance->GetMeterManager();
}

void MeterComponent::Update() {
    if (ShouldUpdateValue()) {
        UpdateSlider();
    }
}

void MeterComponent::SetWarningThresholdPercentage(int percentage) {
    _warningThresholdPercentage = std::clamp(percentage, 0, 100);
}

// Each handle is looked up once, and only when something may have changed: this runs for every
// gauge in every frame, and the value moves a point every few minutes.
void MeterComponent::UpdateSlider() {
    const int value = ReadValue();
    if (value == _previousValue && EnableWarningAnimation == _shownWithWarning && slider == _shownSlider &&
        warningMark == _shownMark && (!EnableWarningAnimation || _warningShown != WarningUnknown)) {
        return;
    }
    _shownWithWarning = EnableWarningAnimation;
    _shownSlider = slider;
    _shownMark = warningMark;
    if (engine::Image* fill = slider) {
        fill->SetFillAmount(static_cast<float>(value) / 100.0f);
    }
    const bool low = value < _warningThresholdPercentage;
    if (engine::GameObject* mark = warningMark) {
        mark->SetActive(EnableWarningAnimation && low);
    }
    if (EnableWarningAnimation) {
        ShowWarning(low);
    }
    if (value != _previousValue) {
        if (engine::Text* percentage = label) {
            percentage->SetText(std::to_string(value) + "%");
        }
    }
    _previousValue = value;
}

int MeterComponent::ReadValue() {
    return _value.Get(App().GetStore(), [this] { return GetPercentageValueInternal(); });
}

// Triggers stay set until a transition takes them, so setting them again in every frame of the
// same outcome changes nothing: they are set when the outcome changes. The gauge table lets the
// calm state take a "Deactivate" that no warning needs, so none is left over to end a warning
// that starts later.
void MeterComponent::ShowWarning(bool warn) {
    const WarningShown shown = warn ? WarningOn : WarningOff;
    if (shown == _warningShown || animator == nullptr) {
        return;
    }
    _warningShown = shown;
    if (warn) {
        animator->SetTrigger(StartWarningTrigger);
    } else {
        animator->ResetTrigger(StartWarningTrigger);
        animator->SetTrigger(DeactivateTrigger);
    }
}

} // namespace game
