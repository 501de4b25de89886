/*
 * Checks how blend shape weights move vertices away from their rest positions. A shape holds one
 * offset per vertex, and Deform writes the rest positions plus the weighted offsets of the shapes
 * to a separate vector. Weights stay on the component between calls, so Deform uses whatever was
 * set last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AnimTestApp.h"
#include "engine/anim/SkinnedMesh.h"
#include "engine/core/GameObject.h"

namespace {

using anim_test::AnimTestApp;

TEST(SkinnedMesh, WeightsScaleEachShapesOffsets) {
    AnimTestApp test;
    auto& mesh = test.object.AddComponent<engine::SkinnedMesh>();
    const std::vector<glm::vec3> rest{{0, 0, 0}, {0, 1, 0}};
    const int squash = mesh.AddBlendShape("squishFromTop", {{0, 0, 0}, {0.5f, -0.5f, 0}});
    const int lean = mesh.AddBlendShape("lean", {{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(mesh.GetBlendShapeIndex("lean"), lean);
    EXPECT_EQ(mesh.GetBlendShapeIndex("missing"), -1);

    struct Case {
        float squash;
        float lean;
        glm::vec3 top;
    };
    std::vector<glm::vec3> out;
    // Weights are percentages and may be negative. Squash at 50 adds half of (0.5, -0.5) to (0,
    // 1), giving (0.25, 0.75); both shapes at 100 add up to (1.5, 0.5).
    for (const Case& c : {Case{0, 0, {0, 1, 0}}, Case{50, 0, {0.25f, 0.75f, 0}},
                          Case{-100, 0, {-0.5f, 1.5f, 0}}, Case{100, 100, {1.5f, 0.5f, 0}}}) {
        mesh.SetBlendShapeWeight(squash, c.squash);
        mesh.SetBlendShapeWeight(lean, c.lean);
        mesh.Deform(rest, out);
        EXPECT_EQ(out[0], rest[0]);
        EXPECT_EQ(out[1], c.top) << c.squash << " " << c.lean;
    }
    EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight(squash), 100.0f);
}

TEST(SkinnedMesh, ShapesThatDoNotFitAreLeftOutAndBadIndicesLogged) {
    AnimTestApp test;
    auto& mesh = test.object.AddComponent<engine::SkinnedMesh>();
    const int shape = mesh.AddBlendShape("squishFromTop");
    mesh.SetBlendShapeWeight(shape, -100.0f);
    std::vector<glm::vec3> out;
    mesh.Deform({{1, 2, 3}}, out);
    EXPECT_EQ(out, (std::vector<glm::vec3>{{1, 2, 3}})) << "a shape with no offsets only keeps its weight";
    // Only one shape was added, so 4 is out of range: writing it changes nothing readable, and
    // reading gives 0.
    mesh.SetBlendShapeWeight(4, 10.0f);
    EXPECT_EQ(mesh.GetBlendShapeWeight(4), 0.0f);
    EXPECT_TRUE(test.app.GetLog().Contains("[SkinnedMesh] model: no blend shape 4"));
}

} // namespace
