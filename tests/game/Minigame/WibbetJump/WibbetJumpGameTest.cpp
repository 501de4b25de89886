/*
 * Tests the jumping game in its own scene, mostly by setting up a moment and running a few frames.
 * JumpRun moves the player, platforms, enemy and power-up straight to where they are needed, and
 * the game's own step then does the bouncing, wrapping, pick-ups and falls. A run has to be
 * started with a press first, since there is no gravity before it. The last two tests play without
 * such placing: one in the harness, the other through a driver session from the play room and
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Minigame/WibbetJump/WibbetJumpEnemy.h"
#include "game/Minigame/WibbetJump/WibbetJumpGameController.h"
#include "game/Minigame/WibbetJump/WibbetJumpPlatform.h"
#include "game/Minigame/WibbetJump/WibbetJumpPlayer.h"
#include "game/Minigame/WibbetJump/WibbetJumpPowerUp.h"
#include "support/DriverRun.h"
#include "support/DriverSession.h"
#include "support/MinigameHarness.h"

namespace {

using testing_support::MinigameHarness;

// Used both to open the scene in the harness and as the answer expected from the driver once the
// game has been chosen.
constexpr const char* JumpScene = "scn_minigame_wibbet-jump";

class JumpRun : public MinigameHarness {
public:
    // The seed has a fixed default so that tests which do not pick one start from the same random
    // sequence.
    explicit JumpRun(std::vector<std::string> store = {}, std::uint64_t seed = 4)
        : MinigameHarness(JumpScene, std::move(store), seed) {}

    game::WibbetJumpGameController& Game() { return *GetController<game::WibbetJumpGameController>(); }
    // Looked up again on each call, so no reference to the player is kept between steps. The
    // object has to exist, as the result is used unchecked.
    engine::GameObject& PlayerObject() { return *App().GetSceneManager().FindByName("player"); }
    game::WibbetJumpPlayer& Player() { return *PlayerObject().GetComponent<game::WibbetJumpPlayer>(); }
    engine::Rigidbody2D& Body() { return *Player().GetRigidBody(); }
    glm::vec3 PlayerAt() { return PlayerObject().GetTransform().GetPosition(); }
    // Sets the speed along with the place, so that nothing gathered in an earlier fall or bounce
    // carries over into the next check.
    void PutPlayer(glm::vec2 at, glm::vec2 velocity) {
        PlayerObject().GetTransform().SetPosition({at, 0.0f});
        Body().SetVelocity(velocity);
    }

    // A press where no button is.
    void PressSky() { PressAt({540.0f, 1200.0f}); }
    // A placed platform of that kind, out of the others' way, at `at`.
    game::WibbetJumpPlatform& PlatformAt(const std::string& kind, glm::vec2 at) {
        // Takes over the first platform in play instead of making a new one, so at least one has
        // to be placed.
        engine::GameObject* piece = Game().GetPlatforms().placed.front();
        auto* platform = piece->GetComponent<game::WibbetJumpPlatform>();
        platform->SetType(kind);
        piece->GetTransform().SetPosition({at, 0.0f});
        // Moves the platforms within 2.5 of the chosen height out of the way, so the player can
        // only meet the one under test. For a height of 1 those between -1.5 and 3.5 go to x -2, y
        // -2.
        for (engine::GameObject* other : Game().GetPlatforms().placed) {
            if (other != piece && std::abs(other->GetTransform().GetPosition().y - at.y) < 2.5f) {
                other->GetTransform().SetPosition({-2.0f, at.y - 3.0f, 0.0f});
            }
        }
        return *platform;
    }
    // Height of the lowest platform in play, or 1e9 when there is none.
    float LowestPlaced() {
        float lowest = 1e9f;
        for (engine::GameObject* piece : Game().GetPlatforms().placed) {
            lowest = std::min(lowest, piece->GetTransform().GetPosition().y);
        }
        return lowest;
    }
};

// Before the press the level is already laid out and the player hangs still. The press starts the
// run, turns gravity on and swaps the hint for the controls.
TEST(WibbetJumpGame, WaitsForAPressWithTheWayAheadPlaced) {
    JumpRun run;
    const game::WibbetJumpGameController& game = run.Game();
    EXPECT_FALSE(game.GetIsInGame());
    EXPECT_EQ(game.GetMinigameID(), -1);
    EXPECT_EQ(game.GetPlatforms().placed.size(), 20u);
    EXPECT_TRUE(game.GetPlatforms().pooled.empty());
    EXPECT_EQ(game.GetClouds().placed.size(), 4u);
    EXPECT_EQ(game.GetEnemies().placed.size(), 1u);
    EXPECT_EQ(game.GetPowerUps().placed.size(), 1u);
    // The list runs from the bottom up, and the gap is measured from -2 for the first platform,
    // which therefore lies between -1.5 and -0.6. The 1e-4 in the checks allows for float
    // rounding.
    float previous = -2.0f;
    for (engine::GameObject* piece : game.GetPlatforms().placed) {
        const glm::vec3 at = piece->GetTransform().GetPosition();
        EXPECT_GE(at.y - previous, 0.5f - 1e-4f);
        EXPECT_LE(at.y - previous, 1.4f + 1e-4f);
        EXPECT_LE(std::abs(at.x), 2.0f);
        previous = at.y;
    }
    EXPECT_EQ(run.Command("active textTapToStart"), "true\n");
    EXPECT_EQ(run.Command("active panelGameControls"), "false\n");
    const float start = run.PlayerAt().y;
    // Two seconds would show a clear drop if gravity were already on.
    run.Wait(2.0);
    EXPECT_FLOAT_EQ(run.PlayerAt().y, start) << "no gravity before the run";

    run.PressSky();
    EXPECT_TRUE(game.GetIsInGame());
    EXPECT_EQ(game.GetMinigameName(), "WibbetJump");
    EXPECT_FLOAT_EQ(run.Body().GetGravityScale(), 1.5f);
    EXPECT_EQ(run.Command("active textTapToStart"), "false\n");
    EXPECT_EQ(run.Command("active panelGameControls"), "true\n");
}

struct BounceCase {
    const char* name;
    const char* kind;
    // Negative when the player starts under the platform.
    float startAbove; // the player's height over the platform
    float speed;      // its vertical speed then
    // The upward speed expected from the bounce, or 0 when there should be none.
    float bounceSpeed;
    // False for a platform that is switched off by the bounce.
    bool platformStays;
};

class WibbetJumpBounces : public ::testing::TestWithParam<BounceCase> {};

// Puts the player just above or below one platform and lets it meet it. For the normal row it
// starts at height 1.6, falling at 2, and must leave at about 10.
TEST_P(WibbetJumpBounces, HappenOnlyOnTheWayDown) {
    const BounceCase& c = GetParam();
    JumpRun run;
    run.PressSky();
    game::WibbetJumpPlatform& platform = run.PlatformAt(c.kind, {0.0f, 1.0f});
    run.PutPlayer({0.0f, 1.0f + c.startAbove}, {0.0f, c.speed});
    // Starts below any speed used here, so the first frame replaces it. The highest speed is kept
    // because the frame in which the bounce happens is not fixed.
    float fastest = -100.0f;
    for (int frame = 0; frame < 12; ++frame) {
        run.RunFrames(1);
        fastest = std::max(fastest, run.Body().GetVelocity().y);
    }
    if (c.bounceSpeed > 0.0f) {
        // The speed is read after the frame, when gravity may already have taken some of it, hence
        // the wide tolerance.
        EXPECT_NEAR(fastest, c.bounceSpeed, 0.6f);
    } else {
        // Gravity can only slow a rising player, so a speed above the starting one would mean the
        // platform pushed it.
        EXPECT_LT(fastest, c.speed + 0.01f) << "no push upwards";
    }
    EXPECT_EQ(platform.GetGameObject().IsActiveSelf(), c.platformStays);
}

// The two rising rows start 0.6 below at speed 6 and must pass through without a push. The cloud
// also has to survive that, since only a bounce breaks it.
INSTANTIATE_TEST_SUITE_P(Platforms, WibbetJumpBounces,
                         ::testing::Values(BounceCase{"Normal", "normal", 0.6f, -2.0f, 10.0f, true},
                                           BounceCase{"Bouncy", "bouncy", 0.6f, -2.0f, 20.0f, true},
                                           BounceCase{"CloudBreaks", "cloud", 0.6f, -2.0f, 10.0f, false},
                                           BounceCase{"RisingThrough", "normal", -0.6f, 6.0f, 0.0f, true},
                                           BounceCase{"RisingThroughACloud", "cloud", -0.6f, 6.0f, 0.0f,
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WibbetJumpGame, SteeringPastAnEdgeComesInAtTheOther) {
    JumpRun run;
    run.PressSky();
    const game::WibbetJumpGameController::ViewEdges view = run.Game().GetViewEdges();
    // Just past the edge is enough to be brought in at the other side. The sideways speed is 0, so
    // the change of x comes from the wrap and not from movement.
    run.PutPlayer({view.right + 0.05f, 2.0f}, {0.0f, 0.0f});
    run.RunFrames(2);
    EXPECT_NEAR(run.PlayerAt().x, view.left, 0.3f);
    run.PutPlayer({view.left - 0.05f, 2.0f}, {0.0f, 0.0f});
    run.RunFrames(2);
    EXPECT_NEAR(run.PlayerAt().x, view.right, 0.3f);
}

TEST(WibbetJumpGame, TheArrowsSteerOnlyDuringARunWhileHeld) {
    JumpRun run;
    // Calls the button's handler before the run starts. The press must not be remembered, or the
    // player would drift once the run begins.
    run.Player().OnRightButtonPressed();
    run.PressSky();
    run.PutPlayer({0.0f, 3.0f}, {0.0f, 0.0f});
    run.RunFrames(5);
    EXPECT_NEAR(run.Body().GetVelocity().x, 0.0f, 1e-4f) << "a press before the run steers nothing";
    // The reply holds the button's x, y, width and height. Pressing at x + w / 2 and y + h / 2
    // hits its centre wherever the layout puts it.
    std::istringstream rect(run.Command("rect rightButton"));
    float x = 0, y = 0, w = 0, h = 0;
    rect >> x >> y >> w >> h;
    run.PutPlayer({0.0f, 3.0f}, {0.0f, 0.0f});
    run.Command("press " + std::to_string(x + w / 2) + " " + std::to_string(y + h / 2));
    run.RunFrames(20);
    EXPECT_GT(run.Body().GetVelocity().x, 2.0f);
    run.Command("release");
    // Letting go stops the push and not the player, so the speed should stay near what it was at
    // release.
    const float coasting = run.Body().GetVelocity().x;
    run.RunFrames(10);
    EXPECT_NEAR(run.Body().GetVelocity().x, coasting, 0.5f) << "no more push once let go";
}

TEST(WibbetJumpGame, TheViewFollowsUpButNeverDown) {
    JumpRun run;
    run.PressSky();
    // Raising the player to 5 takes the view up with it. Putting it back at 3 must leave the view
    // at 5, and 3 is still high enough for the run to go on.
    run.PutPlayer({0.0f, 5.0f}, {0.0f, 0.0f});
    run.RunFrames(1);
    EXPECT_NEAR(run.Game().GetCameraHeight(), 5.0f, 0.1f);
    run.PutPlayer({0.0f, 3.0f}, {0.0f, 0.0f});
    run.RunFrames(1);
    EXPECT_NEAR(run.Game().GetCameraHeight(), 5.0f, 0.1f);
    // Platforms that end up too far down are moved up for reuse, so even the lowest must lie more
    // than 1.25 above the bottom edge of the view.
    EXPECT_GT(run.LowestPlaced(), run.Game().GetViewEdges().bottom + 1.25f)
        << "what fell behind was recycled";
}

// The run ends on a fall below the view; it scores the view's height, not the player's.
TEST(WibbetJumpGame, AFallScoresTheViewsHeightAndPutsEverythingBack) {
    JumpRun run({"store set IceCreamCones int 7", "store set CurrentXP int 3"});
    run.PressSky();
    // Brings the view to about 7.8 and then drops the player to 2, below its lower edge. The score
    // is the view's height without its fraction, so 7 and not 2.
    run.PutPlayer({0.0f, 7.8f}, {0.0f, 0.0f});
    run.RunFrames(1);
    run.PutPlayer({0.0f, 2.0f}, {0.0f, -5.0f});
    run.RunFrames(2);
    ASSERT_TRUE(run.IsCompleteScreenShown());
    EXPECT_FALSE(run.Game().GetIsInGame());
    EXPECT_EQ(run.Game().GetScore(), 7);
    EXPECT_EQ(run.Store().GetInt("HighScoreWibbetJump"), 7);
    EXPECT_EQ(run.Command("text miniGameCompleteScreen/scoreText"), "7\n");
    // The cones and the XP keep the values they were given at the start: this fall pays neither.
    EXPECT_EQ(run.Store().GetInt("IceCreamCones"), 7);
    EXPECT_EQ(run.Store().GetInt("CurrentXP"), 3);
    EXPECT_EQ(run.Store().GetInt("HappyMeter"), 50);
    EXPECT_LT(run.PlayerAt().y, 1.0f) << "back at its start";
    EXPECT_LE(run.Game().GetCameraHeight(), run.PlayerAt().y) << "the view is back at the start too";
    EXPECT_FLOAT_EQ(run.Body().GetGravityScale(), 0.0f);
    // The first platform of a fresh layout lies at -0.6 or lower, so this tells a new layout from
    // what was left after the climb.
    EXPECT_LT(run.LowestPlaced(), -0.5f) << "the way up is laid again from the start";
    EXPECT_EQ(run.Command("active panelGameControls"), "false\n");

    run.Wait(1.0);
    run.PressSky();
    // The press must not reach the game while the complete screen is up. Replay then only brings
    // the hint back, and it takes one more press to start.
    EXPECT_FALSE(run.Game().GetIsInGame()) << "no run under the complete screen";
    EXPECT_EQ(run.Command("click replayButton"), "ok\n");
    EXPECT_EQ(run.Command("active textTapToStart"), "true\n");
    run.PressSky();
    EXPECT_TRUE(run.Game().GetIsInGame());
}

struct BestCase {
    // A whole store command run during setup, not just the number.
    const char* stored;
    int expected;
};

class WibbetJumpBest : public ::testing::TestWithParam<BestCase> {};

// Climbs to 4.5 for a score of 4, then falls from below the view, and looks at what is kept as the
// best.
TEST_P(WibbetJumpBest, IsWrittenOnlyWhenBeaten) {
    const BestCase& c = GetParam();
    JumpRun run({c.stored});
    run.PressSky();
    run.PutPlayer({0.0f, 4.5f}, {0.0f, 0.0f});
    run.RunFrames(1);
    run.PutPlayer({0.0f, -2.0f}, {0.0f, -5.0f});
    ASSERT_TRUE(run.PlayUntilComplete(1.0));
    EXPECT_EQ(run.Game().GetScore(), 4);
    EXPECT_EQ(run.Store().GetInt("HighScoreWibbetJump"), c.expected);
}

// The stored bests lie just under, level with and well over the score of 4. Only the 9 has to
// outlast the run.
INSTANTIATE_TEST_SUITE_P(StoredBests, WibbetJumpBest,
                         ::testing::Values(BestCase{"", 4},
                                           BestCase{"store set HighScoreWibbetJump int 3", 4},
                                           BestCase{"store set HighScoreWibbetJump int 4", 4},
                                           BestCase{"store set HighScoreWibbetJump int 9", 9}));

// The enemy and the power-up are put onto the player; the physics step's trigger does the rest.
TEST(WibbetJumpGame, AShieldThrowsTheEnemyOutUntilItRunsOut) {
    JumpRun run;
    run.PressSky();
    engine::GameObject& enemy = *run.Game().GetEnemies().placed.front();
    engine::GameObject& powerUp = *run.Game().GetPowerUps().placed.front();
    // The kind is set by hand because the one laid by the game may be another.
    powerUp.GetComponent<game::WibbetJumpPowerUp>()->SetType("shield");
    run.PutPlayer({0.0f, 3.0f}, {0.0f, 0.0f});
    powerUp.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    // Frames have to run after the placing, since the pick-up comes from the physics step and not
    // from setting the position.
    run.RunFrames(2);
    EXPECT_TRUE(run.Player().IsShielding());
    EXPECT_EQ(run.Command("active shieldSprite"), "true\n");
    EXPECT_NE(run.Command("log").find("log: Shield\n"), std::string::npos);

    // Holds the enemy still, so it does not wander off the player before the step that should
    // bring them together.
    enemy.GetComponent<game::WibbetJumpEnemy>()->SetCanMove(false);
    run.PutPlayer({0.0f, 3.0f}, {0.0f, 0.0f});
    enemy.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    run.RunFrames(2);
    EXPECT_TRUE(run.Game().GetIsInGame());
    // A shielded hit sends the enemy far below the level, to -100, and the run goes on.
    EXPECT_FLOAT_EQ(enemy.GetTransform().GetPosition().y, -100.0f);

    // Waits past the shield's end. Each second the player is put back at height 3 with no speed,
    // or it could fall out of the view and end the run before the shield is gone.
    for (int second = 0; second < 21; ++second) {
        run.PutPlayer({0.0f, 3.0f}, {0.0f, 0.0f}); // kept in the air meanwhile
        run.Wait(1.0);
    }
    EXPECT_FALSE(run.Player().IsShielding());
    // The list is read again because the enemy now in play need not be the one that was thrown
    // out.
    engine::GameObject& next = *run.Game().GetEnemies().placed.front();
    next.GetComponent<game::WibbetJumpEnemy>()->SetCanMove(false);
    run.PutPlayer({0.0f, 3.0f}, {0.0f, 0.0f});
    next.GetTransform().SetPosition(run.PlayerAt());
    run.RunFrames(2);
    EXPECT_FALSE(run.Game().GetIsInGame()) << "with the shield gone the enemy ends the run";
    EXPECT_TRUE(run.IsCompleteScreenShown());
}

// Checks the pick-up, the climb and then the length of the flight, with the player held in place
// for most of it.
TEST(WibbetJumpGame, AJetpackLiftsForTenSeconds) {
    JumpRun run;
    run.PressSky();
    engine::GameObject& powerUp = *run.Game().GetPowerUps().placed.front();
    powerUp.GetComponent<game::WibbetJumpPowerUp>()->SetType("jetpack");
    run.PutPlayer({0.0f, 3.0f}, {0.0f, 0.0f});
    powerUp.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    run.RunFrames(2);
    EXPECT_TRUE(run.Player().IsJetpacking());
    EXPECT_NE(run.Command("log").find("log: Jetpack\n"), std::string::npos);
    EXPECT_GT(std::abs(powerUp.GetTransform().GetPosition().y - 3.0f), 5.0f) << "taken out of play";
    // Starts the climb check from rest, so an upward speed after 0.3 seconds can only come from
    // the jetpack's own push.
    run.PutPlayer({0.0f, 3.0f}, {0.0f, 0.0f});
    run.Wait(0.3);
    EXPECT_GT(run.Body().GetVelocity().y, 0.5f) << "it climbs with nothing under it";
    // Together with the 0.3 seconds above, 95 waits of 0.1 come to about 9.8 seconds, just short
    // of the ten. The 0.3 after the loop goes past it to about 10.1.
    for (int tenth = 0; tenth < 95; ++tenth) {
        run.PutPlayer({0.0f, 3.0f}, {0.0f, 0.0f}); // kept in the view meanwhile
        run.Wait(0.1);
    }
    EXPECT_TRUE(run.Player().IsJetpacking());
    EXPECT_EQ(run.Command("active jetpackSprite"), "true\n");
    run.Wait(0.3);
    EXPECT_FALSE(run.Player().IsJetpacking());
    EXPECT_EQ(run.Command("active jetpackSprite"), "false\n");
}

// A seeded run steered one way to its fall (left alone, it can bounce on one platform for ever)
// pays nothing but its height.
TEST(WibbetJumpGame, ASeededRunPlaysToTheCompleteScreen) {
    // Starts with 2 cones so that the check at the end can show that none were added.
    JumpRun run({"store set IceCreamCones int 2"});
    run.PressSky();
    run.Command("press 190 170"); // the left button, held
    // A run that picks up power-ups can climb for minutes; an hour of game time is far beyond any.
    ASSERT_TRUE(run.PlayUntilComplete(3600.0));
    run.Command("release");
    // No best was set beforehand, so the one stored must be this run's own score.
    EXPECT_EQ(run.Store().GetInt("HighScoreWibbetJump"), run.Game().GetScore());
    EXPECT_EQ(run.Store().GetInt("IceCreamCones"), 2);
    EXPECT_EQ(run.Store().GetInt("HappyMeter"), 50);
    EXPECT_EQ(run.Game().GetCones(), 0);
}

// The whole way through the real program: the play room's list, a run steered one way to its
// fall, the complete screen with the height kept as the best, and home.
TEST(WibbetJumpGame, TheDriverPlaysItFromThePlayRoomToTheCompleteScreen) {
    // The player is set up in a temporary directory before the session starts on it, so the test
    // works on its own data.
    testing_support::TempDir dir;
    testing_support::SetUpPlayer(dir);
    testing_support::DriverSession driver(dir, "");
    driver.Run("wait 3");
    // The session's answers come without the line break that the harness's Command leaves at the
    // end, so these compare with "ok" and not "ok\n".
    EXPECT_EQ(driver.Run("click playMinigameButton"), "ok");
    EXPECT_EQ(driver.Run("click WibbetJump"), "ok");
    // The scene is asked for only after two frames, so that the change of scene has time to
    // happen.
    driver.Run("frames 2");
    EXPECT_EQ(driver.Run("scene"), JumpScene);
    // The tap starts the run. The press after it is held, steering left until the release.
    driver.Run("tap 540 1200");
    driver.Run("press 190 170");
    // A run that picks up power-ups can climb for minutes; an hour of game time is far beyond any.
    bool fell = false;
    // Looks for the complete screen every 5 seconds, up to 720 times, and stops as soon as it
    // shows. The result is kept so that a run that never fell fails the check after the loop.
    for (int second = 0; second < 3600 && !fell; second += 5) {
        driver.Run("wait 5");
        fell = driver.Run("active miniGameCompleteScreen") == "true";
    }
    ASSERT_TRUE(fell);
    driver.Run("release");
    // Compares the two answers as text: the height on screen has to be the one kept as the best.
    EXPECT_EQ(driver.Run("store get HighScoreWibbetJump"), driver.Run("text currentScoreText"));
    // Leaving by the exit button must lead back to the main scene, which is given a second to load
    // before it is checked.
    EXPECT_EQ(driver.Run("click exitButton"), "ok");
    driver.Run("wait 1");
    EXPECT_EQ(driver.Run("scene"), "scn_master");
    driver.Run("quit");
    EXPECT_EQ(driver.Finish(), 0);
}

} // namespace
