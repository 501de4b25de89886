/*
 * Checks which minigames the home's two lists offer, and the way from a list into a game and back.
 * HomeWithGames registers scenes that all hold the same test game, loads the home, and remembers
 * the games that were there already so that ListOf can take them out of the result. The tests then
 * compare the lists as text, or press entries and look at the scene and the open screens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Minigame/FrameworkTestGame.h"
#include "game/Minigame/MiniGameManager.h"
#include "game/Misc/AppManager.h"
#include "support/MinigameHarness.h"

namespace {

using testing_support::MinigameHarness;

// A home whose game registers the given minigame scenes (each holding the test game), shown in
// the play room. The lists it reads leave out the games the game itself already ships, unless
// the case registers their scenes too.
class HomeWithGames : public MinigameHarness {
public:
    HomeWithGames(const std::vector<std::string>& scenes, std::vector<std::string> storeSetup = {},
                  Options options = {})
        : MinigameHarness(std::move(storeSetup), std::move(options)) {
        for (const auto& game : game::AppManager::instance->GetMiniGameManager().GetMiniGames()) {
            // A game counts as shipped if its scene exists before the case adds its own. Scenes
            // named by the case are skipped, so that their entries stay in the compared lists.
            if (App().GetSceneManager().HasScene(game.SceneName) &&
                std::find(scenes.begin(), scenes.end(), game.SceneName) == scenes.end()) {
                // The newline is stored with the name because the buttons command lists one name
                // per line, and the whole line has to go.
                _shipped.push_back(game.Name + "\n");
            }
        }
        for (const std::string& scene : scenes) {
            framework_test::RegisterFrameworkTestGame(App().GetSceneManager(), scene, "Bubbles");
        }
        // The home is loaded after the registration, so its lists are read with the new scenes in
        // place.
        App().GetSceneManager().LoadScene("scn_master");
        Wait(1);
    }

    // Enters the room, opens its list and reads the button names. It goes back before returning,
    // so that the next call finds the room buttons uncovered.
    std::string ListOf(const char* roomButton, const char* listButton) {
        Command(std::string("click ") + roomButton);
        Command(std::string("click ") + listButton);
        std::string entries = Command("buttons");
        Command("back");
        for (const std::string& shipped : _shipped) {
            // A shipped game need not be in the list being read, so a name that is not found is
            // passed over.
            if (const auto at = entries.find(shipped); at != std::string::npos) {
                entries.erase(at, shipped.size());
            }
        }
        return entries;
    }

private:
    std::vector<std::string> _shipped;
};

// The registered scenes and settings of a case, with the entries expected in the pet's and the
// bestie's list.
struct ListCase {
    const char* name;
    std::vector<std::string> scenes;
    bool devMode;
    const char* petList;
    const char* bestieList;
    bool camera = false;
};

class MinigameLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(MinigameLists, OfferTheGamesWhoseScenesAreRegistered) {
    const ListCase& c = GetParam();
    MinigameHarness::Options options;
    options.settings = {std::string("dev_mode=") + (c.devMode ? "1" : "0")};
    if (c.camera) {
        // The camera setting is added only for the cases that ask for it; the others run without
        // one.
        options.settings.push_back("camera_source=test");
    }
    HomeWithGames home(c.scenes, {}, options);
    // The exit button is the last name in the open list, so an empty list still gives that one
    // line.
    EXPECT_EQ(home.ListOf("HappyScreenButton", "playMinigameButton"),
              std::string(c.petList) + "playminiGameScreenExitButton\n");
    EXPECT_EQ(home.ListOf("BestieScreenButton", "playBestieMinigameButton"),
              std::string(c.bestieList) + "playminiGameScreenExitButton\n");
}

// EveryGame registers ten scenes but expects nine entries, because DonutHop is listed only in
// developer mode. The entries come in alphabetical order, not in the order of the scenes. The two
// maze cases differ only in the camera.
INSTANTIATE_TEST_SUITE_P(
    Scenes, MinigameLists,
    ::testing::Values(
        ListCase{"NoGameYet", {}, false, "", ""},
        ListCase{"OnePetGameOneBestieGame",
                 {"scn_minigame_bubbles", "scn_minigame_match3"},
                 false,
                 "Bubbles\n",
                 "Match3\n"},
        ListCase{"EveryGame",
                 {"scn_minigame_flappy-pomble", "scn_minigame_bestie-tower", "scn_minigame_match3",
                  "scn_minigame_memory", "scn_minigame_taco-toss", "scn_minigame_piano",
                  "scn_minigame_bubbles", "scn_minigame_wibbet-jump", "scn_minigame_squish-a-pomble",
                  "scn_minigame_donut-hop"},
                 false,
                 "Bubbles\nFlappyPomble\nMemoryWibbet\nSquishAPomble\nWibbetJump\nWibbetTower\n",
                 "Match3\nPiano\nTacoToss\n"},
        ListCase{"DonutHopInADeveloperBuild", {"scn_minigame_donut-hop"}, true, "DonutHop\n", ""},
        ListCase{"TheMazeWhereACameraRunsIt", {"scn_minigame_wibbet-maze"}, false, "WibbetMaze\n", "", true},
        ListCase{"NoMazeWithoutACamera", {"scn_minigame_wibbet-maze"}, false, "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MinigameLists, SitInTheirRoomsAndOpenAsOverlays) {
    HomeWithGames home({"scn_minigame_bubbles"});
    EXPECT_EQ(home.Command("active playMinigameButton"), "true\n");
    EXPECT_EQ(home.Command("active playBestieMinigameButton"), "false\n");
    home.Command("click playMinigameButton");
    // The list is named after the room, which shows that it lies over the room and does not
    // replace it.
    EXPECT_EQ(home.Screen(), "HappyScreen PlayPombleMiniGameScreen\n");
    home.Command("click playminiGameScreenExitButton");
    EXPECT_EQ(home.Screen(), "HappyScreen\n");
    home.Command("click BestieScreenButton");
    EXPECT_EQ(home.Command("active playMinigameButton"), "false\n");
    EXPECT_EQ(home.Command("active playBestieMinigameButton"), "true\n");
    // The sleep room has no list of its own, so the bestie's button must go when the room changes.
    home.Command("click SleepScreenButton");
    EXPECT_EQ(home.Command("active playBestieMinigameButton"), "false\n");
}

TEST(MinigameLists, AnEntryLeavesForItsGameAndTheGameReturnsHome) {
    // Energy of 80 is enough to play, so the entry opens the game without an offer first.
    HomeWithGames home({"scn_minigame_bubbles"}, {"store set SleepMeter int 80"});
    home.Command("click playMinigameButton");
    home.Command("click Bubbles");
    home.RunFrames(2);
    EXPECT_EQ(home.Scene(), "scn_minigame_bubbles\n");
    home.Command("click closeButton");
    home.Command("click quitScreenYes");
    home.Wait(1);
    EXPECT_EQ(home.Scene(), "scn_master\n");
    // The player comes back to the room the game was opened from, with the list closed.
    EXPECT_EQ(home.Screen(), "HappyScreen\n");
}

TEST(MinigameLists, ATiredPetIsOfferedEnergyOverTheList) {
    // Energy of 20 is not enough to start a game, the same limit as for a replay.
    HomeWithGames home({"scn_minigame_bubbles"}, {"store set SleepMeter int 20"});
    home.Command("click playMinigameButton");
    home.Command("click Bubbles");
    home.RunFrames(2);
    // The scene has not changed, and the offer is the last of the three names because it opens
    // over the list, which stays open beneath it.
    EXPECT_EQ(home.Scene(), "scn_master\n");
    EXPECT_EQ(home.Screen(), "HappyScreen PlayPombleMiniGameScreen pombleCantPlayPopUp\n");
}

} // namespace
