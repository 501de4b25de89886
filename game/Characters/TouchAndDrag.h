#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
struct Touch;
} // namespace engine

namespace game {

// Lets one finger carry the object around: a touch that begins on it picks it up, and it follows
// the finger across the screen at its own depth until the touch ends.
class TouchAndDrag final : public engine::Component {
public:
    // Depth in front of the camera at which the finger's point is taken.
    static constexpr float FingerDepth = 10.0f;

    void Update() override;
    // Ignores touches during the next frame.
    void SkipFrame() { skipFrame = true; }

private:
    void PickUp(const engine::Touch& touch);
    void Carry(const engine::Touch& touch);

    engine::Handle<engine::Transform> touchedObject;
    bool skipFrame = false;
};

} // namespace game
