/*
 * Builds the vertices and indices for whole, nine-sliced and partly filled rectangles. Each
 * function appends to the caller's vectors and counts its indices from the vertices already there.
 * Positions have y pointing up while v runs down the picture, so v is flipped throughout. Plain
 * and straight fills end in AddQuad, and radial ones in a triangle fan around the centre.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

glm::vec2 UvAt(const Rect& rect, glm::vec2 point) {
    // The tiny minimum keeps a rectangle of zero width or height from dividing by zero.
    const glm::vec2 fraction = (point - rect.Min()) / glm::max(rect.Size(), glm::vec2(1e-6f));
    return {fraction.x, 1.0f - fraction.y};
}

// Texture coordinates come from the full rectangle and not from the quad, so a partial fill crops
// the picture instead of squeezing it.
void AddQuad(const Rect& rect, glm::vec2 low, glm::vec2 high, const Color& color,
             std::vector<Vertex>& vertices, std::vector<int>& indices) {
    const int first = static_cast<int>(vertices.size());
    for (const glm::vec2 corner : {low, glm::vec2(high.x, low.y), high, glm::vec2(low.x, high.y)}) {
        vertices.push_back({corner, color, UvAt(rect, corner)});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// The point where a ray from the rectangle's centre leaves it.
glm::vec2 EdgePoint(const Rect& rect, glm::vec2 direction) {
    const glm::vec2 half = rect.Size() * 0.5f;
    // The ray leaves through whichever side it reaches first. In a 200 by 100 rectangle the
    // direction (0.6, 0.8) reaches the sides at 166.7 and the top at 62.5, so it exits at (37.5,
    // 50) from the centre. An axis it hardly moves along counts as infinitely far.
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : INFINITY;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : INFINITY;
    return rect.Center() + direction * std::min(tx, ty);
}

glm::vec2 RadialStart(int origin) {
    // Origins 0 to 3 are bottom, right, top and left; other values are clamped to the nearest of
    // these.
    static constexpr std::array<glm::vec2, 4> starts{glm::vec2(0, -1), glm::vec2(1, 0), glm::vec2(0, 1),
                                                     glm::vec2(-1, 0)};
    return starts[static_cast<std::size_t>(std::clamp(origin, 0, 3))];
}

// Angle from `start` to `direction`, in radians in [0, 2pi), turning the fill's way.
float SweepAngle(glm::vec2 start, glm::vec2 direction, bool clockwise) {
    // The cross and dot products give a signed angle, positive counterclockwise. From top (0, 1)
    // to right (1, 0) it is -90 degrees, which becomes 90 clockwise and 270 counterclockwise.
    float angle = std::atan2(start.x * direction.y - start.y * direction.x, glm::dot(start, direction));
    if (clockwise) {
        angle = -angle;
    }
    return angle < 0.0f ? angle + glm::two_pi<float>() : angle;
}

glm::vec2 Turn(glm::vec2 start, float angle, bool clockwise) {
    const float signedAngle = clockwise ? -angle : angle;
    const float c = std::cos(signedAngle);
    const float s = std::sin(signedAngle);
    return {start.x * c - start.y * s, start.x * s + start.y * c};
}

// The rim runs from the start point through the corners already swept to the end point. A quarter
// clockwise from the top of a square passes the top-right corner at 45 degrees and ends at the
// middle of the right side, giving two triangles.
void Radial(const Rect& rect, const ImageGeometry::Fill& fill, const Color& color,
            std::vector<Vertex>& vertices, std::vector<int>& indices) {
    const float sweep = std::clamp(fill.amount, 0.0f, 1.0f) * glm::two_pi<float>();
    const glm::vec2 start = RadialStart(fill.origin);
    const glm::vec2 centre = rect.Center();
    std::array<std::pair<float, glm::vec2>, 4> corners{};
    const std::array<glm::vec2, 4> points{rect.Min(), glm::vec2(rect.Max().x, rect.y), rect.Max(),
                                          glm::vec2(rect.x, rect.Max().y)};
    for (std::size_t i = 0; i < points.size(); ++i) {
        corners[i] = {SweepAngle(start, glm::normalize(points[i] - centre), fill.clockwise), points[i]};
    }
    // The fan joins neighbouring rim points, so the corners must come in the order the sweep meets
    // them.
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const int first = static_cast<int>(vertices.size());
    vertices.push_back({centre, color, UvAt(rect, centre)});
    const auto addRim = [&](glm::vec2 point) { vertices.push_back({point, color, UvAt(rect, point)}); };
    addRim(EdgePoint(rect, start));
    for (const auto& [angle, point] : corners) {
        // Corners exactly at the sweep's end are left out, since the closing rim point added below
        // already lies there.
        if (angle > 0.0f && angle < sweep) {
            addRim(point);
        }
    }
    addRim(EdgePoint(rect, Turn(start, sweep, fill.clockwise)));
    for (int i = first + 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.insert(indices.end(), {first, i, i + 1});
    }
}

} // namespace

void ImageGeometry::Simple(const Rect& rect, const Color& color, std::vector<Vertex>& vertices,
                           std::vector<int>& indices) {
    AddQuad(rect, rect.Min(), rect.Max(), color, vertices, indices);
}

void ImageGeometry::Sliced(const Rect& rect, glm::vec2 pictureSize, const glm::vec4& border,
                           const Color& color, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    // Borders too wide for the rectangle shrink together: 40 + 40 in a width of 60 gives 0.75, so
    // 30 each and an empty middle. Otherwise the factor stays 1 and the borders keep their size.
    const float shrinkX = std::min(1.0f, rect.width / std::max(border.x + border.z, 1e-6f));
    const float shrinkY = std::min(1.0f, rect.height / std::max(border.y + border.w, 1e-6f));
    const std::array<float, 4> xs{rect.x, rect.x + border.x * shrinkX, rect.Max().x - border.z * shrinkX,
                                  rect.Max().x};
    const std::array<float, 4> ys{rect.y, rect.y + border.y * shrinkY, rect.Max().y - border.w * shrinkY,
                                  rect.Max().y};
    // Taken from the unshrunk border, so a shrunken corner still shows its whole part of the
    // picture.
    const std::array<float, 4> us{0.0f, border.x / pictureSize.x, 1.0f - border.z / pictureSize.x, 1.0f};
    const std::array<float, 4> vs{1.0f, 1.0f - border.y / pictureSize.y, border.w / pictureSize.y, 0.0f};
    const int first = static_cast<int>(vertices.size());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            vertices.push_back({{xs[column], ys[row]}, color, {us[column], vs[row]}});
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows hold four vertices, so corner + 4 is the one above and corner + 5 the one
            // diagonally across. The 16 shared vertices make nine quads.
            const int corner = first + row * 4 + column;
            indices.insert(indices.end(), {corner, corner + 1, corner + 5, corner, corner + 5, corner + 4});
        }
    }
}

void ImageGeometry::Filled(const Rect& rect, const Fill& fill, const Color& color,
                           std::vector<Vertex>& vertices, std::vector<int>& indices) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return;
    }
    glm::vec2 low = rect.Min();
    glm::vec2 high = rect.Max();
    switch (fill.method) {
    case FillMethod::Horizontal:
        // Origin 0 grows from the left and any other value from the right: 0.3 of a width of 200
        // keeps 60 on that side.
        if (fill.origin == 0) {
            high.x = low.x + rect.width * amount;
        } else {
            low.x = high.x - rect.width * amount;
        }
        AddQuad(rect, low, high, color, vertices, indices);
        return;
    case FillMethod::Vertical:
        // Origin 0 grows upwards from the bottom edge, any other value downwards from the top.
        if (fill.origin == 0) {
            high.y = low.y + rect.height * amount;
        } else {
            low.y = high.y - rect.height * amount;
        }
        AddQuad(rect, low, high, color, vertices, indices);
        return;
    case FillMethod::Radial360:
        Radial(rect, fill, color, vertices, indices);
        return;
    }
}

} // namespace engine
