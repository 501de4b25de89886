#include <gtest/gtest.h>

#include <string>

#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"

namespace {

using engine::FontLibrary;

// Japanese drawn with a Latin family falls back to the CJK font in the weight the label asked for.
TEST(FontLibrary, TheCjkFallbackKeepsTheWeight) {
    FontLibrary& fonts = FontLibrary::Shared();
    const char* japanese = "ゲット！";
    const engine::FontFace* regular = fonts.ForText(FontLibrary::DefaultFamily, japanese);
    const engine::FontFace* bold = fonts.ForText(FontLibrary::BoldFamily, japanese);
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_TRUE(regular->Covers(japanese));
    EXPECT_TRUE(bold->Covers(japanese));
    EXPECT_NE(regular->GetFile(), bold->GetFile());
    EXPECT_EQ(bold->GetFile(), fonts.Find(std::string(FontLibrary::CjkFamily) + ":bold")->GetFile());
}

} // namespace
