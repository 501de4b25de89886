#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

namespace game {

// One pooled decoration layer of the tower's sky, placed above the last as the tower climbs and
// hidden again once the world has carried it below the screen.
class TowerGameBackgroundLayer final : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> sr;
    engine::Handle<engine::Transform> t;
    float topOfScreenY = 0.0f;
    float bottomOfScreenY = 0.0f;
    float height = 0.0f; // world height of its picture
    float minOffsetY = 0.0f;
    float maxOffsetY = 0.0f;

    bool BeingShown() const;
    // Hidden, back under the pool.
    void ResetHiddenBackground(engine::Transform& parent);
    // Whether it has dropped out below the screen.
    bool CheckIfShouldBeHidden() const;
    // Shown under `parent`, above `lastElement` (or at the screen's top when there is none);
    // returns its y.
    float SetPosition(engine::Transform& parent, const engine::Transform* lastElement);
};

} // namespace game
