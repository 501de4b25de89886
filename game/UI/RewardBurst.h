#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}

namespace game {

// A short burst of pictures flying out of a point of the interface and fading: the candy page's
// prize, the reveal box opening. The pieces are the object's children.
class RewardBurst final : public engine::Component {
public:
    static constexpr float PlaySeconds = 0.9f;

    void Awake() override;
    void Play();
    bool IsPlaying() const { return startedAt >= 0.0; }
    void Update() override;

private:
    void Pose(float phase) const;

    std::vector<engine::Handle<engine::Image>> pieces;
    double startedAt = -1.0;
};

} // namespace game
