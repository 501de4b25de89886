/*
 * Animates a box with two independent motions, both advanced by Update: the lid slides between its
 * opened and closed positions, and the box itself travels along an arc to a target. Open, Close
 * and MoveTo only set the state, and the motion clears its own flag on arrival, so callers can
 * watch the flags to learn when it is done.
 */
#include "game/ARPomble/ARPombleBox.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"

namespace game {
namespace {

constexpr float LidStopDistance = 0.001f;
constexpr float CentreDropPerFrame = 0.1f;
constexpr float ParallelTolerance = 1e-6f;

} // namespace

// The lid's position at this moment becomes the opened one, so the model has to be assigned and
// standing open before Start runs.
void ARPombleBox::Start() {
    if (model != nullptr) {
        modelOpenedPos = model->GetTransform().GetLocalPosition();
    }
}

void ARPombleBox::Update() {
    if (isClosing) {
        MoveLid(modelClosedPos, isClosing);
    } else if (isOpening) {
        MoveLid(modelOpenedPos, isOpening);
    }
    if (isMoving) {
        Travel();
    }
}

// Clearing the other flag lets a call reverse the lid halfway, from wherever it is.
void ARPombleBox::Open() {
    isOpening = true;
    isClosing = false;
}

void ARPombleBox::Close() {
    isClosing = true;
    isOpening = false;
}

// `moving` refers to the caller's flag, isOpening or isClosing, and is cleared on arrival or when
// there is no lid.
void ARPombleBox::MoveLid(const glm::vec3& toward, bool& moving) const {
    if (model == nullptr) {
        moving = false;
        return;
    }
    engine::Transform& lid = model->GetTransform();
    const glm::vec3 at = lid.GetLocalPosition();
    const glm::vec3 gap = toward - at;
    const float step = speed * App().GetTime().DeltaTime();
    const float length = glm::length(gap);
    // Snapping avoids overshoot: with a step of 0.02, a gap of 0.015 ends exactly on the target.
    // It also keeps a zero gap away from the division below.
    if (length <= step || length < LidStopDistance) {
        lid.SetLocalPosition(toward);
        moving = false;
        return;
    }
    lid.SetLocalPosition(at + gap / length * step);
}

void ARPombleBox::MoveTo(const glm::vec3& v, bool isOtherDir) {
    targetPos = v;
    startPos = GetTransform().GetLocalPosition();
    startMoveTime = static_cast<float>(App().GetTime().TotalTime());
    isOtherDirection = isOtherDir;
    // The midpoint makes the two offsets point exactly apart, the case Slerp turns through its
    // chosen side.
    center = (startPos + targetPos) * 0.5f;
    isMoving = true;
}

// The partner of a swap drops its centre toward the camera frame by frame, so it swings out in
// front while the other box swings behind.
void ARPombleBox::Travel() {
    if (isOtherDirection) {
        center.z -= CentreDropPerFrame;
    }
    const float elapsed = static_cast<float>(App().GetTime().TotalTime()) - startMoveTime;
    const float fraction = std::clamp(elapsed / journeyTime, 0.0f, 1.0f);
    // Adding the centre back makes fraction 0 give startPos and fraction 1 give targetPos,
    // wherever the centre has moved. With journeyTime 0.8, 0.4 seconds in is halfway.
    GetTransform().SetLocalPosition(Slerp(startPos - center, targetPos - center, fraction) + center);
    if (fraction >= 1.0f) {
        isMoving = false;
    }
}

glm::vec3 ARPombleBox::Slerp(const glm::vec3& from, const glm::vec3& to, float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // An offset without length has no direction to turn, so this blends in a straight line.
    if (fromLength < ParallelTolerance || toLength < ParallelTolerance) {
        return from + (to - from) * t;
    }
    const glm::vec3 a = from / fromLength;
    const glm::vec3 b = to / toLength;
    const float length = fromLength + (toLength - fromLength) * t;
    const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    // The general formula divides by the sine, which vanishes when the directions are the same or
    // opposite.
    if (sine < ParallelTolerance) {
        if (cosine > 0.0f) {
            return a * length;
        }
        // Apart: turn through the side facing +z (or +x when the offsets lie along z).
        glm::vec3 side = glm::vec3(0.0f, 0.0f, 1.0f) - a * a.z;
        if (glm::length(side) < ParallelTolerance) {
            side = glm::vec3(1.0f, 0.0f, 0.0f) - a * a.x;
        }
        side = glm::normalize(side);
        const float turned = angle * t;
        return (a * std::cos(turned) + side * std::sin(turned)) * length;
    }
    // From (2, 0, 0) to (0, 4, 0) at 0.5 the direction is (0.71, 0.71, 0) and the length 3, giving
    // about (2.12, 2.12, 0).
    const glm::vec3 direction = (a * std::sin((1.0f - t) * angle) + b * std::sin(t * angle)) / sine;
    return direction * length;
}

} // namespace game
