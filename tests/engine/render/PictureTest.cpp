/*
 * Checks when a picture's pixels are in memory: opening a file reads its size, the first read of a
 * pixel decodes it, and releasing lets the pixels go until they are asked for again. The fixture
 * gives each test its own copy of a real image, so a test may damage the file. The last test
 * follows the same delay through the sprite library.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteLibrary.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

// The pet's drop shadow: 512x96, clear at its corners, a translucent plum in its middle.
class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(engine::Application::AssetPath("art/home/pets/shadow.png"), file);
    }

    TempDir dir;
    // Built from dir, so dir must stay declared above it.
    std::filesystem::path file = dir.Path() / "shadow.png";
};

TEST_F(PictureTest, AnOpenedPngIsMeasuredNowAndDecodedWhenFirstRead) {
    const std::unique_ptr<engine::Picture> picture = engine::Picture::Open(file);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 512);
    EXPECT_EQ(picture->Height(), 96);
    EXPECT_FALSE(picture->HasPixelsInMemory());
    // Reading the first pixel is what triggers the decoding, so the check that nothing is in
    // memory has to come before it.
    EXPECT_EQ(picture->PixelAt(0, 0), engine::Picture::Load(file)->PixelAt(0, 0));
    EXPECT_TRUE(picture->HasPixelsInMemory());
}

// Whatever asks for the pixels after they were let go gets the same ones back.
TEST_F(PictureTest, ReleasedPixelsComeBackTheSame) {
    const std::unique_ptr<engine::Picture> picture = engine::Picture::Open(file);
    ASSERT_NE(picture, nullptr);
    const std::uint32_t middle = picture->PixelAt(256, 48);
    const std::uint64_t version = picture->Version();
    EXPECT_FALSE(picture->IsOpaque());
    picture->ReleasePixels();
    EXPECT_FALSE(picture->HasPixelsInMemory());
    EXPECT_EQ(picture->PixelAt(256, 48), middle);
    // The lowest byte of a pixel is its alpha, so this says the middle shows at all.
    EXPECT_NE(middle & 0xFFu, 0u);
    EXPECT_TRUE(picture->HasVisiblePixels(250, 40, 260, 50));
    EXPECT_FALSE(picture->HasVisiblePixels(0, 0, 4, 4));
    EXPECT_EQ(picture->Version(), version) << "the same pixels: backends keep their textures";
}

TEST_F(PictureTest, PixelsWrittenAreNeverReleased) {
    const std::unique_ptr<engine::Picture> picture = engine::Picture::Open(file);
    ASSERT_NE(picture, nullptr);
    // Once written, the pixels differ from the file's, and reading the file again would lose the
    // white one.
    picture->SetPixel(0, 0, 0xFFFFFFFFu);
    picture->ReleasePixels();
    EXPECT_EQ(picture->PixelAt(0, 0), 0xFFFFFFFFu);
    const std::unique_ptr<engine::Picture> made = engine::Picture::Create(2, 2);
    made->ReleasePixels();
    EXPECT_TRUE(made->HasPixelsInMemory()) << "a picture made in memory has nothing to come back from";
}

TEST_F(PictureTest, FilesThatAreNotPicturesOpenAsNothing) {
    const std::filesystem::path text = dir.Path() / "notes.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before Open
    // reads it.
    std::ofstream(text) << "not a picture";
    EXPECT_EQ(engine::Picture::Open(text), nullptr);
    EXPECT_EQ(engine::Picture::Open(dir.Path() / "missing.png"), nullptr);
}

// A file that still has a PNG's header but no longer decodes draws as nothing, never crashes.
TEST_F(PictureTest, AFileDamagedAfterItWasMeasuredReadsAsEmpty) {
    const std::unique_ptr<engine::Picture> picture = engine::Picture::Open(file);
    ASSERT_NE(picture, nullptr);
    // A PNG's signature takes 8 bytes and its header chunk 25, so 40 bytes keep the size and lose
    // the image data.
    std::filesystem::resize_file(file, 40);
    EXPECT_EQ(picture->Surface(), nullptr);
    EXPECT_EQ(picture->PixelAt(0, 0), 0u);
    EXPECT_FALSE(picture->IsOpaque());
    EXPECT_FALSE(picture->HasVisiblePixels(0, 0, 512, 96));
}

// Building a room asks every sprite for its size; only what is drawn needs its pixels.
TEST(SpriteLibraryTest, SpritesKnowTheirSizeBeforeTheirPixelsAreDecoded) {
    engine::SpriteLibrary library;
    const engine::Sprite* backdrop = library.Find("home/rooms/bedroom");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_FALSE(backdrop->picture->HasPixelsInMemory());
    // Decoded apart from the library, as the size the sprite's early measurement must match.
    const auto decoded = engine::Picture::Load(engine::Application::AssetPath("art/home/rooms/bedroom.png"));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(backdrop->Width(), decoded->Width());
    EXPECT_EQ(backdrop->Height(), decoded->Height());
    EXPECT_EQ(library.Find("home/rooms/no_such_room"), nullptr);
}

} // namespace
