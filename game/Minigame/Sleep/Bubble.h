#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

class BubblePool;

// A dream bubble of the bedtime game. It floats across the bubble game's area (canvas units,
// local to the game's object) from one side to the other, drifting up and down; tapped, it
// bursts, gives its energy and flies into the energy gauge; drifting off the far side it fades.
class Bubble : public engine::Component {
public:
    static constexpr int HorizontalPositionLimit = 750;
    static constexpr int VerticalPositionLimit = 300;
    static constexpr int VerticalSpeedLimit = 50;
    // World units per second of the flight into the gauge.
    static constexpr float BubbleGoToMeterTargetSpeed = 1.0f;
    // Canvas units that make one world unit of that flight, so it takes well under a second
    // across our 1080x1920 canvas.
    static constexpr float CanvasUnitsPerWorldUnit = 1000.0f;
    static constexpr float ArrivalDistance = 0.1f; // world units
    static constexpr float FlightDelaySeconds = 0.1f;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr const char* IdleState = "Idle";
    static constexpr const char* ExplodeTrigger = "Explode";
    static constexpr const char* FadeTrigger = "Fade";
    static constexpr const char* ReleaseCall = "ReleaseBackToPool";
    static constexpr const char* FlightCall = "GoToMeter";

    // "When shown": a side, a height and a drift, from the game's generator.
    void OnEnable() override;
    void Update() override;

    // Bound to the bubble's button with addTime = true.
    void Explode(bool addTime);
    void Randomize(engine::GameObject* sleepMeter);
    void ReleaseBackToPool(float time);

    bool IsBig() const { return _isBig; }
    int GetSleepPointsRecovered() const { return _sleepPointsRecovered; }
    int GetSpeedX() const { return _speedX; }
    float GetSpeedY() const { return _speedY; }
    bool IsGoingLeft() const { return _isGoingLeft; }
    bool IsGoingDown() const { return _isGoingDown; }
    bool CanMove() const { return _canMove; }
    bool IsExploding() const { return _isExploding; }
    bool IsFlyingToMeter() const { return _isFlyingToMeter; }
    bool HasBeenReleased() const { return _hasBeenReleased; }

    engine::Handle<engine::Animator> animator;
    // A random value at or above this makes a big bubble: a quarter of them.
    float bigBubbleChance = 0.75f;
    int bigBubbleSpeed = 110;
    int bigBubbleSleepPointsRecovered = 3;
    int smallBubbleSpeed = 170;
    int smallBubbleSleepPointsRecovered = 1;
    BubblePool* Pool = nullptr;

private:
    void Drift(float deltaTime);
    void DriftVertically(float deltaTime);
    bool HasDriftedOff() const;
    void FlyToMeter(float deltaTime);
    void ReturnToPool();

    int _sleepPointsRecovered = 0;
    int _speedX = 0;
    bool _canMove = false;
    bool _isExploding = false;
    bool _isFlyingToMeter = false;
    bool _isBig = false;
    float _speedY = 0.0f;
    bool _isGoingLeft = false;
    bool _isGoingDown = false;
    engine::Handle<engine::GameObject> _sleepMeter;
    bool _hasBeenReleased = false;
};

} // namespace game
