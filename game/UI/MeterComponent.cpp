#include "game/UI/MeterComponent.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Misc/AppManager.h"

namespace game {
namespace {

// Triggers stay set until a transition takes them; setting one that is already set changes
// nothing, so skip it (and the allocation) in the frames where nothing changed.
void SetTriggerOnce(engine::Animator& animator, const char* trigger) {
    if (!animator.IsTriggerSet(trigger)) {
        animator.SetTrigger(trigger);
    }
}

} // namespace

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

void MeterComponent::UpdateSlider() {
    const int value = GetPercentageValueInternal();
    if (slider != nullptr) {
        slider->SetFillAmount(static_cast<float>(value) / 100.0f);
    }
    if (EnableWarningAnimation) {
        ShowWarning(value < _warningThresholdPercentage);
    }
    if (value != _previousValue && label != nullptr) {
        label->SetText(std::to_string(value) + "%");
    }
    _previousValue = value;
}

void MeterComponent::ShowWarning(bool warn) {
    if (animator == nullptr) {
        return;
    }
    if (warn) {
        SetTriggerOnce(*animator, StartWarningTrigger);
    } else {
        animator->ResetTrigger(StartWarningTrigger);
        SetTriggerOnce(*animator, DeactivateTrigger);
    }
}

} // namespace game
