#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

// Eases its object towards a target, faster as time goes on; it keeps easing until removed.
class LerpTo final : public engine::Component {
public:
    float elapsedTime = 0.0f;
    glm::vec3 targetPos{0.0f};
    bool move = false;
    float lerpSpeed = 1.0f;

    void Init(const glm::vec3& target, float speed);
    void Update() override;
};

} // namespace game
