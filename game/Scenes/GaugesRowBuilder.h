#pragma once

namespace engine {
class GameObject;
class RectTransform;
class SceneManager;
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

// Builds the row across `parent` (about 1000x150 canvas units). `uiManager` may be null.
GaugesRow BuildGaugesRow(engine::SceneManager& scenes, engine::RectTransform& parent, UIManager* uiManager);

} // namespace game
