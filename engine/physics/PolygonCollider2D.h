#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A convex polygon of 3 to 8 corners, shifted by the offset. Corners that do not make a convex
// shape are wrapped by their convex hull; fewer than 3 usable corners, or more than 8, give no shape
// (and a log line).
class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<glm::vec2>& GetPoints() const { return _points; }
    void SetPoints(std::vector<glm::vec2> points) { _points = std::move(points); }

    Shape GetShape() const override;

private:
    std::vector<glm::vec2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace engine
