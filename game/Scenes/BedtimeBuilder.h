#pragma once

#include <vector>

namespace engine {
class GameObject;
class LegacyAnimation;
class SceneManager;
class ScreenBinding;
class Transform;
} // namespace engine

namespace game {

class SleepMeter;
class SleepMinigame;
class UIManager;

// Where the bedroom's sleep pieces go.
struct BedtimePlaces {
    int room = 0;                          // HomeLayout's room index of the bedroom
    engine::Transform* roomRoot = nullptr; // the bedroom's world root (unrotated, unscaled)
};

// The bedroom's sleep pieces, all wired into the sleep gauge's fields.
struct BedtimePieces {
    // In the room: the lamp (its dark picture always, its lit one on top while awake), the
    // blinds over the window and the night layer.
    engine::GameObject* lampOff = nullptr;
    engine::GameObject* lampLight = nullptr;
    engine::GameObject* blinds = nullptr;
    engine::LegacyAnimation* blindsClip = nullptr;
    engine::GameObject* faderSleep = nullptr;
    // On the screen (assets/screens/home.json): the lamp button and its two pictures, the "z" by
    // the pet's head, the asleep marks and the bubble game.
    engine::GameObject* lampButton = nullptr;
    engine::GameObject* lampIcon = nullptr;
    engine::GameObject* lampIconOff = nullptr;
    engine::GameObject* zzz = nullptr;
    std::vector<engine::GameObject*> sleepIndicators;
    SleepMinigame* sleepMinigame = nullptr;
};

// Builds the room's pieces, binds the screen's and wires them all into the sleep gauge.
BedtimePieces BuildBedtime(engine::SceneManager& scenes, const BedtimePlaces& places,
                           const engine::ScreenBinding& screen, SleepMeter& sleepMeter, UIManager* uiManager);

} // namespace game
