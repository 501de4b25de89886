#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Component.h"

namespace game {

// A floating target of the targets game: it faces the camera and patrols from where it came up,
// to and fro along x or y, or round a circle.
class ARPombleTarget final : public engine::Component {
public:
    static constexpr const char* HitTag = "Target";

    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    float rotateSpeed = 0.5f; // radians per second
    float radius = 3.0f;
    glm::vec2 centre{0.0f};
    float angle = 0.0f;
    std::string patrolType;
    float seconds = 0.0f;

    void Update() override;
    void SetPatrolType(const std::string& type);

    // Goes from 0 up to `length` and back as `t` grows.
    static float PingPong(float t, float length);

private:
    void FaceTheCamera() const;
    void Patrol();
};

} // namespace game
