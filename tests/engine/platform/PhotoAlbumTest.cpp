/*
 * Checks where photos are stored, which depends on two environment variables, and how a photo file
 * is named so that it never takes the name of one already there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/clock/DateTime.h"
#include "engine/platform/PhotoAlbum.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace {

using testing_support::ScopedEnvironment;

struct FolderCase {
    const char* pictures; // XDG_PICTURES_DIR, nullptr: unset
    const char* home;     // HOME, nullptr: unset
    // Empty when neither variable holds an absolute path.
    std::optional<std::filesystem::path> expected;
};

class PhotoAlbumFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(PhotoAlbumFolder, ComesFromTheEnvironmentOnly) {
    const ScopedEnvironment pictures("XDG_PICTURES_DIR", GetParam().pictures);
    const ScopedEnvironment home("HOME", GetParam().home);
    EXPECT_EQ(engine::PhotoAlbum::Folder(), GetParam().expected);
}

// An absolute XDG_PICTURES_DIR wins; unset, empty or relative, it gives way to Pictures under
// HOME. HOME has to be absolute too, or there is no folder.
INSTANTIATE_TEST_SUITE_P(Environments, PhotoAlbumFolder,
                         testing::Values(FolderCase{"/srv/photos", "/home/ann", "/srv/photos/Pomble"},
                                         FolderCase{nullptr, "/home/ann", "/home/ann/Pictures/Pomble"},
                                         FolderCase{"", "/home/ann", "/home/ann/Pictures/Pomble"},
                                         // A relative path would land wherever the game happens to run.
                                         FolderCase{"../photos", "/home/ann", "/home/ann/Pictures/Pomble"},
                                         FolderCase{nullptr, "relative", std::nullopt},
                                         FolderCase{nullptr, nullptr, std::nullopt}));

TEST(PhotoAlbum, NamesPhotosByDateAndTimeWithoutReplacingOne) {
    // Six different values, so that two swapped fields would show in the name.
    const engine::DateTime taken{2026, 1, 2, 3, 4, 5};
    EXPECT_EQ(engine::PhotoAlbum::FileName(taken), "Pomble_2026-01-02_03-04-05.jpg");
    const testing_support::TempDir folder;
    const std::filesystem::path first = engine::PhotoAlbum::NewPhotoPath(folder.Path(), taken);
    EXPECT_EQ(first, folder / "Pomble_2026-01-02_03-04-05.jpg");
    // The temporary stream creates the file and closes it at the end of this statement, so the
    // next call finds the name taken.
    std::ofstream(first) << "taken";
    // Numbering begins at 2, as the photo without a suffix counts as the first.
    EXPECT_EQ(engine::PhotoAlbum::NewPhotoPath(folder.Path(), taken),
              folder / "Pomble_2026-01-02_03-04-05_2.jpg");
}

} // namespace
