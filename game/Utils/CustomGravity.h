#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody;
}

namespace game {

// Gives a 3D body a gravity of its own: while enabled, the body's own gravity is off and every
// physics step pulls it along the up axis by globalGravity × gravityScale.
class CustomGravity final : public engine::Component {
public:
    static constexpr float globalGravity = -9.81f;

    float gravityScale = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    engine::Handle<engine::Rigidbody> m_rb;
};

} // namespace game
