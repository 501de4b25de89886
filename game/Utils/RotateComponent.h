#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

// Spins its object: degrees per second about each of its own axes.
class RotateComponent final : public engine::Component {
public:
    glm::vec3 rotateSpeed{0.0f};

    void Update() override;
};

} // namespace game
