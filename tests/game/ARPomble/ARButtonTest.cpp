/*
 * Plays the home through text commands to check when the AR button is shown, where it leads and
 * what happens without a camera. Each test starts its own home, with the camera chosen by a
 * setting, clicks by object name and reads back the active scene or object. A click that changes
 * room or scene is followed by a few frames before the result is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "game/Scenes/SceneNames.h"
#include "support/HomeHarness.h"

namespace {

using testing_support::HomeHarness;

// One row is a set of settings, a room to visit and whether the button should be visible there.
struct ButtonCase {
    const char* name;
    std::vector<std::string> settings;
    const char* roomButton; // nothing: the room the home opens in (the play room)
    bool shown;
};

// Changes the settings and leaves the other options at their defaults.
HomeHarness::Options WithSettings(std::vector<std::string> settings) {
    HomeHarness::Options options;
    options.settings = std::move(settings);
    return options;
}

class ARButton : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ARButton, ShowsWhereTheCameraModesCanRun) {
    const ButtonCase& c = GetParam();
    HomeHarness home({}, WithSettings(c.settings));
    if (c.roomButton != nullptr) {
        home.Command(std::string("click ") + c.roomButton);
        home.RunFrames(2);
    }
    // Replies end in a line break, which the expected text has to include.
    EXPECT_EQ(home.Command("active ARButton"), c.shown ? "true\n" : "false\n");
}

// The camera decides first: without one the button is hidden even in the play room. With the test
// camera it depends on the room, shown in two of them and hidden in the other two.
INSTANTIATE_TEST_SUITE_P(
    CamerasAndRooms, ARButton,
    ::testing::Values(
        ButtonCase{"NoCamera", {}, nullptr, false},
        ButtonCase{"TestCameraInThePlayRoom", {"camera_source=test"}, nullptr, true},
        ButtonCase{"TestCameraInTheKitchen", {"camera_source=test"}, "HungerScreenButton", true},
        ButtonCase{"TestCameraInTheDiscoRoom", {"camera_source=test"}, "BestieScreenButton", false},
        ButtonCase{"TestCameraInTheWardrobe", {"camera_source=test"}, "CustomizationScreenButton", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ARButtonPress, OpensTheARModeBehindItsWarning) {
    HomeHarness home({}, WithSettings({"camera_source=test"}));
    home.Command("click ARButton");
    home.RunFrames(2);
    EXPECT_EQ(home.Command("scene"), std::string(game::SceneNames::ARPombleAndroid) + "\n");
    // The setup panel is already active while the warning is up.
    EXPECT_EQ(home.Command("active arWarningPopUp"), "true\n");
    EXPECT_EQ(home.Command("active setupPanel"), "true\n");
}

// Pairs a button of the warning with the scene in which the game should be after it is clicked.
struct WarningCase {
    const char* name;
    const char* button;
    const char* scene;
};

class ARWarning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(ARWarning, GoesBackHomeOrOnIntoTheSearch) {
    HomeHarness home({}, WithSettings({"camera_source=test"}));
    home.Command("click ARButton");
    home.RunFrames(2);
    // Cleared so that the "close" found below was logged after this point and not on the way into
    // the AR mode.
    home.Log().Clear();
    home.Command(std::string("click ") + GetParam().button);
    home.RunFrames(2);
    EXPECT_EQ(home.Command("scene"), std::string(GetParam().scene) + "\n");
    EXPECT_TRUE(home.Log().Contains("close"));
}

// Continuing keeps the AR scene, so the log line is what shows that this click did something.
INSTANTIATE_TEST_SUITE_P(
    BothButtons, ARWarning,
    ::testing::Values(WarningCase{"GoBack", "arWarningBackButton", game::SceneNames::Master},
                      WarningCase{"Continue", "arWarningContinueButton", game::SceneNames::ARPombleAndroid}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// Loads the scene directly, since the button is hidden without a camera. Three frames are enough
// to enter and be sent back, and the message may appear just once, so the check must not repeat
// each frame.
TEST(ARModeWithoutACamera, GoesBackHomeAtOnce) {
    HomeHarness home;
    home.App().GetSceneManager().LoadScene(game::SceneNames::ARPombleAndroid);
    home.RunFrames(3);
    EXPECT_EQ(home.Command("scene"), std::string(game::SceneNames::Master) + "\n");
    EXPECT_EQ(home.Log().Count("[ARCore] no camera to run"), 1u);
}

} // namespace
