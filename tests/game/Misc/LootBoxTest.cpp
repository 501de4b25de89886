/*
 * Drives the home screen with text commands and passing game time to pin down how a bought pet
 * leaves its box. The fixture makes the purchase in its constructor, so a test begins with the box
 * closed, then taps, waits and reads which objects are active. Waits within a test add up, so
 * changing one shifts the moment of the checks after it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/HomeHarness.h"

namespace {

using testing_support::HomeHarness;

// A pet bought in the shop, waiting in its box in the play room.
class BoxedPet : public HomeHarness {
public:
    BoxedPet()
        : HomeHarness({"store set IceCreamCones int 250"}) {
        Command("click pombleShopButton");
        Command("click PombleTile0");
        Command("click BuyButton");
        RunFrames(1);
    }

    // Taps the middle of the box's current rectangle, so no test holds its coordinates: a rect of
    // "100 200 40 60" gives x = 100 + 20 and y = 200 + 30.
    std::string TapOnTheBox() {
        std::istringstream rect(Command("rect LootBox"));
        float x = 0;
        float y = 0;
        float w = 0;
        float h = 0;
        rect >> x >> y >> w >> h;
        return "tap " + std::to_string(x + w / 2) + " " + std::to_string(y + h / 2);
    }
    std::string Active(const std::string& name) { return Command("active " + name); }
};

TEST(LootBox, TheBoughtPetWaitsInAClosedBoxWithNoPanels) {
    BoxedPet game;
    EXPECT_EQ(game.Screen(), "HappyScreen\n");
    EXPECT_EQ(game.Active("LootBox"), "true\n");
    EXPECT_EQ(game.Active("PombleWibbet"), "false\n");
    EXPECT_EQ(game.Active("meterPanel"), "false\n");
    EXPECT_EQ(game.Active("topPanel"), "false\n");
    game.Wait(10);
    EXPECT_EQ(game.Active("LootBox"), "true\n") << "the box waits for its tap";
}

// One tap opens it: the pet comes out happy 2.7 s later, with the panels, and the box goes at
// 6 s; a second tap changes nothing (a second pet would make "PombleWibbet" ambiguous).
TEST(LootBox, ATapOpensItOnceAndLetsTheNewPetOut) {
    BoxedPet game;
    const std::string tap = game.TapOnTheBox();
    // Drops the sounds started so far, so that the list checked below holds only what follows the
    // tap.
    game.TakeStarted("");
    game.Command(tap);
    game.Wait(1);
    game.Command(tap);
    EXPECT_EQ(game.TakeStarted("-box.wav"),
              (std::vector<std::string>{"sounds/ui/open-box.wav", "sounds/ui/shake-box.wav"}))
        << "opened once, and its opening animation shakes it";
    // The waits bracket both moments: 2.6 s and 2.8 s around the pet's arrival, 5.9 s and 6.1 s
    // around the box's going.
    game.Wait(1.6);
    EXPECT_EQ(game.Active("PombleWibbet"), "false\n");
    game.Wait(0.2);
    EXPECT_EQ(game.Active("PombleWibbet"), "true\n");
    EXPECT_EQ(game.Active("meterPanel"), "true\n");
    EXPECT_EQ(game.Active("topPanel"), "true\n");
    EXPECT_EQ(game.Active("LootBox/modLootBoxGeo"), "false\n");
    EXPECT_EQ(game.Active("pombleShopIcon"), "true\n");
    game.Wait(3.1);
    EXPECT_EQ(game.Active("LootBox"), "true\n");
    game.Wait(0.2);
    EXPECT_EQ(game.Active("LootBox"), "false\n");
    EXPECT_EQ(game.Active("PombleWibbet"), "true\n");
}

TEST(LootBox, ATapThatEndsOffTheBoxDoesNotOpenIt) {
    BoxedPet game;
    game.Command("tap 100 1000");
    // Longer than the 2.7 s a pet takes to come out, so a wrongly opened box would show.
    game.Wait(3);
    EXPECT_EQ(game.Active("LootBox/modLootBoxGeo"), "true\n");
    EXPECT_EQ(game.Active("PombleWibbet"), "false\n");
    game.Command(game.TapOnTheBox());
    game.Wait(3);
    EXPECT_EQ(game.Active("PombleWibbet"), "true\n");
}

} // namespace
