/*
 * Compares two faces opened from the same font file, one used at a single size and one that has
 * measured and drawn at others first. Both lay out the same line, and the measurements and then
 * the pixels have to agree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Picture.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"

namespace {

using engine::FontLibrary;

// Builds the layout by hand, so that no wrapping or fitting takes part and every number comes from
// the given face.
engine::TextLayout OneLine(const engine::FontFace& face, const std::string& text, int size) {
    engine::TextLayout layout;
    layout.fontSize = size;
    layout.lineHeight = face.LineHeight(size);
    layout.lines.push_back({text, face.Width(text, size)});
    layout.width = layout.lines.front().width;
    layout.height = layout.lineHeight;
    return layout;
}

bool SamePixels(const engine::Picture& a, const engine::Picture& b) {
    // Sizes first: the loops below use the bounds of a for both pictures.
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return false;
    }
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.PixelAt(x, y) != b.PixelAt(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// One open face serves every size: a size asked for after others measures and draws exactly as a
// face opened for it alone does, in a Latin and in a CJK face.
TEST(FontFace, ASizeAfterOthersMeasuresAndDrawsAsAFreshFace) {
    const std::pair<const char*, std::string> cases[] = {
        {FontLibrary::BoldFamily, "Wavy 79% AV To"},
        {FontLibrary::CjkFamily, "レベルの みち 42"},
    };
    for (const auto& [family, text] : cases) {
        const engine::FontFace* found = FontLibrary::Shared().Find(family);
        ASSERT_NE(found, nullptr) << family;
        // The library's face only supplies the file name. It is shared and may have served other
        // sizes already, so both faces are opened anew.
        const std::unique_ptr<engine::FontFace> fresh = engine::FontFace::Open(found->GetFile(), 0);
        const std::unique_ptr<engine::FontFace> used = engine::FontFace::Open(found->GetFile(), 0);
        ASSERT_NE(fresh, nullptr) << family;
        ASSERT_NE(used, nullptr) << family;
        const engine::TextLayout expected = OneLine(*fresh, text, 40);
        // Smaller, much larger and one step away. Each must measure differently from 40, which
        // shows the size really changed, and the drawing is done only for what it may leave behind
        // in the face.
        for (const int other : {12, 90, 41}) {
            EXPECT_NE(used->Width(text, other), expected.width) << family << " at " << other;
            used->Render(OneLine(*used, text, other), engine::Alignment::MiddleCenter);
        }
        const engine::TextLayout laidOut = OneLine(*used, text, 40);
        EXPECT_EQ(laidOut.width, expected.width) << family;
        EXPECT_EQ(laidOut.lineHeight, expected.lineHeight) << family;
        const std::unique_ptr<engine::Picture> drawn = used->Render(laidOut, engine::Alignment::MiddleCenter);
        const std::unique_ptr<engine::Picture> reference =
            fresh->Render(expected, engine::Alignment::MiddleCenter);
        ASSERT_NE(drawn, nullptr);
        ASSERT_NE(reference, nullptr);
        EXPECT_TRUE(SamePixels(*drawn, *reference)) << family;
    }
}

} // namespace
