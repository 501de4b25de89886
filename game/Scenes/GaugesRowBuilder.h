#pragma once

namespace engine {
class GameObject;
class ScreenBinding;
} // namespace engine

namespace game {

class BestieMeter;
class HappyMeter;
class HungerMeter;
class SleepMeter;
class UIManager;

// The four gauges of the meter panel, left to right energy, fullness, bestie happiness and
// happiness, each with its glow (hidden) behind it.
struct GaugesRow {
    engine::GameObject* sleepMeter = nullptr;
    engine::GameObject* hungerMeter = nullptr;
    engine::GameObject* bestieMeter = nullptr;
    engine::GameObject* happyMeter = nullptr;
    engine::GameObject* sleepMeterGlow = nullptr;
    engine::GameObject* hungerMeterGlow = nullptr;
    engine::GameObject* bestieMeterGlow = nullptr;
    engine::GameObject* happyMeterGlow = nullptr;
    SleepMeter* sleep = nullptr;
    HungerMeter* hunger = nullptr;
    BestieMeter* bestie = nullptr;
    HappyMeter* happy = nullptr;
};

// Gives the row of a built screen (assets/screens/gauges.json) its gauge components. `uiManager`
// may be null.
GaugesRow BindGaugesRow(const engine::ScreenBinding& screen, UIManager* uiManager);

} // namespace game
