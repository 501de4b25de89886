#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody;
}

namespace game {

// The maze's walker: each physics step it heads for its target at a steady pace, facing where it
// goes, and lets the walls stop it. It starts out heading for where it was made.
class WibbetMazePlayer final : public engine::Component {
public:
    static constexpr const char* Tag = "Player";
    // Closer than this to the target it stands still rather than jitter about it: a little more
    // than one physics step's walk.
    static constexpr float ArrivedWithin = 0.012f;

    float speed = 0.5f;
    glm::vec3 target{0.0f};
    engine::Handle<engine::Rigidbody> rigidBody;

    void Start() override;
    void FixedUpdate() override;

    void MoveTowards(const glm::vec3& targetPoint);

private:
    void FaceTarget();
};

} // namespace game
