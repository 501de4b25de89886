#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/UI/MeterComponent.h"

namespace engine {
class GameObject;
class LegacyAnimation;
} // namespace engine

namespace game {

class SleepMinigame;

// The energy gauge, and the bedroom's sleep controller: it puts the pet to bed and wakes it
// through the meter manager, closes and opens the blinds, dims the room, switches the lamp and
// turns the dream-bubble game on and off. It warns of low energy only while the pet is awake.
class SleepMeter final : public MeterComponent {
public:
    static constexpr const char* BlindsClip = "anm_envr_bedroom_slatClose";
    static constexpr float BlindsClipSeconds = 1.2f;
    static constexpr float DimmingDelaySeconds = 0.5f;
    static constexpr const char* DimmingCall = "DimTheRoom";

    void Start() override;
    int GetPercentageValueInternal() const override;

    void PutToSleep();
    void WakeUp();
    void LampButtonPressed();
    // Bound to the bedroom's room buttons: go at once when awake, ask first when asleep.
    void CheckIfSleeping(const std::string& destination);

    engine::Handle<engine::GameObject> zzz;
    // The lamp's lit picture in the room, shown while the pet is awake.
    engine::Handle<engine::GameObject> lampLight;
    engine::Handle<engine::GameObject> faderSleep;
    bool isSleeping = true;
    engine::Handle<engine::LegacyAnimation> blinds;
    engine::Handle<engine::GameObject> lampIcon;
    engine::Handle<engine::GameObject> lampIconOff;
    std::vector<engine::Handle<engine::GameObject>> sleepIndicators;
    engine::Handle<SleepMinigame> sleepMinigame;

private:
    void DimTheRoom();
    void ShowSleepIndicators(bool shown);
    void EnableBubbleGame(bool enabled);
};

} // namespace game
