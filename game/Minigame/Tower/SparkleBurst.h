#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A little burst of sparkles that fly out from a point, shrink and fade, then hide: the
// feedback of a score. Its sparkles are made once, on first use.
class SparkleBurst final : public engine::Component {
public:
    std::string sprite;
    int sparkleCount = 8;
    float duration = 0.5f;
    float speed = 1.6f;       // world units per second
    float sparkleSize = 0.3f; // world units
    int sortingOrder = 20;

    // Starts a burst at the point (world units), cutting short one still playing.
    void Play(const glm::vec3& position);
    bool IsPlaying() const { return _elapsed < duration; }

    void Update() override;

private:
    void MakeSparkles();
    void Place(float progress);

    std::vector<engine::Handle<engine::SpriteRenderer>> _sparkles;
    std::vector<glm::vec3> _directions;
    float _elapsed = 1e9f;
};

} // namespace game
