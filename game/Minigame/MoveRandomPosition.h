#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
}

namespace game {

// A decoration of a game's screen that wanders about its place, from one random target to the
// next, at a steady speed.
class MoveRandomPosition final : public engine::Component {
public:
    static constexpr float Range = 100.0f;
    static constexpr float ArrivedDistance = 1.0f;

    void Start() override;
    void Update() override;
    // A new target, each coordinate within Range of the place.
    void PositionChange();

    const glm::vec3& GetNewPosition() const { return newPosition; }

    float speed = 1000.0f; // screen units per second
    bool scrollForever = true;

private:
    glm::vec3 newPosition{0.0f};
    engine::Handle<engine::RectTransform> m_RectTransform;
};

} // namespace game
