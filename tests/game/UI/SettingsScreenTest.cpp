/*
 * Drives the settings overlay as a player would and checks what its controls leave behind in the
 * store, the log, the audio mixer and the scene. Each test first marks the tutorial as done and
 * opens the overlay through OpenSettings, then clicks by object name. Where a value has to last,
 * the run is ended and a new one started: Crash followed by StartAgain shows that the value was
 * flushed at the click, while Restart is the ordinary way round.
 */
#include <cstring>
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "game/Misc/AppManager.h"
#include "game/UI/DailyRewards/DailyRewardManager.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// A player past the first run: a restart keeps the store (an unfinished tutorial wipes it).
void FinishTutorial(GameHarness& game) {
    game.Store().SetString("TutorialCompleted", "true");
    game.Store().SetString("GDPR", "true");
    // Today's calendar day claimed, so that no reward popup covers the home.
    game::AppManager::instance->GetDailyRewardManager().TryClaimDay(0);
    // Flushed so that the finished tutorial is on record even if the run ends in a Crash.
    game.Store().Flush();
}

// The master scene with its settings overlay open.
void OpenSettings(GameHarness& game) {
    FinishTutorial(game);
    // The store is prepared before this wait, which gives the start-up time to arrive at the
    // master scene.
    game.Wait(2.5);
    // The ASSERT macros need a function that returns void. A failure here leaves only this helper,
    // and the calling test goes on.
    ASSERT_EQ(game.Command("scene"), "scn_master\n");
    ASSERT_EQ(game.Command("click SettingsButton"), "ok\n");
    ASSERT_EQ(game.Command("active SettingsScreen"), "true\n");
}

// A toggle that is not found counts as off, so only a true answer shows that it exists. An object
// that is found must carry a Toggle, as the component is used without a check.
bool ToggleIsOn(GameHarness& game, const std::string& name) {
    const engine::GameObject* object = game.App().GetSceneManager().FindByName(name, true);
    return object != nullptr && object->GetComponent<engine::Toggle>()->IsOn();
}

struct SwitchCase {
    const char* toggle;
    const char* key;
    const char* logLine;
};

// Key and log line are listed apart because they can differ: the sound switch is stored as
// soundsOn but logged as soundOn.
const SwitchCase Switches[] = {
    {"notificationsToggle", "notificationsOn", "[settings] notificationsOn 0"},
    {"soundToggle", "soundsOn", "[settings] soundOn 0"},
    {"musicToggle", "musicOn", "[settings] musicOn 0"},
};

TEST(SettingsScreenTest, EachSwitchIsStoredLoggedAndFlushedAtOnce) {
    for (const SwitchCase& c : Switches) {
        // A new game for each switch, so that each one is seen going from on to off, and after the
        // next start back to on.
        GameHarness game;
        OpenSettings(game);
        EXPECT_TRUE(ToggleIsOn(game, c.toggle)) << c.toggle;
        game.Log().TakeNewLines();
        EXPECT_EQ(game.Command(std::string("click ") + c.toggle), "ok\n");
        EXPECT_EQ(game.Store().GetInt(c.key), 0) << c.key;
        EXPECT_TRUE(game.Log().Contains(c.logLine)) << c.logLine;

        // Flushed at the click: a run that dies right after it still has the value.
        game.Crash();
        game.StartAgain(60);
        EXPECT_EQ(game.Store().GetInt(c.key), 0) << c.key;
        OpenSettings(game);
        EXPECT_FALSE(ToggleIsOn(game, c.toggle)) << c.toggle;
        game.Command(std::string("click ") + c.toggle);
        EXPECT_EQ(game.Store().GetInt(c.key), 1) << c.key;
        // Cuts the last character off the expected line and puts a 1 there: "[settings] musicOn 0"
        // becomes "[settings] musicOn 1".
        EXPECT_TRUE(game.Log().Contains(std::string(c.logLine, std::strlen(c.logLine) - 1) + "1"));
    }
}

