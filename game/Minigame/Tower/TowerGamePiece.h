#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Random;
class Transform;
} // namespace engine

namespace game {

class TowerBlockPicture;

// The pooled sliding block of the tower. Its child carries the picture (sr); the block itself is
// drawn at TowerStack::pieceScale.
class TowerGamePiece final : public engine::Component {
public:
    static constexpr int sortingOrder = 9;

    engine::Handle<TowerBlockPicture> sr;
    bool moving = false;
    float baseHeight = 0.0f;
    float height = 0.0f; // world height
    float startingY = 0.0f;
    float minY = 0.0f; // world y of the screen's bottom edge
    int pieceNumber = 0;
    bool beingShown = false;
    engine::Handle<engine::Transform> child;

    // Its parent and base height; not shown.
    void SetUp(engine::Transform& t, float bh);
    // Back to the pool: no body, no picture, not shown.
    void Reset();
    // The n-th block of the tower, under t: shown and sliding, sized like the top block, at a
    // random x in [minX, maxX], in a look other than `cantBeSpriteRenderer`; returns its look.
    int Activate(int n, engine::Transform& t, float minX, float maxX, const glm::vec2& lastPieceSRSize,
                 int cantBeSpriteRenderer);
    bool BeingShown() const;

private:
    engine::Random& Random() const;
};

} // namespace game
