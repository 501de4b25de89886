#pragma once

#include "engine/core/Component.h"

namespace game {

// A cut-off of the tower, falling away: it goes by itself a moment after it was made.
class TowerGameFallingPiece final : public engine::Component {
public:
    float timeToDestroy = 1.5f;

    void Start() override;
};

} // namespace game
