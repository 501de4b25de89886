/*
 * Draws small worlds through RenderSystem into a renderer that records calls instead of showing
 * them, then checks the order, place and shape of what was drawn. The fixture sets up a camera;
 * tests add sprites or meshes, call DrawFrame and compare the recorded screen points with what the
 * camera's own projection gives. The measuring tests ask MeasureOnScreen for the rectangle the
 * picked renderers would cover and check it against the same projection.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiTestScene.h"

namespace {

using testing_support::UiTestScene;

// Remembers what was drawn: the picture and the screen points of each call.
class RecordingRenderer final : public engine::Renderer {
public:
    struct Call {
        const engine::Picture* picture;
        std::vector<glm::vec2> points;
        std::size_t indexCount;
    };

    // Starts the record anew, so calls[0] after a second DrawFrame belongs to that frame.
    void Begin() override { calls.clear(); }
    void FillRect(const engine::Rect&, const engine::Color&) override {}
    void SetClip(const std::optional<engine::Rect>&) override {}
    void DrawTriangles(const engine::Picture* picture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices) override {
        // The points are copied because the spans belong to the caller and may not outlive the
        // call.
        Call call{picture, {}, indices.size()};
        for (const engine::Vertex& v : vertices) {
            call.points.push_back(v.position);
        }
        calls.push_back(call);
    }
    void End() override {}
    bool SaveFrame(const std::filesystem::path&, std::string&) override { return false; }

    std::vector<Call> calls;
};

// The shared library keeps the picture, so its address can stand for the sprite in comparisons.
// The name must be one the library knows.
const engine::Picture* PictureOf(const char* sprite) {
    return engine::SpriteLibrary::Shared().Find(sprite)->picture.get();
}

class RenderSystemTest : public testing::Test {
protected:
    RenderSystemTest() {
        engine::GameObject& cameraObject = ui.Scenes().CreateObject("Camera");
        // The camera stands 10 before the plane z 0 and looks towards larger z.
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<engine::Camera>();
        render = ui.App().GetSystem<engine::RenderSystem>();
    }

    engine::SpriteRenderer& AddSprite(const char* sprite, glm::vec3 position, int order) {
        engine::GameObject& object = ui.Scenes().CreateObject(sprite);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.sortingOrder = order;
        return renderer;
    }

    std::vector<const engine::Picture*> DrawnPictures() {
        render->DrawFrame(recorder);
        std::vector<const engine::Picture*> pictures;
        for (const auto& call : recorder.calls) {
            pictures.push_back(call.picture);
        }
        return pictures;
    }

    // Holds the app that render points into, so the pointer is good as long as this member lives.
    UiTestScene ui;
    engine::RenderSystem* render = nullptr;
    RecordingRenderer recorder;
};

TEST_F(RenderSystemTest, SpritesDrawBySortingOrderThenFarthestFirst) {
    // From z -10, music is 15 away and close is 11, so music comes first within order 0; sound has
    // order 1 and follows both.
    AddSprite("ui/icon_sound", {0, 0, 0}, 1);
    AddSprite("ui/icon_music", {0, 0, 5}, 0);
    AddSprite("ui/icon_close", {0, 0, 1}, 0);
    AddSprite("ui/icon_gear", {0, 0, -20}, 0); // behind the camera
    EXPECT_EQ(DrawnPictures(),
              (std::vector<const engine::Picture*>{PictureOf("ui/icon_music"), PictureOf("ui/icon_close"),
                                                   PictureOf("ui/icon_sound")}));
}

TEST_F(RenderSystemTest, ASpriteIsDrawnWhereTheCameraSeesIt) {
    engine::SpriteRenderer& sprite = AddSprite("ui/icon_sound", {0, 0, 0}, 0);
    sprite.size = {2, 2};
    render->DrawFrame(recorder);
    ASSERT_EQ(recorder.calls.size(), 1u);
    const engine::Camera& camera = *engine::Camera::Enabled().front();
    // A sprite of size 2 by 2 centred on the origin has its upper right corner at (1, 1), which is
    // point 2 of the quad.
    const glm::vec3 corner = camera.WorldToScreenPoint({1, 1, 0});
    EXPECT_NEAR(recorder.calls[0].points[2].x, corner.x, 1e-2f);
    EXPECT_NEAR(recorder.calls[0].points[2].y, corner.y, 1e-2f);

    // A billboard turned away from the camera still faces it; a flat sprite turned edge-on does not.
    sprite.GetTransform().SetEulerAngles({0, 90, 0});
    render->DrawFrame(recorder);
    // Turned by 90 degrees, points 0 and 1, the two ends of one horizontal edge, fall on the same
    // x.
    EXPECT_NEAR(recorder.calls[0].points[0].x, recorder.calls[0].points[1].x, 1e-2f);
    sprite.billboard = true;
    render->DrawFrame(recorder);
    EXPECT_NEAR(recorder.calls[0].points[2].x, corner.x, 1e-2f);
}

TEST_F(RenderSystemTest, ASpriteMeshDrawsItsMovedVertices) {
    engine::GameObject& object = ui.Scenes().CreateObject("Body");
    auto& mesh = object.AddComponent<engine::SpriteMesh>();
    mesh.sprite = "splash/logo";
    mesh.SetGrid(4, 3, {2, 1.5f});
    EXPECT_EQ(mesh.GetVertices().size(), 5u * 4u);
    mesh.VertexAt(4, 3).y += 0.5f; // pull the top-right corner up
    render->DrawFrame(recorder);
    ASSERT_EQ(recorder.calls.size(), 1u);
    // The logo's empty corner cells are left out; the rest of the grid is drawn.
    EXPECT_LT(recorder.calls[0].indexCount, 4u * 3u * 6u);
    // The full grid has 4 * 3 cells of 6 indices, 72 in all, so the count must lie between 36 and
    // 72.
    EXPECT_GT(recorder.calls[0].indexCount, 4u * 3u * 6u / 2u);
    const engine::Camera& camera = *engine::Camera::Enabled().front();
    // The last vertex is the pulled corner: half the height of 1.5 is 0.75, and 0.5 more makes
    // 1.25.
    EXPECT_NEAR(recorder.calls[0].points.back().y, camera.WorldToScreenPoint({1, 1.25f, 0}).y, 1e-2f);
}

TEST_F(RenderSystemTest, AnUnbentSpriteMeshIsDrawnAsOnePicture) {
    engine::GameObject& object = ui.Scenes().CreateObject("Body");
    auto& mesh = object.AddComponent<engine::SpriteMesh>();
    mesh.sprite = "splash/logo";
    mesh.SetGrid(4, 3, {2, 1.5f});
    render->DrawFrame(recorder);
    ASSERT_EQ(recorder.calls.size(), 1u);
    // Two triangles do for the whole grid while its vertices are where SetGrid put them.
    EXPECT_EQ(recorder.calls[0].indexCount, 6u);
}

// Measuring puts the picked renderers where drawing would, cut to the camera's view.
TEST_F(RenderSystemTest, MeasuringFindsWhereThePickedRenderersShow) {
    engine::SpriteRenderer& measured = AddSprite("ui/icon_sound", {0, 0, 0}, 0);
    measured.size = {2, 2};
    // This one is not picked; counted by mistake, it would stretch the bounds to the upper right.
    AddSprite("ui/icon_music", {3, 3, 0}, 0).size = {2, 2};
    const engine::Camera& camera = *engine::Camera::Enabled().front();
    const auto picked = [&](const engine::WorldRenderer& renderer) { return &renderer == &measured; };

    const std::optional<engine::Rect> bounds = render->MeasureOnScreen(camera, picked);
    ASSERT_TRUE(bounds.has_value());
    const glm::vec3 low = camera.WorldToScreenPoint({-1, -1, 0});
    const glm::vec3 high = camera.WorldToScreenPoint({1, 1, 0});
    EXPECT_NEAR(bounds->x, low.x, 1e-2f);
    EXPECT_NEAR(bounds->y, low.y, 1e-2f);
    EXPECT_NEAR(bounds->Max().x, high.x, 1e-2f);
    EXPECT_NEAR(bounds->Max().y, high.y, 1e-2f);

    // Half off the left edge, only the half on the screen counts.
    measured.GetTransform().SetPosition(camera.ScreenToWorldPoint({0, 960, 10}));
    // The centre is now on the left edge at the old distance of 10, so the size on the screen is
    // the same and half the width remains.
    const std::optional<engine::Rect> cut = render->MeasureOnScreen(camera, picked);
    ASSERT_TRUE(cut.has_value());
    EXPECT_NEAR(cut->x, 0.0f, 1e-2f);
    EXPECT_NEAR(cut->width, (high.x - low.x) / 2, 1e-1f);

    // Behind the camera, or invisible, it shows nowhere.
    measured.GetTransform().SetPosition({0, 0, -20});
    EXPECT_FALSE(render->MeasureOnScreen(camera, picked).has_value());
    // Back in view first, so that the alpha alone can hide it.
    measured.GetTransform().SetPosition({0, 0, 0});
    measured.color.a = 0.0f;
    EXPECT_FALSE(render->MeasureOnScreen(camera, picked).has_value());
}

TEST_F(RenderSystemTest, MeasuringASpriteMeshFollowsItsMovedVertices) {
    engine::GameObject& object = ui.Scenes().CreateObject("Body");
    auto& mesh = object.AddComponent<engine::SpriteMesh>();
    mesh.sprite = "splash/logo";
    mesh.SetGrid(4, 3, {2, 1.5f});
    const engine::Camera& camera = *engine::Camera::Enabled().front();
    // Picking everything will do, as the mesh is the one world renderer this test adds.
    const auto picked = [](const engine::WorldRenderer&) { return true; };
    const std::optional<engine::Rect> atRest = render->MeasureOnScreen(camera, picked);
    ASSERT_TRUE(atRest.has_value());
    EXPECT_NEAR(atRest->x, camera.WorldToScreenPoint({-1, -0.75f, 0}).x, 1e-2f);

    for (int column = 0; column <= 4; ++column) {
        // Row 3 rests at y 0.75 and goes to 1.25, while row 0 stays, so the top of the bounds
        // moves and the bottom does not.
        mesh.VertexAt(column, 3).y += 0.5f; // the whole top edge pulled up
    }
    const std::optional<engine::Rect> stretched = render->MeasureOnScreen(camera, picked);
    ASSERT_TRUE(stretched.has_value());
    EXPECT_NEAR(stretched->Max().y, camera.WorldToScreenPoint({0, 1.25f, 0}).y, 1e-2f);
    EXPECT_NEAR(stretched->y, atRest->y, 1e-2f);
}

} // namespace
