#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/store/StoreReading.h"

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace game {

class MeterManager;
class UIManager;

// One gauge of the meter panel: a fill bar, a percentage label and a warning animation that
// plays while the need is low. Each kind chooses the meter it shows.
class MeterComponent : public engine::Component {
public:
    static constexpr const char* StartWarningTrigger = "StartWarning";
    static constexpr const char* DeactivateTrigger = "Deactivate";
    static constexpr const char* ActivateTrigger = "Activate";
    static constexpr int DefaultWarningThresholdPercentage = 30;

    // The base takes the hub's meter manager; each kind extends it.
    void Start() override;
    void Update() override;

    void UpdateSlider();
    bool ShouldUpdateValue() const { return _meterManager != nullptr; }
    // A kind's value is read from the store, so it is read again only after a write to it.
    virtual int GetPercentageValueInternal() const { return 100; }

    int GetWarningThresholdPercentage() const { return _warningThresholdPercentage; }
    // Clamped to 0..100.
    void SetWarningThresholdPercentage(int percentage);
    int GetPreviousValue() const { return _previousValue; }
    // Sets the warning's triggers again on the next refresh (after something else set them).
    void RefreshWarning() { _warningShown = WarningUnknown; }

    engine::Handle<UIManager> uiManager;
    engine::Handle<engine::Text> label;
    engine::Handle<engine::Image> slider;
    engine::Handle<engine::Animator> animator;
    // Shown while the warning is: the shake alone is easy to miss.
    engine::Handle<engine::GameObject> warningMark;
    bool EnableWarningAnimation = false;

protected:
    engine::Handle<MeterManager> _meterManager;

private:
    enum WarningShown { WarningUnknown, WarningOff, WarningOn };

    int ReadValue();
    void ShowWarning(bool warn);

    int _warningThresholdPercentage = DefaultWarningThresholdPercentage;
    int _previousValue = -1; // nothing shown yet
    engine::StoreReading<int> _value;
    WarningShown _warningShown = WarningUnknown;
    // What the last refresh wrote to, and whether it showed warnings.
    bool _shownWithWarning = false;
    engine::Handle<engine::Image> _shownSlider;
    engine::Handle<engine::GameObject> _shownMark;
};

} // namespace game
