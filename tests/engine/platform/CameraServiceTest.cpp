/*
 * Drives a camera service whose test cameras need no hardware, then the background that draws the
 * running camera's picture behind a scene. Each test builds its own UiTestScene and advances it
 * with Frame(), because a started preview has no current picture until a frame has run. The
 * drawing tests skip the normal render pass: they call Draw directly with a recorder in the
 * renderer's place and compare the quads it kept. Expected positions are in pixels of a 1080x1920
 * screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/CameraFeedBackground.h"
#include "engine/platform/CameraService.h"
#include "engine/platform/TestCameraService.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiTestScene.h"

namespace {

using testing_support::UiTestScene;

// Remembers the textured quads drawn: picture, corners and texture coordinates.
class QuadRecorder final : public engine::Renderer {
public:
    struct Quad {
        // Not owned; the tests only compare its address with the service's current frame.
        const engine::Picture* picture;
        // Copied out of the span, which merely refers to the caller's storage, so a later draw
        // through the same scratch vector leaves earlier records intact.
        std::vector<engine::Vertex> corners;
    };

    // Emptying the list here lets one recorder serve several draws without mixing their quads.
    void Begin() override { quads.clear(); }
    void FillRect(const engine::Rect&, const engine::Color&) override {}
    void SetClip(const std::optional<engine::Rect>&) override {}
    void DrawTriangles(const engine::Picture* picture, std::span<const engine::Vertex> vertices,
                       std::span<const int>) override {
        // The indices are dropped, so the tests depend on vertex order: corner 0 has the smallest
        // x and y, corner 2 the largest.
        quads.push_back({picture, {vertices.begin(), vertices.end()}});
    }
    void End() override {}
    bool SaveFrame(const std::filesystem::path&, std::string&) override { return false; }

    std::vector<Quad> quads;
};

// Folds a row into one number that depends on pixel order: pixels 1, 2 give 33 while 2, 1 give 63.
// The unsigned arithmetic may wrap without harm, as only equality matters.
std::uint32_t RowHash(const engine::Picture& picture, int y) {
    std::uint32_t hash = 0;
    for (int x = 0; x < picture.Width(); ++x) {
        hash = hash * 31u + picture.PixelAt(x, y);
    }
    return hash;
}

TEST(CameraService, TheTestSourceIsChosenBySettingAndMadeOnce) {
    UiTestScene ui;
    // Set before the first For, because that call makes the service and later calls return the
    // same object.
    ui.App().GetSettings().Set("camera_source", "test");
    engine::CameraService& cameras = engine::CameraService::For(ui.App());
    EXPECT_NE(dynamic_cast<engine::TestCameraService*>(&cameras), nullptr);
    EXPECT_EQ(&engine::CameraService::For(ui.App()), &cameras);
    EXPECT_TRUE(cameras.HasCamera());
    // -1 stands for no running camera; choosing the service starts none.
    EXPECT_EQ(cameras.RunningCamera(), -1);
}

struct SwitchCase {
    int cameraCount;
    std::vector<int> started; // the camera each switch starts
};

class CameraSwitching : public testing::TestWithParam<SwitchCase> {};

// The length of the expected list decides how often to switch. With three cameras, four switches
// give 0, 1, 2 and then 0 again; with none, each switch gives -1.
TEST_P(CameraSwitching, AdvancesAndWrapsRestartingTheCamera) {
    UiTestScene ui;
    engine::TestCameraService cameras(ui.App().GetTime(), GetParam().cameraCount);
    std::vector<int> started;
    for (std::size_t i = 0; i < GetParam().started.size(); ++i) {
        // A null handler is allowed: the preview runs and nobody is told of its frames.
        started.push_back(cameras.SwitchCamera(nullptr));
        EXPECT_EQ(cameras.RunningCamera(), started.back());
    }
    EXPECT_EQ(started, GetParam().started);
    // Even a lone camera is started anew by each switch, so the case {0, 0, 0} counts three
    // starts, while a device without cameras counts none.
    EXPECT_EQ(cameras.PreviewStarts(), GetParam().cameraCount > 0 ? static_cast<int>(started.size()) : 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, CameraSwitching,
                         testing::Values(SwitchCase{0, {-1, -1}}, SwitchCase{1, {0, 0, 0}},
                                         SwitchCase{2, {0, 1, 0}}, SwitchCase{3, {0, 1, 2, 0}}));

TEST(CameraService, APreviewDeliversAMovingPictureEachFrameUntilStopped) {
    UiTestScene ui;
    // Registered as a system so that ui.Frame() advances it; the switching test above needs no
    // frames and keeps its service as a plain local.
    auto& cameras = ui.App().AddSystem(std::make_unique<engine::TestCameraService>(ui.App().GetTime()));
    int delivered = 0;
    std::vector<std::uint32_t> seen;
    // The handler captures the counters by reference, so they have to outlive the preview.
    ASSERT_TRUE(cameras.StartPreview(0, [&](const engine::Picture& frame) {
        ++delivered;
        EXPECT_EQ(frame.Width(), engine::TestCameraService::FrameWidth);
        EXPECT_EQ(frame.Height(), engine::TestCameraService::FrameHeight);
        // A hash per frame is enough to see movement, without keeping copies of the pictures.
        seen.push_back(RowHash(frame, frame.Height() - 1));
    }));
    EXPECT_EQ(cameras.CurrentFrame(), nullptr);
    for (int i = 0; i < 60; ++i) {
        ui.Frame();
    }
    EXPECT_EQ(delivered, 60);
    ASSERT_NE(cameras.CurrentFrame(), nullptr);
    EXPECT_NE(seen.front(), seen.back()) << "the bars did not move in a second";

    cameras.StopPreview();
    // A frame after the stop would raise the count to 61 if the handler were still called.
    ui.Frame();
    EXPECT_EQ(delivered, 60);
    EXPECT_EQ(cameras.CurrentFrame(), nullptr);
    EXPECT_FALSE(cameras.StartPreview(2, nullptr)) << "there are two test cameras";
}

TEST(CameraService, CamerasShowDifferentPictures) {
    UiTestScene ui;
    auto& cameras = ui.App().AddSystem(std::make_unique<engine::TestCameraService>(ui.App().GetTime()));
    std::uint32_t first = 0;
    cameras.StartPreview(0, [&](const engine::Picture& frame) { first = frame.PixelAt(0, 0); });
    ui.Frame();
    std::uint32_t second = 0;
    // Started without stopping camera 0 first, so this also covers changing cameras during a
    // preview.
    cameras.StartPreview(1, [&](const engine::Picture& frame) { second = frame.PixelAt(0, 0); });
    ui.Frame();
    EXPECT_NE(first, second);
}

// Puts the background on the same object as its camera, which makes that camera the one it draws
// for. The raw pointers refer to objects held by the scene's app, so they are valid only while ui
// lives.
class CameraFeedBackgroundTest : public testing::Test {
protected:
    CameraFeedBackgroundTest() {
        cameras = &ui.App().AddSystem(std::make_unique<engine::TestCameraService>(ui.App().GetTime()));
        engine::GameObject& cameraObject = ui.Scenes().CreateObject("Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        background = &cameraObject.AddComponent<engine::CameraFeedBackground>();
    }

    // Returns a copy, so a test can hold one result while it draws again.
    std::vector<QuadRecorder::Quad> Drawn() {
        recorder.Begin();
        background->Draw(*camera, recorder, scratch);
        return recorder.quads;
    }

    UiTestScene ui;
    engine::TestCameraService* cameras = nullptr;
    engine::Camera* camera = nullptr;
    engine::CameraFeedBackground* background = nullptr;
    QuadRecorder recorder;
    std::vector<engine::Vertex> scratch;
};

TEST_F(CameraFeedBackgroundTest, CoversThePortraitViewAtThePicturesAspectRatio) {
    EXPECT_TRUE(Drawn().empty()) << "no preview runs";
    cameras->StartPreview(0, nullptr);
    ui.Frame();
    const std::vector<QuadRecorder::Quad> quads = Drawn();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].picture, cameras->CurrentFrame());
    // 4:3 over the 1080x1920 screen: the full height, cut at the sides.
    const float width = 1920.0f * 4.0f / 3.0f;
    // The picture is 2560 wide, so it runs from -740 to 1820 and loses 740 pixels on each side.
    EXPECT_FLOAT_EQ(quads[0].corners[0].position.x, (1080.0f - width) / 2.0f);
    EXPECT_FLOAT_EQ(quads[0].corners[0].position.y, 0.0f);
    EXPECT_FLOAT_EQ(quads[0].corners[2].position.x, (1080.0f + width) / 2.0f);
    EXPECT_FLOAT_EQ(quads[0].corners[2].position.y, 1920.0f);
    EXPECT_FLOAT_EQ(quads[0].corners[0].uv.x, 0.0f);

    background->mirrored = true;
    background->aspectRatio = 0.25f; // narrower than the screen: the full width, cut at the top
    // No new frame is needed: the changed fields take effect at the next Draw.
    const std::vector<QuadRecorder::Quad> mirrored = Drawn();
    // Mirroring swaps the texture coordinates and leaves the corners in their order, so the left
    // edge now samples u = 1.
    EXPECT_FLOAT_EQ(mirrored[0].corners[0].uv.x, 1.0f);
    EXPECT_FLOAT_EQ(mirrored[0].corners[0].position.x, 0.0f);
    // The ratio is width over height: 1080 / 0.25 gives a height of 4320.
    EXPECT_FLOAT_EQ(mirrored[0].corners[2].position.y - mirrored[0].corners[0].position.y, 1080.0f * 4.0f);
}

TEST_F(CameraFeedBackgroundTest, IsDrawnOnlyByItsOwnCameraAndFirst) {
    cameras->StartPreview(0, nullptr);
    ui.Frame();
    engine::GameObject& other = ui.Scenes().CreateObject("OtherCamera");
    const auto& otherCamera = other.AddComponent<engine::Camera>();
    recorder.Begin();
    background->Draw(otherCamera, recorder, scratch);
    EXPECT_TRUE(recorder.quads.empty());
    // A negative order sorts ahead of whatever is drawn at order 0.
    EXPECT_LT(background->sortingOrder, 0);
}

TEST_F(CameraFeedBackgroundTest, OwningThePreviewRunsTheFrontCameraWhileEnabled) {
    engine::GameObject& layer = ui.Scenes().CreateObject("FaceLayer");
    // Inactive while it is put together, so that ownsPreview is already set when the background is
    // first enabled.
    layer.SetActive(false);
    layer.AddComponent<engine::Camera>();
    layer.AddComponent<engine::CameraFeedBackground>().ownsPreview = true;
    EXPECT_EQ(cameras->RunningCamera(), -1);
    layer.SetActive(true);
    EXPECT_EQ(cameras->RunningCamera(), 1) << "the second test camera faces the player";
    layer.SetActive(false);
    EXPECT_EQ(cameras->RunningCamera(), -1);
}

} // namespace
