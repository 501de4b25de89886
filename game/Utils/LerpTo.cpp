/*
 * Moves the object each frame by a growing share of the distance left, once Init has set a target.
 */
#include "game/Utils/LerpTo.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Transform.h"

namespace game {

void LerpTo::Init(const glm::vec3& target, float speed) {
    targetPos = target;
    lerpSpeed = speed;
    move = true;
}

void LerpTo::Update() {
    if (!move) {
        return;
    }
    elapsedTime += App().GetTime().DeltaTime();
    engine::Transform& transform = GetTransform();
    const glm::vec3 position = transform.GetPosition();
    // At speed 1, the share is half after 0.5 seconds and everything from 1 second on.
    transform.SetPosition(position +
                          (targetPos - position) * std::clamp(elapsedTime * lerpSpeed, 0.0f, 1.0f));
}

} // namespace game
