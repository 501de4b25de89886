#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
} // namespace engine

namespace game {

// Lays the bedroom blind's slats out from how far the blinds clip has run: open (0) they are
// squashed up to the rail, shut (1) they cover the window.
class BlindSlats final : public engine::Component {
public:
    void LateUpdate() override;

    // How far shut the blinds are, 0..1.
    float GetClosedAmount() const { return _shownAmount < 0.0f ? 0.0f : _shownAmount; }

    engine::Handle<engine::LegacyAnimation> blinds;
    std::vector<engine::Handle<engine::Transform>> slats; // top first
    // Local position of the first slat's top edge, and the step to the next one when shut.
    glm::vec3 railPosition{0.0f};
    glm::vec3 slatStep{0.0f};
    glm::vec3 slatScale{1.0f};

private:
    // The blinds clip, found by name once for each animation it is read from.
    const engine::LegacyAnimation::ClipState* ShutClip();
    void Layout(float closedAmount);

    float _shownAmount = -1.0f; // nothing laid out yet
    engine::Handle<engine::LegacyAnimation> _clipFoundIn;
    const engine::LegacyAnimation::ClipState* _clip = nullptr; // valid as long as its animation
};

} // namespace game
