#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game {

// One pooled piece of the flappy game's scenery, placed after the last on its layer and hidden
// again once it has scrolled off the left edge. Its picture's pivot is its left edge.
class FlappyGameBackgroundLayer final : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> sr;
    engine::Handle<engine::Transform> t;
    float minX = 0.0f;  // the screen's left edge
    float width = 0.0f; // world width of its picture
    float minOffsetX = 0.0f;
    float maxOffsetX = 0.0f;

    bool BeingShown() const;
    // Hidden, back under its pool.
    void ResetHiddenBackground(engine::Transform& parent);
    // Whether it has scrolled off the left edge.
    bool CheckIfShouldBeHidden() const;
    // Shown under `parent`, after `lastElement` (or at the left edge when there is none);
    // returns its x on the layer.
    float SetPosition(engine::Transform& parent, const FlappyGameBackgroundLayer* lastElement);
};

} // namespace game
