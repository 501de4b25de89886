/*
 * Plays a feeding session through the text-driven game in three runs that share one directory, so
 * what one run stores is there for the next. The first prepares the store, the second buys food
 * and asks where the plate and mouth are, and the third drags the food between those points. The
 * answers are read by line position, so adding a command that prints something shifts the lines
 * that follow.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/DriverRun.h"

namespace {

using testing_support::DriverRun;
using testing_support::RunScript;
using testing_support::TempDir;

struct Centre {
    float x = 0.0f;
    float y = 0.0f;
};

// The centre of the `rect` answer on that line of the output.
Centre CentreOf(const std::string& out, int line) {
    std::istringstream lines(out);
    std::string text;
    for (int i = 0; i <= line; ++i) {
        std::getline(lines, text);
    }
    std::istringstream rect(text);
    float x = 0, y = 0, w = 0, h = 0;
    // The answer holds x, y, width and height: "100 200 40 20" has its centre at 120, 210. A line
    // that doesn't start with a number leaves all four at 0.
    rect >> x >> y >> w >> h;
    return {x + w / 2, y + h / 2};
}

// Ends with a newline, so the results can be joined straight into a script.
std::string At(const char* command, Centre point) {
    std::ostringstream line;
    line << command << ' ' << point.x << ' ' << point.y << '\n';
    return line.str();
}

// A player's session as a script: buy two apples in the shop, then carry one from its plate to
// the pet's mouth, finding both on the screen with `rect`.
TEST(FeedingScript, BuysFoodAndFeedsItFromAPlateToThePetsMouth) {
    TempDir dir;
    const DriverRun setUp = RunScript(dir,
                                      "store set TutorialCompleted string true\nstore set GDPR string true\n"
                                      "store set dailyRewardStreak string 1xxxxxx\nquit\n",
                                      "--clock \"2026-03-07 18:00:00\"");
    ASSERT_EQ(setUp.exitCode, 0);
    const DriverRun shopping =
        RunScript(dir,
                  "wait 3\nclick HungerScreenButton\nclick foodShopMiddleButton\n"
                  "click FoodItem0\nclick FoodItem0\nclick foodShopScreen/exitButton\n"
                  "frames 2\nrect plateMiddle\nrect PombleWibbet/mouth\ntext labelMiddle\n"
                  "store get IceCreamCones\nquit\n",
                  "--clock \"2026-03-07 18:00:10\"");
    ASSERT_EQ(shopping.exitCode, 0) << shopping.out;
    ASSERT_TRUE(shopping.out.starts_with("ok\nok\nok\nok\nok\n")) << shopping.out;
    const Centre plate = CentreOf(shopping.out, 5);
    const Centre mouth = CentreOf(shopping.out, 6);
    // The plate's label reads 2, and 80 cones are left from 100 after two apples at 10 each.
    EXPECT_NE(shopping.out.find("\n2\n80\n"), std::string::npos)
        << "two apples for 20 cones: " << shopping.out;

    // The points measured in the previous run are used again, so this one opens the same screen
    // and lets the same two frames pass before pressing.
    const DriverRun fed =
        RunScript(dir,
                  "wait 3\nclick HungerScreenButton\nframes 2\n" + At("press", plate) +
                      At("move", {(plate.x + mouth.x) / 2, (plate.y + mouth.y) / 2}) + At("move", mouth) +
                      "release\nwait 1\nstore get Food_0\nstore get HungerMeter\n"
                      "store get CurrentXP\ntext labelMiddle\nquit\n",
                  "--clock \"2026-03-07 18:00:20\"");
    ASSERT_EQ(fed.exitCode, 0) << fed.out;
    // One ok for the single click, then one apple left in the store, the hunger meter at 40, 5 XP,
    // and the plate's label down from 2 to 1.
    EXPECT_EQ(fed.out, "ok\n1\n40\n5\n1\n");
}

} // namespace
