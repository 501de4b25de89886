#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A line of edges through its points (shifted by the offset), solid from both sides: walls,
// floors, slopes.
class EdgeCollider2D final : public Collider2D {
public:
    const std::vector<glm::vec2>& GetPoints() const { return _points; }
    void SetPoints(std::vector<glm::vec2> points) { _points = std::move(points); }

    Shape GetShape() const override;

private:
    std::vector<glm::vec2> _points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

} // namespace engine
