#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
struct Touch;
} // namespace engine

namespace game {

// Scales a target object with two fingers: spreading them enlarges it, within uniform scale
// limits. A pinch counts only when a finger began it on the target.
class PinchZoom final : public engine::Component {
public:
    static constexpr float FingerDepth = 10.0f;

    void Update() override;

    float zoomSpeed = 0.5f;
    engine::Handle<engine::GameObject> targetObject;
    float minScale = 1.0f;
    float maxScale = 2.0f;

private:
    bool BeganOnTarget(const engine::Touch& touch) const;
    void Zoom(const engine::Touch& first, const engine::Touch& second);

    bool canZoom = false;
};

} // namespace game
