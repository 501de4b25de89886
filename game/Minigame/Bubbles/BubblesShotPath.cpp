#include "game/Minigame/Bubbles/BubblesShotPath.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "game/Minigame/Bubbles/BubblesGrid.h"

namespace game {

namespace {

constexpr float Never = std::numeric_limits<float>::infinity();

// How far along heading a point at start first comes within radius of centre. A shot already
// touching counts only while it moves closer, so it leaves what it just touched.
float DistanceToCircle(const glm::vec2 start, const glm::vec2 heading, const glm::vec2 centre,
                       const float radius) {
    const glm::vec2 offset = start - centre;
    const float along = glm::dot(offset, heading);
    const float outside = glm::dot(offset, offset) - radius * radius;
    if (outside <= 0.0f) {
        return along < 0.0f ? 0.0f : Never;
    }
    const float discriminant = along * along - outside;
    if (along >= 0.0f || discriminant < 0.0f) {
        return Never;
    }
    return -along - std::sqrt(discriminant);
}

// How far along the heading a coordinate that moves towards limit at headingPart per unit
// reaches it; at once when it is already there or past it.
float DistanceToLine(const float coordinate, const float headingPart, const float limit) {
    return std::max((limit - coordinate) / headingPart, 0.0f);
}

} // namespace

BubblesShotPath::BubblesShotPath(const BubblesField& field, const BubblesGridLayout& layout)
    : _field(field)
    , _layout(layout) {
    // With no room between the walls a shot would bounce on the spot for ever.
    assert(field.rightWallX - field.leftWallX > 2.0f * field.shotRadius);
}

BubblesContact BubblesShotPath::Advance(BubblesFlight& flight, const float distance,
                                        const BubblesGrid& grid) const {
    assert(std::isfinite(distance));
    float remaining = distance;
    while (true) {
        const NearestBubble bubble = FindNearestBubble(flight, grid);
        const float topWall = DistanceToTopWall(flight);
        const float sideWall = DistanceToSideWall(flight);
        const float first = std::min({bubble.distance, topWall, sideWall});
        if (first > remaining) {
            flight.position += flight.heading * remaining;
            return {};
        }
        flight.position += flight.heading * first;
        remaining -= first;
        // On a tie a bubble wins over a wall, and the top wall over a bounce.
        if (bubble.distance <= topWall && bubble.distance <= sideWall) {
            return {BubblesContact::Kind::Bubble, bubble.cell};
        }
        if (topWall <= sideWall) {
            return {BubblesContact::Kind::TopWall, {}};
        }
        flight.heading.x = -flight.heading.x;
    }
}

BubblesShotPath::NearestBubble BubblesShotPath::FindNearestBubble(const BubblesFlight& flight,
                                                                  const BubblesGrid& grid) const {
    NearestBubble nearest{Never, {}};
    for (int row = 0; row < BubblesGrid::ROWS; ++row) {
        for (int column = 0; column < BubblesGrid::COLUMNS; ++column) {
            const BubblesCell cell{row, column};
            if (!grid.HoldsBubble(cell)) {
                continue;
            }
            const float distance = DistanceToCircle(flight.position, flight.heading,
                                                    _layout.CellPosition(cell), _field.contactDistance);
            if (distance < nearest.distance) {
                nearest = {distance, cell};
            }
        }
    }
    return nearest;
}

float BubblesShotPath::DistanceToTopWall(const BubblesFlight& flight) const {
    if (flight.heading.y <= 0.0f) {
        return Never;
    }
    return DistanceToLine(flight.position.y, flight.heading.y, _field.topWallY - _field.shotRadius);
}

float BubblesShotPath::DistanceToSideWall(const BubblesFlight& flight) const {
    if (flight.heading.x > 0.0f) {
        return DistanceToLine(flight.position.x, flight.heading.x, _field.rightWallX - _field.shotRadius);
    }
    if (flight.heading.x < 0.0f) {
        return DistanceToLine(flight.position.x, flight.heading.x, _field.leftWallX + _field.shotRadius);
    }
    return Never;
}

} // namespace game
