#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle around its offset; on a stretched object it takes the larger of the x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    float GetRadius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    Shape GetShape() const override;

private:
    float _radius = 0.5f;
};

} // namespace engine
