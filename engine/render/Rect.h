/*
 * Rectangle arithmetic on plain values: a corner and a size are stored, and the combining
 * operations work on the two corners and turn the result back with FromMinMax.
 */
#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(glm::vec2 min, glm::vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    // The smallest rectangle holding both.
    Rect Union(const Rect& other) const {
        return FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    Rect Intersect(const Rect& other) const {
        const glm::vec2 low = glm::max(Min(), other.Min());
        // The upper corner is held at or above the lower one, so rectangles that miss each other
        // give size zero, not a negative one: 0..10 against 20..30 gives x 20, width 0.
        const glm::vec2 high = glm::max(low, glm::min(Max(), other.Max()));
        return FromMinMax(low, high);
    }
    bool operator==(const Rect&) const = default;
};

} // namespace engine
