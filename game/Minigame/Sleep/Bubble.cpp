/*
 * Carries one bubble through a showing: OnEnable places it, Update drifts it, and Explode ends it
 * in one of two ways. A tap pays the points, stops the drift and soon sends the bubble to the
 * meter; drifting off, or the game switching off, fades it instead. Both ways lead to
 * ReleaseBackToPool, which lets a bubble go back once per showing. Size and speed come from
 * Randomize, when the pool hands the bubble out, and not from OnEnable.
 */
#include "game/Minigame/Sleep/Bubble.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/Minigame/Sleep/BubblePool.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Misc/UISoundsPlayer.h"

namespace game {
namespace {

constexpr int SlowestDrift = 5;
constexpr int FastestDrift = 19;

} // namespace

void Bubble::OnEnable() {
    engine::Random& random = App().GetRandom();
    _isGoingLeft = random.Value() >= 0.5f;
    _isGoingDown = random.Value() >= 0.5f;
    _speedY = static_cast<float>(random.Range(-VerticalSpeedLimit, VerticalSpeedLimit + 1));
    // A bubble going left starts at the right edge, 750, and has 1500 units to cross: about 14
    // seconds for a big one at 110.
    const float x = static_cast<float>(_isGoingLeft ? HorizontalPositionLimit : -HorizontalPositionLimit);
    const float y = static_cast<float>(random.Range(-VerticalPositionLimit, VerticalPositionLimit + 1));
    GetTransform().SetLocalPosition({x, y, 0.0f});
    _canMove = true;
    _isExploding = false;
    _isFlyingToMeter = false;
    _hasBeenReleased = false;
    // Calls left over from the last showing would release this one early or send it to the meter.
    CancelInvoke(ReleaseCall);
    CancelInvoke(FlightCall);
    if (animator != nullptr) {
        animator->ResetTrigger(ExplodeTrigger);
        animator->ResetTrigger(FadeTrigger);
        animator->Play(IdleState);
    }
}

void Bubble::Randomize(engine::GameObject* sleepMeter) {
    _sleepMeter = sleepMeter;
    _isBig = App().GetRandom().Value() >= bigBubbleChance;
    GetTransform().SetLocalScale(glm::vec3(_isBig ? 2.0f : 1.0f));
    _speedX = _isBig ? bigBubbleSpeed : smallBubbleSpeed;
    _sleepPointsRecovered = _isBig ? bigBubbleSleepPointsRecovered : smallBubbleSleepPointsRecovered;
}

void Bubble::Update() {
    const float deltaTime = App().GetTime().DeltaTime();
    if (_isFlyingToMeter) {
        FlyToMeter(deltaTime);
        return;
    }
    if (!_canMove) {
        return;
    }
    Drift(deltaTime);
    if (HasDriftedOff()) {
        Explode(false);
    }
}

void Bubble::Drift(float deltaTime) {
    glm::vec3 position = GetTransform().GetLocalPosition();
    position.x += static_cast<float>(_isGoingLeft ? -_speedX : _speedX) * deltaTime;
    position.y += (_isGoingDown ? -_speedY : _speedY) * deltaTime;
    GetTransform().SetLocalPosition(position);
    DriftVertically(deltaTime);
}

void Bubble::DriftVertically(float deltaTime) {
    const float limit = static_cast<float>(VerticalSpeedLimit);
    engine::Random& random = App().GetRandom();
    if (_isGoingDown) {
        if (_speedY > -limit) {
            // The rate is drawn anew each frame, 5 to 19 units per second squared, so no two
            // swings match. The speed may pass the limit by one frame's change before the turn.
            _speedY -= deltaTime * static_cast<float>(random.Range(SlowestDrift, FastestDrift + 1));
        } else {
            _isGoingDown = false;
        }
    } else if (_speedY < limit) {
        _speedY += deltaTime * static_cast<float>(random.Range(SlowestDrift, FastestDrift + 1));
    } else {
        _isGoingDown = true;
    }
}

bool Bubble::HasDriftedOff() const {
    const float x = GetTransform().GetLocalPosition().x;
    const float limit = static_cast<float>(HorizontalPositionLimit);
    return _isGoingLeft ? x < -limit : x > limit;
}

void Bubble::Explode(bool addTime) {
    // A fading bubble can still be tapped, but that pays nothing, and one that has drifted off
    // asks to explode again each frame.
    if (_isExploding) {
        return;
    }
    _isExploding = true;
    if (!addTime) {
        if (animator != nullptr) {
            animator->SetTrigger(FadeTrigger);
        }
        // The drift is left on, so the bubble keeps floating while it fades.
        ReleaseBackToPool(FadeSeconds);
        return;
    }
    _canMove = false;
    AppManager::instance->GetMeterManager().IncreaseSleep(_sleepPointsRecovered);
    AppManager::instance->GetUISoundsPlayer().BubbleExplodeSound();
    if (animator != nullptr) {
        animator->SetTrigger(ExplodeTrigger);
    }
    Invoke(FlightCall, FlightDelaySeconds, [this] { _isFlyingToMeter = true; });
}

void Bubble::FlyToMeter(float deltaTime) {
    if (_sleepMeter == nullptr) {
        ReleaseBackToPool(FlightDelaySeconds);
        return;
    }
    const glm::vec3 target = _sleepMeter->GetTransform().GetPosition();
    const glm::vec3 position = GetTransform().GetPosition();
    const glm::vec3 toTarget = target - position;
    const float distance = glm::length(toTarget);
    // One unit per second times 1000 makes a 0.016 second frame move 16 canvas units.
    const float step = std::min(deltaTime, 1.0f) * BubbleGoToMeterTargetSpeed * CanvasUnitsPerWorldUnit;
    // The last step lands on the target, which also avoids dividing by a distance of zero.
    GetTransform().SetPosition(distance <= step ? target : position + toTarget * (step / distance));
    // Close enough is 100 canvas units: from 110 away a step of 16 leaves 94, and the release is
    // scheduled.
    if (distance - step <= ArrivalDistance * CanvasUnitsPerWorldUnit) {
        ReleaseBackToPool(FlightDelaySeconds);
    }
}

void Bubble::ReleaseBackToPool(float time) {
    if (_hasBeenReleased || IsInvoking(ReleaseCall)) {
        return;
    }
    // A bubble under a hidden object goes back at once instead of waiting on a timer.
    if (GetGameObject().IsActiveInHierarchy()) {
        Invoke(ReleaseCall, time, [this] { ReturnToPool(); });
    } else {
        ReturnToPool();
    }
}

void Bubble::ReturnToPool() {
    if (_hasBeenReleased) {
        return;
    }
    // Set before the pool is told, and cleared when the bubble is next enabled.
    _hasBeenReleased = true;
    _isFlyingToMeter = false;
    // A hidden bubble in the pool must stay hidden when its game is shown again.
    GetGameObject().SetActive(false);
    if (Pool != nullptr) {
        Pool->Release(*this);
    }
}

} // namespace game
