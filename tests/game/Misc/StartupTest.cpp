/*
 * Starts the whole game through GameHarness and checks what a start leaves in the store, the log
 * and the manager objects. A test edits the store of a running game, ends the run with Restart or
 * Crash, then reads what the next start made of it. Edits meant to survive a Restart need
 * TutorialCompleted at "true", since a store left in the tutorial is wiped with only the identity
 * carried over. The clock begins at 2026-01-05 09:00:00 UTC, and the seconds given to Restart or
 * StartAgain move it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/Misc/AppManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// Looks up the instance at each call, so after a Restart it gives the AppManager of the current
// run; a reference kept from before would belong to the ended one.
game::AppManager& Hub() {
    return *game::AppManager::instance;
}

TEST(Startup, AFreshInstallHoldsTheFreshValues) {
    GameHarness game;
    const engine::Store& store = game.Store();
    EXPECT_EQ(store.GetString("TutorialCompleted"), "false");
    EXPECT_EQ(store.GetInt("notificationsOn"), 1);
    EXPECT_EQ(store.GetInt("soundsOn"), 1);
    EXPECT_EQ(store.GetInt("musicOn"), 1);
    EXPECT_EQ(store.GetInt("Candy"), 5);
    EXPECT_EQ(store.GetInt("IceCreamCones"), 100);
    EXPECT_EQ(store.GetInt("SleepMeter"), 20);
    EXPECT_EQ(store.GetInt("HungerMeter"), 30);
    EXPECT_EQ(store.GetInt("HappyMeter"), 30);
    EXPECT_EQ(store.GetInt("BestieMeter"), 30);
    EXPECT_EQ(store.GetString("isSleeping"), "notSleeping");
    EXPECT_EQ(store.GetInt("PlayerLevel"), 1);
    EXPECT_EQ(store.GetInt("CurrentXP"), 0);
    EXPECT_TRUE(store.HasKey("giftAdCounter") && store.HasKey("sleepAdCounter"));
    EXPECT_EQ(store.GetInt("giftAdCounter"), 0);
    EXPECT_EQ(store.GetInt("sleepAdCounter"), 0);
    // The month comes first, so this is 5 January, the same moment that firstTimePlayed holds as
    // Unix seconds.
    EXPECT_EQ(store.GetString("lastPlayDate"), "01/05/2026 09:00:00");
    EXPECT_EQ(store.GetInt("firstTimePlayed"), 1767603600);
    EXPECT_EQ(store.GetString("user_id").size(), 36u);
    EXPECT_EQ(game::AppManager::user_id, store.GetString("user_id"));
    EXPECT_FALSE(store.HasKey("lastTimePlayed"));
    EXPECT_TRUE(game.Log().Contains("[init] 4"));

    const game::PlayerDataManager& player = Hub().GetPlayerDataManager();
    EXPECT_TRUE(player.IsCurrentSessionFirstLogin());
    EXPECT_EQ(player.GetLastLoginDate(), engine::DateTime::Min());
}

TEST(Startup, TheStartUpIsFlushedToDisk) {
    GameHarness game;
    // A crash skips the saving of a normal quit, so only what the start itself flushed is there. A
    // lost store would log [init] 4 again, as a fresh install does.
    game.Crash();
    game.StartAgain(60);
    EXPECT_TRUE(game.Log().Contains("[init] 1"));
    EXPECT_EQ(game.Store().GetString("lastPlayDate"), "01/05/2026 09:01:00");
}

TEST(Startup, ASecondStartRemembersThePreviousLoginToTheSecond) {
    GameHarness game;
    game.Store().SetString("TutorialCompleted", "true");
    const std::string id = game.Store().GetString("user_id");
    // 10825 seconds after 09:00:00 is 12:00:25. One key serves both logins, so the old date has to
    // be read before this start overwrites it.
    game.Restart(3 * 3600 + 25);
    const game::PlayerDataManager& player = Hub().GetPlayerDataManager();
    EXPECT_FALSE(player.IsCurrentSessionFirstLogin());
    EXPECT_EQ(player.GetLastLoginDate(), (engine::DateTime{2026, 1, 5, 9, 0, 0}));
    EXPECT_EQ(game.Store().GetString("lastPlayDate"), "01/05/2026 12:00:25");
    EXPECT_EQ(game.Store().GetString("user_id"), id);
    EXPECT_EQ(game.Store().GetInt("firstTimePlayed"), 1767603600);
}

TEST(Startup, AStoreLeftDuringTheTutorialIsWipedButKeepsTheIdentity) {
    GameHarness game;
    const std::string id = game.Store().GetString("user_id");
    game.Store().SetInt("Candy", 999);
    game.Store().SetInt("Unrelated", 1);
    game.Restart(60);
    const engine::Store& store = game.Store();
    EXPECT_EQ(store.GetString("user_id"), id);
    EXPECT_EQ(store.GetInt("Candy"), 5);
    EXPECT_FALSE(store.HasKey("Unrelated"));
    EXPECT_FALSE(store.HasKey("lastTimePlayed"));
    EXPECT_TRUE(Hub().GetPlayerDataManager().IsCurrentSessionFirstLogin());
    EXPECT_TRUE(game.Log().Contains("[init] 3"));
}

TEST(Startup, AStoreFromBeforeTheTutorialFlagExistedIsKept) {
    GameHarness game;
    // A save as an old version of the game would have left it: an identity but no tutorial flag.
    game.Store().DeleteAll();
    game.Store().SetString("user_id", "11111111-2222-4333-8444-555555555555");
    game.Store().SetInt("Candy", 42);
    // The hand-made store has to be on disk before the crash. Restart would not do here, because a
    // normal quit also saves lastTimePlayed.
    game.Store().Flush();
    game.Crash();
    game.StartAgain(10);
    EXPECT_EQ(game.Store().GetInt("Candy"), 42);
    EXPECT_EQ(game.Store().GetString("user_id"), "11111111-2222-4333-8444-555555555555");
    EXPECT_EQ(game.Store().GetString("TutorialCompleted"), "false");
    EXPECT_TRUE(game.Log().Contains("[init] 1"));
    EXPECT_FALSE(game.Log().Contains("[init] 2"));
}

TEST(Startup, MetersOutOfRangeAreBroughtBackAtTheNextStart) {
    GameHarness game;
    game.Store().SetString("TutorialCompleted", "true");
    game.Store().SetInt("SleepMeter", 150);
    game.Store().SetInt("HungerMeter", -5);
    game.Store().SetInt("HappyMeter", 100);
    game.Store().SetInt("BestieMeter", 0);
    // No time passes, so the meters do not also fall for time away: 150 becomes 100, -5 becomes 0,
    // and the limits 0 and 100 stay as they are.
    game.Restart(0);
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 100);
    EXPECT_EQ(game.Store().GetInt("HungerMeter"), 0);
    EXPECT_EQ(game.Store().GetInt("HappyMeter"), 100);
    EXPECT_EQ(game.Store().GetInt("BestieMeter"), 0);
}

TEST(Startup, AnUnreadableLoginDateCountsAsTheFirstLogin) {
    GameHarness game;
    game.Store().SetString("TutorialCompleted", "true");
    game.Store().SetString("lastPlayDate", "yesterday-ish");
    game.Restart(0);
    EXPECT_TRUE(Hub().GetPlayerDataManager().IsCurrentSessionFirstLogin());
    EXPECT_TRUE(game.Log().Contains("cannot read lastPlayDate \"yesterday-ish\""));
    EXPECT_EQ(game.Store().GetString("lastPlayDate"), "01/05/2026 09:00:00");
}

TEST(Startup, ADamagedSaveFileGivesAFreshStart) {
    testing_support::GameHarness::Options options;
    GameHarness first(options);
    first.Store().SetString("TutorialCompleted", "true");
    first.Store().SetInt("Candy", 77);
    first.Crash();
    {
        // The inner block closes the stream, and so writes the bytes out, before StartAgain opens
        // the store.
        std::ofstream damaged(first.DataDir() / "store.db", std::ios::trunc);
        damaged << "\x01\x02 not sqlite at all";
    }
    std::error_code ignored;
    // SQLite's write-ahead log can hold pages newer than the main file; left here, it might bring
    // old data back. The error_code overload keeps a missing file from throwing.
    std::filesystem::remove(first.DataDir() / "store.db-wal", ignored);
    first.StartAgain(5);
    EXPECT_TRUE(first.Log().Contains("could not be read"));
    EXPECT_EQ(first.Store().GetInt("Candy"), 5);
    EXPECT_TRUE(Hub().GetPlayerDataManager().IsCurrentSessionFirstLogin());
}

TEST(Startup, SoundSettingsReachTheMixerJustAfterStartUp) {
    GameHarness game;
    game.Store().SetInt("soundsOn", 0);
    game.Store().SetInt("musicOn", 0);
    game.Store().SetString("TutorialCompleted", "true");
    game.Restart(0);
    engine::AudioMixer& mixer = game.App().GetAudioMixer();
    // 0 dB is full loudness: the start has not applied the stored switches yet, and they reach the
    // mixer within the next two frames.
    EXPECT_EQ(mixer.GetFloat("SoundVol"), 0.0f);
    game.RunFrames(2);
    EXPECT_EQ(mixer.GetFloat("SoundVol"), -80.0f);
    EXPECT_EQ(mixer.GetFloat("MusicVol"), -80.0f);
    EXPECT_TRUE(game.Log().Contains("[sound off]"));
}

TEST(Startup, ASecondApplicationObjectDestroysItselfAndTheFirstKeepsItsState) {
    GameHarness game;
    game::AppManager* const first = game::AppManager::instance;
    game.Wait(3);
    game.App().GetSceneManager().LoadScene("scn_splash");
    game.RunFrames(2);
    EXPECT_EQ(game::AppManager::instance, first);
    int hubs = 0;
    // All loaded scenes are searched, because the first AppManager may live in another scene than
    // the one just loaded.
    for (const engine::Scene* scene : game.App().GetSceneManager().LoadedScenes()) {
        for (const auto& object : scene->GetObjects()) {
            hubs += object->GetComponent<game::AppManager>() != nullptr ? 1 : 0;
        }
    }
    EXPECT_EQ(hubs, 1);
}

TEST(Startup, TheTutorialFlagOnceTrueStaysTrueForTheRun) {
    GameHarness game;
    game.Store().SetString("TutorialCompleted", "true");
    game.Restart(0);
    game::PlayerDataManager& player = Hub().GetPlayerDataManager();
    EXPECT_TRUE(player.GetIsTutorialCompleted());
    game.Store().DeleteAll();
    EXPECT_TRUE(player.GetIsTutorialCompleted());
}

// One purchase: the state before it and the state expected after. Energy is the SleepMeter value,
// and -1 in expectCandy means that no candy key may appear.
struct CandyCase {
    const char* name;
    bool tutorialCompleted;
    int candy; // -1: no candy key at all
    int energy;
    bool expectPaid;
    int expectCandy;
    int expectEnergy;
};

class PayCandyForEnergy : public ::testing::TestWithParam<CandyCase> {};

// Fifty energy is added and capped at 100: 80 becomes 100 and 10 becomes 60. A refusal leaves both
// values untouched.
TEST_P(PayCandyForEnergy, ChargesThreeCandyForFiftyEnergy) {
    const CandyCase& c = GetParam();
    GameHarness game;
    game.Store().SetString("TutorialCompleted", c.tutorialCompleted ? "true" : "false");
    // The new harness already runs with the tutorial open, so only the completed case needs a
    // start that sees the flag; restarting with "false" would wipe the store.
    if (c.tutorialCompleted) {
        game.Restart(0);
    }
    engine::Store& store = game.Store();
    if (c.candy < 0) {
        // The start has written Candy as 5, so the store is emptied to get rid of the key, and the
        // flag is put back.
        store.DeleteAll();
        store.SetString("TutorialCompleted", c.tutorialCompleted ? "true" : "false");
    } else {
        store.SetInt("Candy", c.candy);
    }
    store.SetInt("SleepMeter", c.energy);
    EXPECT_EQ(Hub().PayCandyForEnergy(), c.expectPaid);
    // A missing key maps to -1, so a refused payment that wrote Candy as 0 would fail here.
    EXPECT_EQ(store.HasKey("Candy") ? store.GetInt("Candy") : -1, c.expectCandy);
    EXPECT_EQ(store.GetInt("SleepMeter"), c.expectEnergy);
}

INSTANTIATE_TEST_SUITE_P(Cases, PayCandyForEnergy,
                         ::testing::Values(CandyCase{"ThreeCandy", true, 3, 80, true, 0, 100},
                                           CandyCase{"TwoCandy", true, 2, 10, false, 2, 10},
                                           CandyCase{"DuringTheTutorialItIsFree", false, 5, 10, true, 5, 60},
                                           CandyCase{"NoCandyKey", true, -1, 10, false, -1, 10}),
                         [](const ::testing::TestParamInfo<CandyCase>& info) { return info.param.name; });

} // namespace
