#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "game/Misc/AppManager.h"
#include "game/UI/UIManager.h"
#include "support/HomeHarness.h"

namespace {

using testing_support::HomeHarness;

// Stand-ins for the game scenes, which the minigames bring later.
constexpr const char* PetGame = "scn_minigame_test-pet";
constexpr const char* BestieGame = "scn_minigame_match3";
constexpr const char* Selfie = "scn_misc_selfie";

game::UIManager& Home() {
    return *game::AppManager::instance->GetUIManager();
}

class GatedHome : public HomeHarness {
public:
    explicit GatedHome(std::vector<std::string> storeSetup)
        : HomeHarness(std::move(storeSetup)) {
        engine::SceneManager& scenes = App().GetSceneManager();
        for (const char* scene : {PetGame, BestieGame, Selfie}) {
            scenes.RegisterScene(scene,
                                 [](engine::SceneManager& s) { s.CreateObject("TestGameController"); });
        }
        TakeStarted("");
    }

    // Starts it and reports where that led: the scene loaded, or the popup opened.
    std::string Start(const std::string& scene) {
        Home().StartMinigame(scene);
        RunFrames(1);
        const std::string active = Command("scene");
        // scn_master is the home, so another scene means the game started. Both results keep the
        // newline of Command, which the callers append to what they expect.
        return active != "scn_master\n" ? active : Screen();
    }
};

struct GateCase {
    const char* name;
    const char* scene;
    int energy;
    int happiness;
    int bestieHappiness;
    int sleepAdsToday;
    const char* leadsTo;
};

class MinigameGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(MinigameGate, LetsThePetPlayOnlyWithWhatTheGameNeeds) {
    const GateCase& c = GetParam();
    GatedHome game({"store set SleepMeter int " + std::to_string(c.energy),
                    "store set HappyMeter int " + std::to_string(c.happiness),
                    "store set BestieMeter int " + std::to_string(c.bestieHappiness),
                    "store set sleepAdCounter int " + std::to_string(c.sleepAdsToday)});
    const std::string leadsTo = game.Start(c.scene);
    EXPECT_EQ(leadsTo, std::string(c.leadsTo) + "\n");
    const bool started = leadsTo == std::string(c.scene) + "\n";
    // A started game begins one clip under music/minigame; a refused one begins none.
    EXPECT_EQ(game.TakeStarted("music/minigame").size(), started ? 1u : 0u);
}

// Energy 20 is refused and 21 accepted; after two energy ads the offer changes from an ad to
// candy. The bestie's game looks at the pet's happiness instead, refused at 20 and accepted at 25,
// even with energy and bestie happiness at 0.
INSTANTIATE_TEST_SUITE_P(
    Gates, MinigameGate,
    ::testing::Values(GateCase{"PetGameAtEnergy20OffersAnAd", PetGame, 20, 80, 80, 0,
                               "HappyScreen pombleCantPlayPopUp"},
                      GateCase{"PetGameAtEnergy21Starts", PetGame, 21, 80, 80, 0, PetGame},
                      GateCase{"PetGameAfterTwoAdsOffersCandy", PetGame, 20, 80, 80, 2,
                               "HappyScreen pombleCantPlayPopUpCandy"},
                      GateCase{"PetGameIgnoresHappiness", PetGame, 60, 0, 0, 0, PetGame},
                      GateCase{"BestieGameWithAHappyPetStarts", BestieGame, 0, 25, 0, 0, BestieGame},
                      GateCase{"BestieGameAtPetHappiness20Waits", BestieGame, 100, 20, 100, 0,
                               "HappyScreen bestieCantPlayPopUp"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MinigameGate, ATiredPetWatchesAnAdAndThenPlays) {
    GatedHome game({"store set SleepMeter int 20"});
    game.Start(PetGame);
    game.Command("click pombleCantPlayPopUpYes");
    game.Wait(6);
    game.Command("click adCloseButton");
    game.RunFrames(2);
    // The ad adds 50 energy: 20 + 50 = 70, enough for the second Start to pass the gate.
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 70);
    EXPECT_EQ(game.Store().GetInt("sleepAdCounter"), 1);
    EXPECT_EQ(game.Start(PetGame), std::string(PetGame) + "\n");
}

TEST(MinigameGate, ATiredPetGetsEnergyForCandyOrTheOutOfCandyPopUp) {
    // Two ads on the counter make the popup offer candy instead of another ad.
    GatedHome game(
        {"store set SleepMeter int 20", "store set sleepAdCounter int 2", "store set Candy int 4"});
    game.Start(PetGame);
    game.Command("click pombleCantPlayPopUpCandyYes");
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 70);
    // The refill costs 3 candy: 4 - 3 = 1.
    EXPECT_EQ(game.Store().GetInt("Candy"), 1);
    EXPECT_EQ(game.Screen(), "HappyScreen\n");

    // Back below the gate with 1 candy left, less than the price of 3, so the second purchase
    // changes nothing.
    game.Store().SetInt("SleepMeter", 10);
    game.Start(PetGame);
    game.Command("click pombleCantPlayPopUpCandyYes");
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 10);
    EXPECT_EQ(game.Store().GetInt("Candy"), 1);
    EXPECT_EQ(game.Screen(), "HappyScreen outOfCandyPopUp\n");
}

TEST(MinigameGate, TheSelfieModeStopsTheMusicAndLoadsWhateverTheEnergy) {
    GatedHome game({"store set SleepMeter int 0"});
    EXPECT_EQ(game.Start(Selfie), std::string(Selfie) + "\n");
    // The selfie scene loads even at energy 0, and no clip under music/ starts with it.
    EXPECT_TRUE(game.TakeStarted("music/").empty());
}

TEST(MinigameGate, TheARModeWithoutSupportChecksTheARButtonAgain) {
    GatedHome game({"store set SleepMeter int 80"});
    EXPECT_EQ(game.Start("scn_misc_ar-pomble"), "HappyScreen\n");
    EXPECT_TRUE(game.Log().Contains("[ARCore] UpdateARButton"));
}

TEST(MinigameGate, ASceneThatIsNotThereKeepsTheHomeAndItsMusic) {
    GatedHome game({"store set SleepMeter int 80"});
    EXPECT_EQ(game.Start("scn_minigame_missing"), "HappyScreen\n");
    // The unknown scene must be noticed before the minigame's music starts, or the home would play
    // the wrong clip.
    EXPECT_TRUE(game.TakeStarted("music/minigame").empty());
    EXPECT_TRUE(game.Log().Contains("[SceneManager] unknown scene scn_minigame_missing"));
}

} // namespace
