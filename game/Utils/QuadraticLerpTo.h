#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

// Flies its object in one second along a curve to a target picked near the given one, arching
// upwards on the way and spinning about its forward axis; then it switches itself off.
class QuadraticLerpTo final : public engine::Component {
public:
    static constexpr float TargetSpreadX = 110.0f;
    static constexpr float MinRise = 0.1f;
    static constexpr float MaxRise = 0.3f;
    static constexpr float MaxRotSpeed = 60.0f;

    bool move = false;
    float timeSpent = 0.0f;
    float maxTime = 1.0f;
    float rotSpeed = 0.0f;
    glm::vec3 startPos{0.0f};
    glm::vec3 midPos{0.0f};
    glm::vec3 targetPos{0.0f};

    void Init(const glm::vec3& target);
    void Update() override;

    // The quadratic Bezier curve through the three points at t in [0, 1].
    static glm::vec3 PointOnCurve(const glm::vec3& start, const glm::vec3& middle, const glm::vec3& end,
                                  float t);
};

} // namespace game
