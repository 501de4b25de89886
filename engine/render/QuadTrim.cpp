#include "engine/render/QuadTrim.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Projection leaves corners a hair apart that are meant to line up.
constexpr float PositionTolerance = 0.01f;
constexpr float TextureTolerance = 1e-5f;

bool Near(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance;
}

// One axis of an upright quad: where its two sides are and the texture coordinate at each.
struct Axis {
    float low, high;     // positions
    float atLow, atHigh; // texture coordinates

    // Cut to the texture range [from, to]; false when nothing is left.
    bool CutTo(float from, float to) {
        const float first = std::max(std::min(atLow, atHigh), from);
        const float last = std::min(std::max(atLow, atHigh), to);
        if (first >= last) {
            return false;
        }
        const bool rising = atLow < atHigh;
        const float newAtLow = rising ? first : last;
        const float newAtHigh = rising ? last : first;
        const float perUnit = (high - low) / (atHigh - atLow);
        // An uncut side keeps its exact position.
        const float newLow = newAtLow == atLow ? low : low + (newAtLow - atLow) * perUnit;
        const float newHigh = newAtHigh == atHigh ? high : low + (newAtHigh - atLow) * perUnit;
        *this = {newLow, newHigh, newAtLow, newAtHigh};
        return true;
    }
};

// Two triangles of the quad's four corners that share its diagonal and nothing else cover it
// once.
bool CoversOnce(std::span<const Vertex> corners, std::span<const int> indices) {
    int uses[4] = {0, 0, 0, 0};
    for (std::size_t t = 0; t < 6; t += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            if (indices[t + k] < 0 || indices[t + k] > 3) {
                return false;
            }
        }
        if (indices[t] == indices[t + 1] || indices[t] == indices[t + 2] ||
            indices[t + 1] == indices[t + 2]) {
            return false;
        }
        for (std::size_t k = 0; k < 3; ++k) {
            ++uses[indices[t + k]];
        }
    }
    // The diagonal's ends are used twice, the other two corners once; the ends are opposite.
    int ends[2];
    int found = 0;
    for (int i = 0; i < 4; ++i) {
        if (uses[i] == 2 && found < 2) {
            ends[found++] = i;
        } else if (uses[i] != 1) {
            return false;
        }
    }
    const glm::vec2 a = corners[static_cast<std::size_t>(ends[0])].position;
    const glm::vec2 b = corners[static_cast<std::size_t>(ends[1])].position;
    return found == 2 && !Near(a.x, b.x, PositionTolerance) && !Near(a.y, b.y, PositionTolerance);
}

} // namespace

QuadTrim QuadTrim::Of(std::span<const Vertex> vertices, std::span<const int> indices, const Rect& visible) {
    QuadTrim trim;
    if (vertices.size() != 4 || indices.size() != 6) {
        return trim;
    }
    glm::vec2 low = vertices[0].position;
    glm::vec2 high = low;
    for (const Vertex& v : vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    if (high.x - low.x < 1.0f || high.y - low.y < 1.0f) {
        return trim;
    }
    Axis x{low.x, high.x, 0.0f, 0.0f};
    Axis y{low.y, high.y, 0.0f, 0.0f};
    bool seen[2][2] = {{false, false}, {false, false}};
    bool known[2][2] = {{false, false}, {false, false}}; // [axis][side]: its texture coordinate read
    for (const Vertex& v : vertices) {
        const bool left = Near(v.position.x, low.x, PositionTolerance);
        const bool bottom = Near(v.position.y, low.y, PositionTolerance);
        if ((!left && !Near(v.position.x, high.x, PositionTolerance)) ||
            (!bottom && !Near(v.position.y, high.y, PositionTolerance)) || !(v.color == vertices[0].color) ||
            seen[left][bottom]) {
            return trim;
        }
        seen[left][bottom] = true;
        float& u = left ? x.atLow : x.atHigh;
        float& w = bottom ? y.atLow : y.atHigh;
        if ((known[0][left] && !Near(u, v.uv.x, TextureTolerance)) ||
            (known[1][bottom] && !Near(w, v.uv.y, TextureTolerance))) {
            return trim;
        }
        u = v.uv.x;
        w = v.uv.y;
        known[0][left] = true;
        known[1][bottom] = true;
    }
    if (x.atLow == x.atHigh || y.atLow == y.atHigh || !CoversOnce(vertices, indices)) {
        return trim;
    }
    const Axis uncutX = x;
    const Axis uncutY = y;
    if (!x.CutTo(visible.x, visible.x + visible.width) || !y.CutTo(visible.y, visible.y + visible.height)) {
        trim.result = Result::Hidden;
        return trim;
    }
    trim.result = Result::Trimmed;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vertex& v = vertices[i];
        const bool left = Near(v.position.x, low.x, PositionTolerance);
        const bool bottom = Near(v.position.y, low.y, PositionTolerance);
        // A corner on no cut side stays exactly where it was.
        const bool cutX = left ? x.low != uncutX.low : x.high != uncutX.high;
        const bool cutY = bottom ? y.low != uncutY.low : y.high != uncutY.high;
        trim.vertices[i] = {
            {cutX ? (left ? x.low : x.high) : v.position.x, cutY ? (bottom ? y.low : y.high) : v.position.y},
            v.color,
            {cutX ? (left ? x.atLow : x.atHigh) : v.uv.x, cutY ? (bottom ? y.atLow : y.atHigh) : v.uv.y}};
    }
    return trim;
}

} // namespace engine
