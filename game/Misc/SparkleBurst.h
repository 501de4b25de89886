#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// Sparkles that burst out of a point in the room and fade, when the reveal box opens. The pieces
// are the sprites of the object's children.
class SparkleBurst final : public engine::Component {
public:
    static constexpr float PlaySeconds = 1.4f;

    void Awake() override;
    void Play();
    bool IsPlaying() const { return startedAt >= 0.0; }
    void Update() override;

private:
    void Pose(float phase) const;

    std::vector<engine::Handle<engine::SpriteRenderer>> pieces;
    double startedAt = -1.0;
};

} // namespace game
