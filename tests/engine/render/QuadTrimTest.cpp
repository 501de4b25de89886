/*
 * Checks the cutting of a textured quad down to the part of its picture that shows. Quad makes one
 * known rectangle, QuadTrim::Of gets it with indices and the shown part in texture coordinates,
 * and the result says whether it was trimmed, is hidden or is not a quad that can be cut. The
 * tests then compare corners, texture coordinates and bounds with values worked out from that
 * rectangle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/QuadTrim.h"

namespace {

using engine::Color;
using engine::QuadTrim;
using engine::Rect;
using engine::Vertex;

// Both triangles share the diagonal from corner 0 to corner 2 and together cover the quad once.
constexpr int Indices[] = {0, 1, 2, 0, 2, 3};

// A quad over x 100..300, y 100..200 showing the texture's u 0..1 (or 1..0 flipped), v 1..0.
std::vector<Vertex> Quad(bool flipX = false, Color color = Color::White()) {
    const float u0 = flipX ? 1.0f : 0.0f;
    const float u1 = 1.0f - u0;
    return {{{100, 100}, color, {u0, 1}},
            {{300, 100}, color, {u1, 1}},
            {{300, 200}, color, {u1, 0}},
            {{100, 200}, color, {u0, 0}}};
}

TEST(QuadTrim, AQuadIsCutToThePartOfItsPictureThatShows) {
    struct Case {
        const char* what;
        std::vector<Vertex> quad;
        Rect shown;
        QuadTrim::Result result;
        Rect expectedBounds; // of the trimmed quad
    };
    // The rectangle is 200 by 100 with v falling as y rises: u 0.25..0.75 lies at x 150..250, v
    // 0.5..1 at y 100..150, and v 0..0.25 at y 175..200.
    const std::vector<Case> cases = {
        {"all of it shows", Quad(), {0, 0, 1, 1}, QuadTrim::Result::Trimmed, {100, 100, 200, 100}},
        {"its left half shows", Quad(), {0, 0, 0.5f, 1}, QuadTrim::Result::Trimmed, {100, 100, 100, 100}},
        {"flipped, the picture's left half is on the right",
         Quad(true),
         {0, 0, 0.5f, 1},
         QuadTrim::Result::Trimmed,
         {200, 100, 100, 100}},
        {"its top quarter (the picture's first rows) is at the top",
         Quad(),
         {0, 0, 1, 0.25f},
         QuadTrim::Result::Trimmed,
         {100, 175, 200, 25}},
        {"a middle part", Quad(), {0.25f, 0.5f, 0.5f, 0.5f}, QuadTrim::Result::Trimmed, {150, 100, 100, 50}},
        {"nothing shows", Quad(), {}, QuadTrim::Result::Hidden, {}},
    };
    for (const Case& c : cases) {
        const QuadTrim trim = QuadTrim::Of(c.quad, Indices, c.shown);
        ASSERT_EQ(trim.result, c.result) << c.what;
        // A hidden quad has no corners to compare.
        if (trim.result != QuadTrim::Result::Trimmed) {
            continue;
        }
        glm::vec2 low = trim.vertices[0].position;
        glm::vec2 high = low;
        for (std::size_t i = 0; i < 4; ++i) {
            low = glm::min(low, trim.vertices[i].position);
            high = glm::max(high, trim.vertices[i].position);
            // Each corner still shows the texture coordinate its place on the old quad did.
            const glm::vec2 at = trim.vertices[i].position;
            // Runs along the old quad from its own u values, so a flipped one is covered too: at x
            // 200 it gives -1 * 100 / 200 + 1 = 0.5.
            const float expectedU =
                (c.quad[1].uv.x - c.quad[0].uv.x) * (at.x - 100.0f) / 200.0f + c.quad[0].uv.x;
            const float expectedV = 1.0f - (at.y - 100.0f) / 100.0f;
            EXPECT_FLOAT_EQ(trim.vertices[i].uv.x, expectedU) << c.what;
            EXPECT_FLOAT_EQ(trim.vertices[i].uv.y, expectedV) << c.what;
        }
        EXPECT_EQ(Rect::FromMinMax(low, high), c.expectedBounds) << c.what;
    }
}

TEST(QuadTrim, AnUncutQuadKeepsItsCornersExactly) {
    std::vector<Vertex> quad = Quad();
    quad[1].position.x += 0.004f; // projection's hair of difference
    const QuadTrim trim = QuadTrim::Of(quad, Indices, {0, 0, 1, 1});
    ASSERT_EQ(trim.result, QuadTrim::Result::Trimmed);
    for (std::size_t i = 0; i < 4; ++i) {
        // Compared exactly: a corner off by that hair must come back as it was, not squared up,
        // when nothing is cut.
        EXPECT_EQ(trim.vertices[i].position, quad[i].position);
        EXPECT_EQ(trim.vertices[i].uv, quad[i].uv);
    }
}

TEST(QuadTrim, AnythingButOneUprightQuadInOneColourIsLeftAsItIs) {
    std::vector<Vertex> turned = Quad();
    turned[2].position.x += 20.0f;
    std::vector<Vertex> shaded = Quad();
    shaded[3].color = Color::Black();
    std::vector<Vertex> sheared = Quad();
    sheared[2].uv.x = 0.5f;
    const int twice[] = {0, 1, 2, 0, 1, 2};
    // Both triangles lie on the edge from corner 1 to corner 2; they overlap there and leave the
    // ground beside the left edge bare.
    const int besideTheDiagonal[] = {0, 1, 2, 1, 2, 3};
    // Vectors keep the index count, which a plain array would lose when the tuple's type is
    // deduced.
    for (const auto& [what, quad, indices] :
         {std::tuple{"turned", turned, std::vector<int>(std::begin(Indices), std::end(Indices))},
          std::tuple{"shaded", shaded, std::vector<int>(std::begin(Indices), std::end(Indices))},
          std::tuple{"a texture not along the axes", sheared,
                     std::vector<int>(std::begin(Indices), std::end(Indices))},
          std::tuple{"one triangle twice", Quad(), std::vector<int>(std::begin(twice), std::end(twice))},
          std::tuple{"two triangles that leave a corner bare", Quad(),
                     std::vector<int>(std::begin(besideTheDiagonal), std::end(besideTheDiagonal))}}) {
        EXPECT_EQ(QuadTrim::Of(quad, indices, {0, 0, 0.5f, 0.5f}).result, QuadTrim::Result::NotAQuad) << what;
    }
}

} // namespace
