#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

// The level-up effect: a ring of sparkles that flies apart from its object and shrinks away,
// then hides its object.
class BubblesSparkleBurst final : public engine::Component {
public:
    static constexpr float Seconds = 1.0f;
    // How far the sparkles get, in their parent's units.
    static constexpr float Reach = 3.0f;

    void Play();
    void Update() override;

    std::vector<engine::Handle<engine::Transform>> sparkles;

private:
    void PlaceSparkles(float progress) const;

    float _elapsed = 0.0f;
};

} // namespace game
