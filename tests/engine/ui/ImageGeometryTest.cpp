/*
 * Checks the triangles built for partly filled and nine-slice images, without drawing anything.
 * The tests call the geometry functions with empty vertex and index lists and measure the result
 * through two helpers, one adding up triangle areas and one finding the enclosing rectangle.
 * Expected values follow from the box size and the fill amount or border widths. The helpers look
 * at positions only; texture coordinates are compared separately.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "engine/ui/ImageGeometry.h"

namespace {

using engine::FillMethod;
using engine::ImageGeometry;

// The sides differ so that a mix-up of width and height would show in the results.
const engine::Rect Box{0.0f, 0.0f, 200.0f, 100.0f};

// Adds half the absolute cross product of two edges for each triangle, so the winding does not
// matter. Overlapping triangles count twice.
float Area(const std::vector<engine::Vertex>& vertices, const std::vector<int>& indices) {
    float area = 0.0f;
    // Adding 2 to i, rather than taking 2 from the unsigned size, avoids a wrap-around for an
    // empty list, whose area is then 0.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec2 a = vertices[static_cast<std::size_t>(indices[i])].position;
        const glm::vec2 b = vertices[static_cast<std::size_t>(indices[i + 1])].position;
        const glm::vec2 c = vertices[static_cast<std::size_t>(indices[i + 2])].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

engine::Rect Bounds(const std::vector<engine::Vertex>& vertices) {
    // The limits start inside out so that the first vertex replaces both. With no vertices they
    // stay that way, so callers need at least one.
    glm::vec2 low(1e9f);
    glm::vec2 high(-1e9f);
    for (const engine::Vertex& v : vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    return engine::Rect::FromMinMax(low, high);
}

TEST(ImageGeometryTest, BarFillsCoverTheirShareFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        engine::Rect expected;
    };
    // Origin 1 measures from the far edge: a quarter of the width 200 is 50, so that bar begins at
    // 150, and 0.6 of the height 100 leaves 40 free below the bar.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {0, 0, 50, 100}},
        {FillMethod::Horizontal, 1, 0.25f, {150, 0, 50, 100}},
        {FillMethod::Vertical, 0, 0.6f, {0, 0, 200, 60}},
        {FillMethod::Vertical, 1, 0.6f, {0, 40, 200, 60}},
        {FillMethod::Horizontal, 0, 1.5f, {0, 0, 200, 100}}, // clamped
    };
    for (const Case& c : cases) {
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        ImageGeometry::Filled(Box, {c.method, c.origin, c.amount, true}, engine::Color::White(), vertices,
                              indices);
        const engine::Rect bounds = Bounds(vertices);
        EXPECT_NEAR(bounds.x, c.expected.x, 1e-3f) << c.amount;
        EXPECT_NEAR(bounds.y, c.expected.y, 1e-3f) << c.amount;
        EXPECT_NEAR(bounds.width, c.expected.width, 1e-3f) << c.amount;
        EXPECT_NEAR(bounds.height, c.expected.height, 1e-3f) << c.amount;
        // The picture is cut, not squeezed: texture coordinates follow the positions.
        for (const engine::Vertex& v : vertices) {
            EXPECT_NEAR(v.uv.x, v.position.x / Box.width, 1e-5f);
            // Texture v runs against y: the bottom edge at y 0 has v 1 and the top edge at y 100
            // has v 0.
            EXPECT_NEAR(v.uv.y, 1.0f - v.position.y / Box.height, 1e-5f);
        }
    }
}

TEST(ImageGeometryTest, AnEmptyFillDrawsNothing) {
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    ImageGeometry::Filled(Box, {FillMethod::Radial360, 2, 0.0f, true}, engine::Color::White(), vertices,
                          indices);
    EXPECT_TRUE(indices.empty());
}

TEST(ImageGeometryTest, RadialFillsSweepTheirShareOfTheBox) {
    // On a box, equal shares of the turn cover equal areas at the quarter marks; an eighth
    // reaches exactly a corner.
    for (const float amount : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        const engine::Rect square{0, 0, 100, 100};
        ImageGeometry::Filled(square, {FillMethod::Radial360, 2, amount, true}, engine::Color::White(),
                              vertices, indices);
        // An eighth of the turn is the triangle from the centre (50, 50) to the middle of the top
        // side and the corner (100, 100). Its area is 50 * 50 / 2 = 1250, which is 0.125 * 10000.
        EXPECT_NEAR(Area(vertices, indices), amount * 10000.0f, 0.5f) << amount;
    }
}

TEST(ImageGeometryTest, RadialFillsTurnTheirWay) {
    const auto lastRimPoint = [](bool clockwise) {
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        ImageGeometry::Filled({0, 0, 100, 100}, {FillMethod::Radial360, 2, 0.25f, clockwise},
                              engine::Color::White(), vertices, indices);
        // This relies on the rim points being added in the order of the sweep, so that the last
        // vertex marks where the turn ends.
        return vertices.back().position;
    };
    // From the top, a quarter turn ends at the middle of the right side, or of the left side.
    EXPECT_NEAR(lastRimPoint(true).x, 100.0f, 1e-3f);
    EXPECT_NEAR(lastRimPoint(true).y, 50.0f, 1e-3f);
    EXPECT_NEAR(lastRimPoint(false).x, 0.0f, 1e-3f);
}

TEST(ImageGeometryTest, SlicedCornersKeepTheirSize) {
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    ImageGeometry::Sliced({0, 0, 400, 300}, {100, 100}, {20, 20, 20, 20}, engine::Color::White(), vertices,
                          indices);
    // Sixteen vertices are a grid of four by four. Indices 1 and 2 are the inner columns of one
    // row, at 20 and 400 - 20 = 380, with texture coordinates 20 / 100 and 80 / 100.
    ASSERT_EQ(vertices.size(), 16u);
    EXPECT_FLOAT_EQ(vertices[1].position.x, 20.0f);
    EXPECT_FLOAT_EQ(vertices[2].position.x, 380.0f);
    EXPECT_FLOAT_EQ(vertices[1].uv.x, 0.2f);
    EXPECT_FLOAT_EQ(vertices[2].uv.x, 0.8f);
    EXPECT_FLOAT_EQ(Area(vertices, indices), 400.0f * 300.0f);
    // Smaller than two borders, the corners shrink to fit.
    vertices.clear();
    // Both lists are emptied so that index 1 below belongs to the second call.
    indices.clear();
    ImageGeometry::Sliced({0, 0, 20, 300}, {100, 100}, {20, 20, 20, 20}, engine::Color::White(), vertices,
                          indices);
    // The two borders want 40 units but the width is 20, so each is halved from 20 to 10.
    EXPECT_FLOAT_EQ(vertices[1].position.x, 10.0f);
}

} // namespace
