/*
 * Init fixes a random curve and spin from the current position, and Update then walks along it by
 * elapsed time until it disables the component.
 */
#include "game/Utils/QuadraticLerpTo.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Transform.h"

namespace game {

glm::vec3 QuadraticLerpTo::PointOnCurve(const glm::vec3& start, const glm::vec3& middle, const glm::vec3& end,
                                        float t) {
    const float u = 1.0f - t;
    // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
    return u * u * start + 2.0f * u * t * middle + t * t * end;
}

void QuadraticLerpTo::Init(const glm::vec3& target) {
    engine::Random& random = App().GetRandom();
    engine::Transform& transform = GetTransform();
    move = true;
    startPos = transform.GetPosition();
    const glm::vec3 shift{random.Range(-TargetSpreadX, TargetSpreadX), 0.0f, 0.0f};
    // The sideways shift is added in the parent's space, so it follows the parent's scale and
    // rotation.
    if (const engine::Transform* parent = transform.GetParent()) {
        targetPos = parent->TransformPoint(parent->InverseTransformPoint(target) + shift);
    } else {
        targetPos = target + shift;
    }
    midPos = {targetPos.x, startPos.y + random.Range(MinRise, MaxRise), targetPos.z};
    timeSpent = 0.0f;
    maxTime = 1.0f;
    rotSpeed = random.Range(-MaxRotSpeed, MaxRotSpeed);
}

void QuadraticLerpTo::Update() {
    if (!move) {
        return;
    }
    // The end is tested before moving, so the last position is shown for a frame before the
    // component goes off.
    if (timeSpent >= maxTime) {
        move = false;
        SetEnabled(false);
        return;
    }
    const float frameSeconds = App().GetTime().DeltaTime();
    timeSpent = std::min(timeSpent + frameSeconds, 1.0f);
    engine::Transform& transform = GetTransform();
    transform.SetPosition(PointOnCurve(startPos, midPos, targetPos, timeSpent / maxTime));
    transform.Rotate({0.0f, 0.0f, rotSpeed * frameSeconds});
}

} // namespace game
