#pragma once

#include <array>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The little burst of crumbs at the pet's mouth. Its object's place marks the mouth; its pieces
// fly out while the pet chews, or for a moment after Play.
class CrumbBurst final : public engine::Component {
public:
    static constexpr float PlaySeconds = 1.0f;
    static constexpr int PieceCount = 3;

    void Play();
    bool IsPlaying() const;
    // How far the burst Play started has got (0..1); below 0 when none is playing.
    float Phase() const;
    // Places the pieces at `phase` (0..1) of one burst, moved with the mouth by `shift` (pet
    // units); a phase below 0 hides them.
    void Pose(float phase, glm::vec2 shift) const;

    std::array<engine::Handle<engine::SpriteRenderer>, PieceCount> pieces{};

private:
    double startedAt = -1.0;
};

} // namespace game
