/*
 * Drives the app through its AR scene with a text script and checks both what it prints and the
 * photo it leaves on disk. A first run prepares the store in a temporary directory, and the second
 * run plays the script against that same directory. The script and the expected output have to be
 * edited together, since the output is compared as one whole string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <string>

#include "support/DriverRun.h"

namespace {

using testing_support::DriverRun;
using testing_support::RunScript;
using testing_support::TempDir;

// The player opens the AR mode, tips the view down at the floor until a plane is found, places
// the pet, makes it dance and goes home.
constexpr const char* Script = "wait 3\n"
                               "click ARButton\n"
                               "frames 2\n"
                               "scene\n"
                               "click arWarningContinueButton\n"
                               "active bottomPanel\n"
                               "look 0 -20\n"
                               "look 0 -20\n"
                               "active placePanel\n"
                               "wait 1.5\n"
                               "active placePanel\n"
                               "active bottomPanel\n"
                               "click placeButton\n"
                               "active gamePanel\n"
                               "click captureButton\n"
                               "frames 3\n"
                               "active gamePanel\n"
                               "click danceButton\n"
                               "click exitButton\n"
                               "frames 2\n"
                               "scene\n"
                               "quit\n";

TEST(ARModeDriver, LooksDownUntilAPlaneIsFoundPlacesThePetAndLeaves) {
    TempDir dir;
    // A player past the first run whose calendar day is claimed.
    RunScript(dir,
              "store set TutorialCompleted string true\nstore set dailyRewardStreak string 1xxxxxx\nquit\n",
              "");
    const DriverRun run =
        RunScript(dir, Script, "--set camera_source=test", "XDG_PICTURES_DIR=" + (dir / "pictures").string());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // A click answers ok, scene answers the scene's name and active answers true or false; wait,
    // frames, look and quit print nothing. So 22 script lines give 14 lines here. The false, true,
    // false in the middle show placePanel hidden right after the looks, then shown after the wait,
    // with bottomPanel gone.
    EXPECT_EQ(run.out, "ok\n"
                       "scn_misc_ar-pomble-android\n"
                       "ok\n"
                       "true\n"
                       "false\n"
                       "true\n"
                       "false\n"
                       "ok\n"
                       "true\n"
                       "ok\n"
                       "true\n"
                       "ok\n"
                       "ok\n"
                       "scn_master\n");
    // The photo is in the album, as a picture.
    std::vector<std::filesystem::path> photos;
    // The pictures directory was pointed into the temporary one, so only this run's photo is
    // counted. The iterator throws when the album folder does not exist, which also fails the
    // test.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "pictures" / "Pomble")) {
        photos.push_back(entry.path());
    }
    // This has to be an ASSERT: it ends the test on an empty list, where front() would be
    // undefined.
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos.front().extension(), ".jpg");
}

} // namespace