TEST(SettingsScreenTest, MusicOffSilencesTheMusicAtOnceAndAfterARestart) {
    GameHarness game;
    OpenSettings(game);
    engine::AudioMixer& mixer = game.App().GetAudioMixer();
    EXPECT_EQ(mixer.GetFloat("MusicVol"), 0.0f);
    game.Command("click musicToggle");
    EXPECT_EQ(mixer.GetFloat("MusicVol"), engine::AudioMixer::SilentDecibels);
    // 0 decibels is a channel at its unchanged level. Turning the music off must not touch the
    // sound channel.
    EXPECT_EQ(mixer.GetFloat("SoundVol"), 0.0f);

    game.Restart(30);
    game.Wait(0.1);
    // Read before the overlay is opened, so the stored choice must have been applied by the start
    // itself. The mixer is fetched again because the earlier reference belongs to the run before
    // the restart.
    EXPECT_EQ(game.App().GetAudioMixer().GetFloat("MusicVol"), engine::AudioMixer::SilentDecibels);
    OpenSettings(game);
    EXPECT_FALSE(ToggleIsOn(game, "musicToggle"));
    EXPECT_TRUE(ToggleIsOn(game, "soundToggle"));
}

TEST(SettingsScreenTest, DeveloperButtonsShowOnlyInADeveloperBuild) {
    // Both values are tried, so buttons that were always shown or always hidden would fail one of
    // the two rounds.
    for (const bool developer : {false, true}) {
        GameHarness::Options options;
        options.settings = {std::string("dev_mode=") + (developer ? "1" : "0")};
        GameHarness game(options);
        OpenSettings(game);
        const std::string expected = developer ? "true\n" : "false\n";
        EXPECT_EQ(game.Command("active resetButton"), expected);
        EXPECT_EQ(game.Command("active unlockButton"), expected);
    }
}

TEST(SettingsScreenTest, TheUnlockButtonFillsEverythingAndFlushes) {
    GameHarness::Options options;
    options.settings = {"dev_mode=1"};
    GameHarness game(options);
    OpenSettings(game);
    EXPECT_EQ(game.Command("click unlockButton"), "ok\n");
    // Ends the run straight after the click, so the values below can only come from what the
    // button itself flushed.
    game.Crash();
    game.StartAgain(1);
    for (const char* meter : {"HappyMeter", "SleepMeter", "BestieMeter", "HungerMeter"}) {
        EXPECT_EQ(game.Store().GetInt(meter), 100) << meter;
    }
    EXPECT_EQ(game.Store().GetInt("Candy"), 99999);
    EXPECT_EQ(game.Store().GetInt("IceCreamCones"), 99999);
    EXPECT_EQ(game.Store().GetInt("PlayerLevel"), 20);
}

TEST(SettingsScreenTest, TheResetButtonEmptiesTheStoreAndQuits) {
    GameHarness::Options options;
    options.settings = {"dev_mode=1"};
    GameHarness game(options);
    OpenSettings(game);
    game.Command("click resetButton");
    EXPECT_TRUE(game.App().IsQuitRequested());
    EXPECT_FALSE(game.Store().HasKey("user_id"));
    game.Restart(5);
    // The next start finds nobody: a new player.
    EXPECT_TRUE(game.Log().Contains("[init] 4"));
    EXPECT_FALSE(game.Log().Contains("[init] 1"));
    // OpenSettings had stored "true" here, so "false" shows that the old value went with the reset
    // and a new player's was written.
    EXPECT_EQ(game.Store().GetString("TutorialCompleted"), "false");
}

TEST(SettingsScreenTest, ItShowsTheVersionAndClosesWithTheBackKey) {
    GameHarness::Options options;
    options.settings = {"version=2.4.1"};
    GameHarness game(options);
    OpenSettings(game);
    EXPECT_EQ(game.Command("text versionText"), "Version: 2.4.1\n");
    // The back key is fed into the input of a single frame, and that frame must be enough to close
    // the overlay.
    game.Driver().RunFrame([](engine::Input& input) { input.FeedBackButton(); });
    EXPECT_EQ(game.Command("active SettingsScreen"), "false\n");
}

// The studio's credits page opens from the settings, and its one button (or the back key) goes
// home again.
TEST(SettingsScreenTest, TheCreditsPageLeadsBackHome) {
    GameHarness game;
    OpenSettings(game);
    EXPECT_EQ(game.Command("click creditsButton"), "ok\n");
    // The page is a scene of its own, so frames have to run before the new scene can be asked for.
    game.RunFrames(2);
    EXPECT_EQ(game.Command("scene"), "scn_misc_credits\n");
    EXPECT_EQ(game.Command("buttons"), "exitButton\n");
    game.Command("back");
    game.RunFrames(2);
    EXPECT_EQ(game.Command("scene"), "scn_master\n");
    game.Wait(3);
    EXPECT_EQ(game.Command("screen"), "HappyScreen\n");
}

} // namespace
