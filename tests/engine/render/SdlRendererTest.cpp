/*
 * Draws into offscreen SDL renderers, saves the frames as PNG files and compares their pixels.
 * Several tests set a renderer that redraws just what changed beside a fresh one that draws
 * everything, and expect the same picture from both, since a wrong shortcut shows as a differing
 * pixel. Others check the share of the screen redrawn, the size at which pictures are uploaded and
 * the seams of a nine-sliced image. Helpers make pictures whose pixels give away a shift or a
 * wrong blend. A frame runs from Begin through the draws to End, and is saved after that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>

#include "engine/render/Picture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Vertex.h"
#include "engine/ui/ImageGeometry.h"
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
    // Half-transparent black over white should leave about 255 * 0.5 = 128 of red and an opaque
    // pixel; a shape that replaced the fill would bring its own alpha of about 128 with it.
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
    // Pixels are packed with red in the highest byte and alpha in the lowest.
    const int red = static_cast<int>(pixel >> 24);
    const int alpha = static_cast<int>(pixel & 0xFF);
    EXPECT_NEAR(red, 128, 2);
    EXPECT_GE(alpha, 250);
}

// A picture with a pattern in every pixel, so that any shift or blend shows.
std::unique_ptr<engine::Picture> Pattern(int width, int height, std::uint8_t alpha) {
    // Neighbours differ by 7 in red across and by 5 in green down, modulo 256: at x 37 red is 259
    // % 256 = 3. The alpha is the same everywhere, so the caller chooses how the picture blends.
    std::unique_ptr<engine::Picture> picture = engine::Picture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture->SetPixel(x, y,
                              (static_cast<std::uint32_t>(x * 7 % 256) << 24) |
                                  (static_cast<std::uint32_t>(y * 5 % 256) << 16) |
                                  (static_cast<std::uint32_t>((x + y) % 256) << 8) | alpha);
        }
    }
    return picture;
}

// A pattern framed by a clear margin, as most art is.
std::unique_ptr<engine::Picture> Framed(int width, int height, int margin) {
    std::unique_ptr<engine::Picture> picture = Pattern(width, height, 220);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With a width of 160, a height of 90 and a margin of 23, the pattern is left on
            // columns 23 to 136 and rows 23 to 66.
            if (x < margin || y < margin || x >= width - margin || y >= height - margin) {
                picture->SetPixel(x, y, 0x00000000u);
            }
        }
    }
    return picture;
}

// A picture drawn at its own size (unscaled); a grid of small triangles bent by `bend`.
void DrawPicture(engine::Renderer& renderer, const engine::Picture& picture, glm::vec2 at,
                 engine::Color color = engine::Color::White()) {
    const float w = static_cast<float>(picture.Width());
    const float h = static_cast<float>(picture.Height());
    const engine::Vertex corners[] = {{at, color, {0, 1}},
                                      {{at.x + w, at.y}, color, {1, 1}},
                                      {{at.x + w, at.y + h}, color, {1, 0}},
                                      {{at.x, at.y + h}, color, {0, 0}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    renderer.DrawTriangles(&picture, corners, indices);
}

void DrawBentGrid(engine::Renderer& renderer, const engine::Picture& picture, glm::vec2 at, float bend) {
    // Eight cells of 25 make 200, the size of the fixture's pet, so an unbent grid draws it
    // unscaled.
    constexpr int Cells = 8;
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    for (int row = 0; row <= Cells; ++row) {
        for (int column = 0; column <= Cells; ++column) {
            const glm::vec2 uv{static_cast<float>(column) / Cells, 1.0f - static_cast<float>(row) / Cells};
            // The shift grows with the square of the row: a bend of 0.5 moves row 8 by 0.5 * 64 =
            // 32 and leaves row 0 in place, so the cells lean more the higher they are.
            const float x = at.x + column * 25.0f + bend * static_cast<float>(row * row);
            vertices.push_back({{x, at.y + row * 25.0f}, engine::Color::White(), uv});
        }
    }
    for (int row = 0; row < Cells; ++row) {
        for (int column = 0; column < Cells; ++column) {
            // A row has Cells + 1 = 9 vertices. The cell at row 1, column 2 starts at 11 and takes
            // 11, 12, 21 and 11, 21, 20.
            const int corner = row * (Cells + 1) + column;
            indices.insert(indices.end(), {corner, corner + 1, corner + Cells + 2, corner, corner + Cells + 2,
                                           corner + Cells + 1});
        }
    }
    renderer.DrawTriangles(&picture, vertices, indices);
}

// All that may differ between two drawings of the test scene. Draw takes everything else from the
// fixture, so two renderers given the same Frame get the same commands.
struct Frame {
    glm::vec2 pet{300, 400};
    float bend = 0.0f;
    engine::Color gauge = engine::Color::White();
    bool bubble = false;
    std::optional<engine::Rect> worldClip;
};

class RedrawingChanges : public ::testing::Test {
protected:
    void Draw(engine::Renderer& renderer, const Frame& frame) const {
        renderer.Begin();
        renderer.SetClip(frame.worldClip);
        renderer.FillRect({0, 0, 1080, 1920}, engine::Color::FromHex("#FFF6E5"));
        DrawPicture(renderer, *wall, {100, 100});
        DrawBentGrid(renderer, *pet, frame.pet, frame.bend);
        DrawPicture(renderer, *shadow, {frame.pet.x - 40, frame.pet.y - 60});
        DrawPicture(renderer, *shadow, {frame.pet.x + 160, frame.pet.y - 60});
        if (frame.bubble) {
            DrawPicture(renderer, *bubble, {frame.pet.x + 150, frame.pet.y + 150}, {1, 1, 1, 0.75f});
        }
        renderer.SetClip(std::nullopt);
        DrawPicture(renderer, *gauge, {40, 1800}, frame.gauge);
        // The shade is translucent and lies over part of the world, so an area drawn again must
        // start from its background: shading kept pixels a second time would darken them.
        const engine::Color dim{0, 0, 0, 0.25f};
        const engine::Vertex shade[] = {{{0, 0}, dim, {}}, {{1080, 0}, dim, {}}, {{540, 700}, dim, {}}};
        const int triangle[] = {0, 1, 2};
        renderer.DrawTriangles(nullptr, shade, triangle);
        renderer.End();
    }

    // Takes the frame back through a saved PNG, so a test sees what was really drawn. The file
    // name is reused, so comparing two results relies on Load having the pixels before the next
    // save overwrites them.
    std::unique_ptr<engine::Picture> Shown(engine::Renderer& renderer) const {
        const std::filesystem::path file = folder.Path() / "frame.png";
        std::string error;
        EXPECT_TRUE(renderer.SaveFrame(file, error)) << error;
        return engine::Picture::Load(file);
    }

    testing_support::TempDir folder;
    std::unique_ptr<engine::Picture> wall = Pattern(700, 1200, 255);
    std::unique_ptr<engine::Picture> pet = Pattern(200, 200, 200);
    std::unique_ptr<engine::Picture> bubble = Pattern(90, 60, 160);
    std::unique_ptr<engine::Picture> gauge = Pattern(300, 60, 255);
    std::unique_ptr<engine::Picture> shadow = Framed(160, 90, 23);
};

// Frame after frame, a renderer that draws only what changed shows exactly what one drawing
// each frame whole shows.
TEST_F(RedrawingChanges, ShowExactlyWhatDrawingEverythingShows) {
    std::string error;
    // Kept through all the steps, since it can leave out unchanged areas just because it holds the
    // frame before.
    const std::unique_ptr<engine::SdlRenderer> changes =
        engine::SdlRenderer::Offscreen(error, engine::SdlRenderer::Redraw::Changes);
    ASSERT_NE(changes, nullptr) << error;
    // The steps add up, as the same Frame goes through all of them: the pet stays moved when the
    // bubble shows.
    std::vector<std::pair<const char*, std::function<void(Frame&)>>> steps = {
        {"the first frame", [](Frame&) {}},
        {"nothing changed", [](Frame&) {}},
        {"the pet breathes", [](Frame& f) { f.bend = 0.5f; }},
        {"the pet moves", [](Frame& f) { f.pet += glm::vec2(37.5f, -12.25f); }},
        {"a bubble shows", [](Frame& f) { f.bubble = true; }},
        {"the gauge warns",
         [](Frame& f) {
             f.gauge = {1.0f, 0.4f, 0.4f, 1.0f};
         }},
        {"the bubble goes and the pet bends back",
         [](Frame& f) {
             f.bubble = false;
             // The top row's shift goes from 32 to -0.25 * 64 = -16, so the pet leaves pixels on
             // one side and takes new ones on the other.
             f.bend = -0.25f;
         }},
        {"the world is cut to a part",
         [](Frame& f) {
             f.worldClip = engine::Rect{0, 200, 800, 900};
         }},
        {"and shown whole again", [](Frame& f) { f.worldClip.reset(); }},
    };
    Frame frame;
    for (const auto& [what, change] : steps) {
        change(frame);
        Draw(*changes, frame);
        // New for this step, so it has no earlier frame to build on and shows what a full drawing
        // gives.
        const std::unique_ptr<engine::SdlRenderer> everything = engine::SdlRenderer::Offscreen(error);
        ASSERT_NE(everything, nullptr) << error;
        Draw(*everything, frame);
        const std::unique_ptr<engine::Picture> expected = Shown(*everything);
        const std::unique_ptr<engine::Picture> shown = Shown(*changes);
        ASSERT_NE(expected, nullptr);
        ASSERT_NE(shown, nullptr);
        int differing = 0;
        for (int y = 0; y < expected->Height(); ++y) {
            for (int x = 0; x < expected->Width(); ++x) {
                differing += expected->PixelAt(x, y) != shown->PixelAt(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << what;
    }
}

TEST_F(RedrawingChanges, AFrameWithoutChangesDrawsNothingAndASmallChangeLittle) {
    std::string error;
    const std::unique_ptr<engine::SdlRenderer> changes =
        engine::SdlRenderer::Offscreen(error, engine::SdlRenderer::Redraw::Changes);
    ASSERT_NE(changes, nullptr) << error;
    Frame frame;
    Draw(*changes, frame);
    EXPECT_FLOAT_EQ(changes->GetLastRedrawnShare(), 1.0f) << "the first frame is drawn whole";
    // Nothing changed, yet this frame may still redraw a little for the pictures uploaded before
    // it, so the share is held under 2% here and to 0 one frame later.
    Draw(*changes, frame);
    EXPECT_LT(changes->GetLastRedrawnShare(), 0.02f) << "pictures uploaded are drawn over their visible part";
    Draw(*changes, frame);
    EXPECT_FLOAT_EQ(changes->GetLastRedrawnShare(), 0.0f);
    frame.gauge = engine::Color::Black();
    Draw(*changes, frame);
    EXPECT_GT(changes->GetLastRedrawnShare(), 0.0f);
    // The gauge covers 300 * 60 of 1080 * 1920 pixels, about 0.9%, well within the limit of 2%.
    EXPECT_LT(changes->GetLastRedrawnShare(), 0.02f);
    changes->RedrawAll();
    Draw(*changes, frame);
    EXPECT_FLOAT_EQ(changes->GetLastRedrawnShare(), 1.0f);
}

// A picture only ever drawn whole at half its size is uploaded at half size, and still draws
// exactly as the whole picture scaled down does.
TEST_F(RedrawingChanges, PicturesShownAtHalfTheirSizeAreUploadedAtHalfSize) {
    struct Case {
        const char* what;
        std::vector<std::pair<engine::Rect, engine::Rect>> draws; // where, and the part (uv) shown
        std::pair<int, int> texture;
    };
    const engine::Rect whole{0, 0, 1, 1};
    // The picture is 400 by 300. Shown whole at exactly 200 by 150 it is kept halved; at another
    // scale, or with a part shown at half scale, it keeps its full size. A later draw at full size
    // brings a halved picture back to 400 by 300.
    const std::vector<Case> cases = {
        {"at half its size", {{{100, 100, 200, 150}, whole}}, {200, 150}},
        {"at less than half", {{{100, 100, 120, 90}, whole}}, {400, 300}},
        {"at more than half", {{{100, 100, 240, 180}, whole}}, {400, 300}},
        {"a part of it", {{{100, 100, 100, 150}, {0, 0, 0.5f, 1}}}, {400, 300}},
        {"at half, then whole", {{{100, 100, 200, 150}, whole}, {{100, 100, 400, 300}, whole}}, {400, 300}},
    };
    const std::unique_ptr<engine::Picture> art = Pattern(400, 300, 255);
    for (const Case& c : cases) {
        std::string error;
        const std::unique_ptr<engine::SdlRenderer> changes =
            engine::SdlRenderer::Offscreen(error, engine::SdlRenderer::Redraw::Changes);
        ASSERT_NE(changes, nullptr) << error;
        for (const auto& [at, part] : c.draws) {
            const auto draw = [&](engine::Renderer& renderer) {
                renderer.Begin();
                renderer.FillRect({0, 0, 1080, 1920}, engine::Color::Black());
                const engine::Color white = engine::Color::White();
                const engine::Vertex corners[] = {
                    {at.Min(), white, {part.x, part.y + part.height}},
                    {{at.x + at.width, at.y}, white, {part.x + part.width, part.y + part.height}},
                    {at.Max(), white, {part.x + part.width, part.y}},
                    {{at.x, at.y + at.height}, white, {part.x, part.y}}};
                const int indices[] = {0, 1, 2, 0, 2, 3};
                renderer.DrawTriangles(art.get(), corners, indices);
                renderer.End();
            };
            draw(*changes);
            // The case with two draws is about the texture's size alone; its pixels are not
            // compared.
            if (c.draws.size() == 1) {
                const std::unique_ptr<engine::SdlRenderer> everything = engine::SdlRenderer::Offscreen(error);
                draw(*everything);
                const std::unique_ptr<engine::Picture> expected = Shown(*everything);
                const std::unique_ptr<engine::Picture> shown = Shown(*changes);
                int differing = 0;
                // Saved rows count from the top while the draws place y from the bottom, so y
                // 80..420 becomes rows 1500 to 1839. That leaves some ground around the compared
                // draws, and a picture spilling over its edge would show.
                for (int y = 1920 - 420; y < 1920 - 80; ++y) {
                    for (int x = 80; x < 520; ++x) {
                        differing += expected->PixelAt(x, y) != shown->PixelAt(x, y) ? 1 : 0;
                    }
                }
                EXPECT_EQ(differing, 0) << c.what;
            }
        }
        EXPECT_EQ(changes->GetTextureSize(*art), c.texture) << c.what;
    }
}

// Red rises to the right and green downwards, evenly: a box-filtered half and a bilinear sample
// of the whole agree on it, and a shift of a pixel shows.
std::unique_ptr<engine::Picture> Gradient(int width, int height) {
    std::unique_ptr<engine::Picture> picture = engine::Picture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // At a width of 100 the last column gets 99 * 255 / 99 = 255, so the ramp spans the
            // full range; both sides must be at least 2 for the division. Blue and alpha are
            // constant.
            picture->SetPixel(x, y,
                              (static_cast<std::uint32_t>(x * 255 / (width - 1)) << 24) |
                                  (static_cast<std::uint32_t>(y * 255 / (height - 1)) << 16) | 0x80FFu);
        }
    }
    return picture;
}

// A window halves every picture that no draw showed larger than half its size: turned, cut or
// bent as it may be. It looks as the whole picture drawn there does.
TEST_F(RedrawingChanges, PicturesNeverShownAboveHalfTheirSizeAreUploadedAtHalfSize) {
    struct Draw {
        glm::vec2 at;
        glm::vec2 size;    // on the screen before turning
        float degrees;     // turned about its centre
        engine::Rect part; // of the picture (uv)
    };
    struct Case {
        const char* what;
        std::vector<Draw> draws;
        std::pair<int, int> texture;
    };
    const engine::Rect whole{0, 0, 1, 1};
    // Half of 100 by 75 is 50 by 37, rounded down. A part is judged by its scale: 16 pixels for
    // half the width, 50 picture pixels, is 0.32. A width of 56 is 0.56 of the picture, above
    // half, whether turned or not, and one larger draw is enough to bring the whole size back.
    const std::vector<Case> cases = {
        {"at less than half", {{{300, 900}, {40, 30}, 0, whole}}, {50, 37}},
        {"at half", {{{300, 900}, {50, 37.5f}, 0, whole}}, {50, 37}},
        {"a part at less than half", {{{300, 900}, {16, 30}, 0, {0.5f, 0, 0.5f, 1}}}, {50, 37}},
        {"turned at less than half", {{{300, 900}, {40, 30}, 30, whole}}, {50, 37}},
        {"wider than half", {{{300, 900}, {56, 30}, 0, whole}}, {100, 75}},
        {"turned, wider than half", {{{300, 900}, {56, 30}, 30, whole}}, {100, 75}},
        {"at less than half, then larger",
         {{{300, 900}, {40, 30}, 0, whole}, {{300, 900}, {80, 60}, 0, whole}},
         {100, 75}},
    };
    const std::unique_ptr<engine::Picture> art = Gradient(100, 75);
    for (const Case& c : cases) {
        std::string error;
        // AtMostHalf also halves what is shown smaller than half, which the default in the test
        // before leaves whole.
        const std::unique_ptr<engine::SdlRenderer> window = engine::SdlRenderer::Offscreen(
            error, engine::SdlRenderer::Redraw::Changes, engine::SdlRenderer::Halving::AtMostHalf);
        ASSERT_NE(window, nullptr) << error;
        for (const Draw& d : c.draws) {
            const auto draw = [&](engine::Renderer& renderer) {
                renderer.Begin();
                renderer.FillRect({0, 0, 1080, 1920}, engine::Color::Black());
                const glm::vec2 centre = d.at + d.size * 0.5f;
                const float turn = glm::radians(d.degrees);
                // Turns a corner about the centre. For a 40 by 30 quad at 30 degrees, the corner
                // offset (-20, -15) becomes about (-9.8, -23).
                const auto place = [&](glm::vec2 corner) {
                    const glm::vec2 offset = corner - centre;
                    return centre + glm::vec2(offset.x * std::cos(turn) - offset.y * std::sin(turn),
                                              offset.x * std::sin(turn) + offset.y * std::cos(turn));
                };
                const engine::Color white = engine::Color::White();
                const engine::Rect& p = d.part;
                const engine::Vertex corners[] = {
                    {place(d.at), white, {p.x, p.y + p.height}},
                    {place({d.at.x + d.size.x, d.at.y}), white, {p.x + p.width, p.y + p.height}},
                    {place(d.at + d.size), white, {p.x + p.width, p.y}},
                    {place({d.at.x, d.at.y + d.size.y}), white, {p.x, p.y}}};
                const int indices[] = {0, 1, 2, 0, 2, 3};
                renderer.DrawTriangles(art.get(), corners, indices);
                renderer.End();
            };
            draw(*window);
            // The pixel bounds below are those of an upright quad, so a turned one is checked by
            // its texture size alone.
            if (d.degrees != 0.0f) {
                continue;
            }
            const std::unique_ptr<engine::SdlRenderer> everything = engine::SdlRenderer::Offscreen(error);
            draw(*everything);
            const std::unique_ptr<engine::Picture> expected = Shown(*everything);
            const std::unique_ptr<engine::Picture> shown = Shown(*window);
            // Inside the picture's edges, where neither blends with the background.
            int worst = 0;
            // For y 900..930 this gives rows 992 to 1017: the flip to rows from the top, with 2
            // pixels kept off each edge.
            for (int y = 1920 - static_cast<int>(d.at.y + d.size.y) + 2;
                 y < 1920 - static_cast<int>(d.at.y) - 2; ++y) {
                for (int x = static_cast<int>(d.at.x) + 2; x < static_cast<int>(d.at.x + d.size.x) - 2; ++x) {
                    // Red and green carry the gradient; the other two bytes are the same in every
                    // pixel.
                    for (const int shift : {24, 16}) {
                        const int a = static_cast<int>((expected->PixelAt(x, y) >> shift) & 0xFF);
                        const int b = static_cast<int>((shown->PixelAt(x, y) >> shift) & 0xFF);
                        worst = std::max(worst, std::abs(a - b));
                    }
                }
            }
            // With 100 picture pixels shown on 40, a shift of one screen pixel changes red by
            // about 255 / 40 = 6 levels, twice what filtering is allowed here.
            EXPECT_LE(worst, 3) << c.what;
        }
        EXPECT_EQ(window->GetTextureSize(*art), c.texture) << c.what;
    }
}

struct SlicedCase {
    engine::SdlRenderer::Redraw redraw;
    float scale;  // of the image's own space on the screen, as a layout scales it
    glm::vec2 at; // where its corner lands, off the pixel grid
};

class SlicedImage : public ::testing::TestWithParam<SlicedCase> {};

// A tinted, translucent nine-sliced image at a scale that puts its slices' edges between pixels
// covers every pixel inside it exactly once: a pixel left out showed the light background through
// as a thin line, one drawn twice a darker one.
TEST_P(SlicedImage, ItsSlicesMeetWithoutAGapOrAnOverlap) {
    const SlicedCase c = GetParam();
    // All white, so the tint alone decides the colour and every pixel inside should come out the
    // same.
    std::unique_ptr<engine::Picture> white = engine::Picture::Create(60, 60);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) {
            white->SetPixel(x, y, 0xFFFFFFFFu);
        }
    }
    // Covered once, a pixel keeps 20% of the white behind it; covered twice it keeps 4%, and left
    // out all of it.
    const engine::Color tint{0.2f, 0.6f, 0.55f, 0.8f};
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    // With borders of 20 the 100 by 74 image is cut at 20 and 80 across and at 20 and 54 up. At
    // scale 1.12 from x 64 the first cut falls at 86.4, between two pixels.
    engine::ImageGeometry::Sliced({0.0f, 0.0f, 100.0f, 74.0f}, {60.0f, 60.0f}, glm::vec4(20.0f), tint,
                                  vertices, indices);
    for (engine::Vertex& vertex : vertices) {
        vertex.position = c.at + vertex.position * c.scale;
    }
    std::string error;
    const std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::Offscreen(error, c.redraw);
    ASSERT_NE(renderer, nullptr) << error;
    // Twice, so that a renderer that keeps scaled copies of steady pictures draws from them too.
    for (int frame = 0; frame < 2; ++frame) {
        renderer->Begin();
        renderer->FillRect({0.0f, 0.0f, 1080.0f, 1920.0f}, engine::Color::White());
        renderer->DrawTriangles(white.get(), vertices, indices);
        renderer->End();
    }
    const testing_support::TempDir folder;
    const std::filesystem::path file = folder.Path() / "frame.png";
    ASSERT_TRUE(renderer->SaveFrame(file, error)) << error;
    const std::unique_ptr<engine::Picture> shown = engine::Picture::Load(file);
    ASSERT_NE(shown, nullptr);
    // Keeps partly covered pixels and one more off the edges. For x 64 at scale 1.12 the columns
    // are 65 to 174, and for y 1392 the rows are 447 to 526.
    const int left = static_cast<int>(std::ceil(c.at.x)) + 1;
    const int right = static_cast<int>(std::floor(c.at.x + 100.0f * c.scale)) - 1;
    const int top = 1920 - static_cast<int>(std::floor(c.at.y + 74.0f * c.scale)) + 1;
    const int bottom = 1920 - static_cast<int>(std::ceil(c.at.y)) - 1;
    // The middle pixel lies in the centre slice, away from the cuts, and serves as the measure for
    // the rest.
    const std::uint32_t inside = shown->PixelAt((left + right) / 2, (top + bottom) / 2);
    int odd = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // The count goes on past 5 but the messages stop there, so a long seam does not flood
            // the output.
            if (shown->PixelAt(x, y) != inside && ++odd <= 5) {
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << shown->PixelAt(x, y)
                              << ", the rest " << inside;
            }
        }
    }
    EXPECT_EQ(odd, 0);
}

// The first two cases differ in the way of redrawing alone; the others vary scale and place, below
// and above the image's own size.
INSTANTIATE_TEST_SUITE_P(
    ScalesAndRenderers, SlicedImage,
    ::testing::Values(SlicedCase{engine::SdlRenderer::Redraw::Everything, 1.12f, {64.0f, 1392.0f}},
                      SlicedCase{engine::SdlRenderer::Redraw::Changes, 1.12f, {64.0f, 1392.0f}},
                      SlicedCase{engine::SdlRenderer::Redraw::Everything, 0.73f, {300.4f, 700.6f}},
                      SlicedCase{engine::SdlRenderer::Redraw::Changes, 1.5f, {500.3f, 200.7f}},
                      SlicedCase{engine::SdlRenderer::Redraw::Everything, 2.37f, {120.55f, 900.45f}}));

} // namespace
