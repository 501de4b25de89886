/*
 * Checks the level road: the timed reward sequence after a level-up, the popups of levels already
 * reached, and the ways from there to the shop. The tests set the level in the store before the
 * home starts, act through clicks or the managers, and read back which screens and objects are
 * active. The reward test depends on its waits, which add up along the sequence's timeline, so a
 * change in the sequence's timing moves the checks after it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/BestieManager.h"
#include "game/Misc/LevelManager.h"
#include "game/Misc/PombleManager.h"
#include "game/UI/UIManager.h"
#include "support/GameHarness.h"
#include "support/HomeHarness.h"

namespace {

using testing_support::HomeHarness;

game::AppManager& Hub() {
    return *game::AppManager::instance;
}

// A name that is not found counts as not interactable; an object that is found must carry a
// Button.
bool Interactable(HomeHarness& game, const std::string& name) {
    const engine::GameObject* object = game.App().GetSceneManager().FindByName(name, true);
    return object != nullptr && object->GetComponent<engine::Button>()->IsInteractable();
}

// CurrentXP that turns level 3 into level 4: the fixture stores 149, so the test's UpdateXP(1) is
// enough.
constexpr int XpForLevel4 = 150;

// A player at level 3, one XP short of level 4.
class LevelUp : public ::testing::Test {
protected:
    LevelUp()
        : game({"store set PlayerLevel int 3",
                "store set CurrentXP int " + std::to_string(XpForLevel4 - 1)}) {}

    HomeHarness game;
};

// The road shows the level before, glides on, bursts the present, sends the gifts to the
// counters (which only then show the new balances) and opens the level's popup; closing it
// leaves the road for the rooms.
TEST_F(LevelUp, TheRewardSequencePaysOutOnItsTimeline) {
    // Taken before the XP is added, since the labels must go on showing these balances until the
    // gifts land. Each ends in the newline that Command returns.
    const std::string candyBefore = game.Command("text candyLabel");
    const std::string conesBefore = game.Command("text iceCreamLabel");
    Hub().GetLevelManager().UpdateXP(1);
    game.Wait(0.5);
    EXPECT_EQ(game.Screen(), "HappyScreen LevelScreen\n");
    EXPECT_EQ(game.Command("active levelScreen/exitButton"), "false\n") << "no way out during the sequence";
    // Level 2 is passed, so its tile would normally open a popup; the sequence locks it.
    EXPECT_FALSE(Interactable(game, "LevelTile2"));
    EXPECT_FALSE(Interactable(game, "levelScreenButton"));
    EXPECT_EQ(game.Command("active LevelPresent4"), "true\n") << "the road first shows level 3";

    game.Wait(1.0 + 2.0 + 0.2); // the glide, then the burst
    // 3.7 seconds in: the present is gone and the gifts are on their way.
    EXPECT_EQ(game.Command("active LevelPresent4"), "false\n");
    EXPECT_EQ(game.Command("active pombleBox0"), "true\n") << "level 4 brings a pet";
    EXPECT_EQ(game.Command("active candyGift"), "true\n");
    EXPECT_EQ(game.Command("text candyLabel"), candyBefore) << "held back while the gifts fly";
    EXPECT_EQ(game.Command("text iceCreamLabel"), conesBefore);

    game.Wait(2.0);
    const game::LevelManager& levels = Hub().GetLevelManager();
    // std::stoi stops at the newline, so the sum is compared with a fresh one appended.
    EXPECT_EQ(game.Command("text candyLabel"),
              std::to_string(std::stoi(candyBefore) + levels.GetCandyReward(4)) + "\n");
    EXPECT_EQ(game.Command("text iceCreamLabel"),
              std::to_string(std::stoi(conesBefore) + levels.GetIceCreamReward(4)) + "\n");
    EXPECT_EQ(game.Command("active candyGift"), "false\n");
    EXPECT_EQ(game.Command("active newLevelPopUP"), "false\n");

    game.Wait(1.6);
    EXPECT_EQ(game.Screen(), "HappyScreen LevelScreen newLevelPopUP\n");
    EXPECT_EQ(game.Command("text newLevelPopUP/levelLabel"), "4\n");
    // The popup lists the rewards in a fixed order: ice cream, candy, pet, bestie.
    EXPECT_EQ(game.Command("text itemLabel0"), std::to_string(levels.GetIceCreamReward(4)) + "\n");
    EXPECT_EQ(game.Command("text itemLabel1"), std::to_string(levels.GetCandyReward(4)) + "\n");
    const auto [pet, bestie, costume] = levels.GetUnlockArray(4);
    EXPECT_EQ(game.Command("text itemLabel2"), Hub().GetPombleManager().GetName(pet) + "\n");
    EXPECT_EQ(game.Command("text itemLabel3"), Hub().GetBestieManager().GetName(bestie) + "\n");
    EXPECT_EQ(game.Command("active levelScreen/exitButton"), "true\n");

    game.Command("click newLevelPopUpClose");
    game.RunFrames(2);
    EXPECT_EQ(game.Screen(), "HappyScreen\n");
    EXPECT_TRUE(Interactable(game, "levelScreenButton"));
}

// Opened from the top bar, the road lets the player look at every level reached; the levels to
// come cannot be tapped, and closing a popup keeps the road open.
TEST(LevelScreen, PassedLevelsOpenTheirPopUpAndLevelsToComeDoNot) {
    HomeHarness game({"store set PlayerLevel int 6"});
    game.Command("click levelScreenButton");
    game.RunFrames(2);
    EXPECT_EQ(game.Screen(), "HappyScreen LevelScreen\n");
    // The player's own level 6 has no check yet, but its present is already gone; the one at level
    // 7 is still there.
    EXPECT_EQ(game.Command("active LevelCheck5"), "true\n");
    EXPECT_EQ(game.Command("active LevelCheck6"), "false\n");
    EXPECT_EQ(game.Command("active LevelPresent6"), "false\n");
    EXPECT_EQ(game.Command("active LevelPresent7"), "true\n");
    // The first pet box came with level 4, so it shows at level 6; the second does not yet.
    EXPECT_EQ(game.Command("active pombleBox0"), "true\n");
    EXPECT_EQ(game.Command("active pombleBox1"), "false\n");
    EXPECT_TRUE(Interactable(game, "LevelTile6"));
    EXPECT_FALSE(Interactable(game, "LevelTile7"));

    game.Command("click LevelTile5");
    game.RunFrames(2);
    EXPECT_EQ(game.Command("text titleLabel"), "Unlocked!\n");
    EXPECT_EQ(game.Command("text newLevelPopUP/levelLabel"), "5\n");
    game.Command("click newLevelPopUpClose");
    game.RunFrames(2);
    EXPECT_EQ(game.Screen(), "HappyScreen LevelScreen\n");
    game.Command("back");
    game.RunFrames(2);
    EXPECT_EQ(game.Screen(), "HappyScreen\n");
}

TEST(LevelScreen, TheRoadStaysShutDuringTheTutorial) {
    testing_support::GameHarness game;
    game.Wait(3);
    game.AnswerFirstRunQuestions();
    // Asks the UIManager directly, so the refusal is tested without depending on the state of the
    // road's button.
    Hub().GetUIManager()->SwitchAdditionalScreen("LevelScreen");
    game.RunFrames(2);
    EXPECT_EQ(game.Command("active levelScreen"), "false\n");
}

// A level's pet or bestie leads to its page of the shop.
TEST(LevelScreen, TheUnlockedPetAndBestieLeadToTheirShopPages) {
    struct Case {
        const char* slot;
        const char* page;
    };
    for (const Case& c :
         {Case{"itemContainer2", "PombleShopScreen"}, Case{"itemContainer3", "BestieShopScreen"}}) {
        // A fresh home per case, since the click ends on a shop page with the road closed.
        HomeHarness game({"store set PlayerLevel int 4"});
        game.Command("click levelScreenButton");
        game.RunFrames(2);
        game.Command("click LevelTile4");
        game.RunFrames(2);
        EXPECT_EQ(game.Command("click " + std::string(c.slot)), "ok\n");
        game.RunFrames(2);
        EXPECT_EQ(game.Screen(), std::string("HappyScreen ") + c.page + "\n") << c.slot;
    }
}

} // namespace
