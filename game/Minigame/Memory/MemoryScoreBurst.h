#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A small burst shown where a point is scored: it grows and fades, then hides itself. Shown
// again, it starts over.
class MemoryScoreBurst : public engine::Component {
public:
    static constexpr float Seconds = 0.6f;

    engine::Handle<engine::SpriteRenderer> sr;
    glm::vec3 fullScale{1.0f};

    void OnEnable() override;
    void Update() override;

private:
    void Draw() const;

    float _elapsed = 0.0f;
};

} // namespace game
