#include <gtest/gtest.h>

#include "engine/render/Picture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Vertex.h"
#include "support/TempDir.h"

namespace {

// A translucent shape without a picture (a popup's dimmer) over an opaque fill (a camera's clear)
// blends with it; it once replaced it, so the room behind a popup was lost.
TEST(SdlRendererTest, AnUntexturedTranslucentShapeBlendsOverAnOpaqueFill) {
    std::string error;
    const std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::Offscreen(error);
    ASSERT_NE(renderer, nullptr) << error;
    renderer->Begin();
    renderer->FillRect({0.0f, 0.0f, 1080.0f, 1920.0f}, engine::Color::White());
    const engine::Color halfBlack{0.0f, 0.0f, 0.0f, 0.5f};
    const engine::Vertex corners[] = {{{0.0f, 0.0f}, halfBlack, {0.0f, 0.0f}},
                                      {{1080.0f, 0.0f}, halfBlack, {1.0f, 0.0f}},
                                      {{1080.0f, 1920.0f}, halfBlack, {1.0f, 1.0f}},
                                      {{0.0f, 1920.0f}, halfBlack, {0.0f, 1.0f}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    renderer->DrawTriangles(nullptr, corners, indices);
    renderer->End();
    const testing_support::TempDir folder;
    const std::filesystem::path file = folder.Path() / "frame.png";
    ASSERT_TRUE(renderer->SaveFrame(file, error)) << error;
    const std::unique_ptr<engine::Picture> frame = engine::Picture::Load(file);
    ASSERT_NE(frame, nullptr);
    const std::uint32_t pixel = frame->PixelAt(540, 960);
    const int red = static_cast<int>(pixel >> 24);
    const int alpha = static_cast<int>(pixel & 0xFF);
    EXPECT_NEAR(red, 128, 2);
    EXPECT_GE(alpha, 250);
}

} // namespace
