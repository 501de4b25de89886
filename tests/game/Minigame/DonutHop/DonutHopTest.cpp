/*
 * Runs the donut hop scene headless and checks how donuts spin, how the player lands, rides and
 * jumps, and that the game costs and pays nothing. The run class sets the store and settings,
 * opens the scene, and offers helpers that look the player up and step frames. Tests first let the
 * player fall onto a donut, then measure its distance to that donut or press to jump. The last
 * test takes another path: it scripts the whole program from the play room and compares the
 * printed answers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "game/Minigame/DonutHop/DonutHopGameController.h"
#include "game/Minigame/DonutHop/DonutHopPlanet.h"
#include "game/Minigame/DonutHop/DonutHopPlayer.h"
#include "support/DriverRun.h"
#include "support/MinigameHarness.h"

namespace {

using testing_support::MinigameHarness;

constexpr const char* DonutHop = "scn_minigame_donut-hop";

class DonutHopRun : public MinigameHarness {
public:
    // The base class is built with the store command and the options before the body opens the
    // scene, so the scene starts with both in place.
    explicit DonutHopRun(std::uint64_t seed = 1)
        : MinigameHarness({"store set SleepMeter int 80"}, SeededOptions(seed)) {
        OpenGame(DonutHop);
    }

    // Static because it is called while the base class is still to be built, when no member
    // function may be used on the object.
    static Options SeededOptions(std::uint64_t seed) {
        Options options;
        options.seed = seed;
        options.settings = {"dev_mode=1"};
        return options;
    }

    // Looks the player up afresh on each call and dereferences the result unchecked, so the scene
    // must be open.
    game::DonutHopPlayer& Player() {
        return *App().GetSceneManager().FindByName("DonutHopPlayer")->GetComponent<game::DonutHopPlayer>();
    }
    glm::vec3 PlayerPosition() { return Player().GetTransform().GetPosition(); }
    // Measured to the centre of whichever donut is nearest now, so it stays constant while the
    // player rides a rim.
    float DistanceToItsDonut() {
        return glm::distance(PlayerPosition(), Player().NearestPlanet()->GetTransform().GetPosition());
    }
    // Frames until the player stands on a donut again; whether it did within `seconds`.
    bool FallUntilLanded(double seconds) {
        // Time is turned into a frame count: at 60 frames a second, 5 seconds are 300 frames. The
        // check comes before the step, so a player already standing costs no frame.
        for (long frame = 0; frame < std::lround(seconds / FrameSeconds()); ++frame) {
            if (!Player().IsAirborne()) {
                return true;
            }
            RunFrames(1);
        }
        // Catches a landing in the very last frame, which the loop's own check would miss.
        return !Player().IsAirborne();
    }
    // Down and up go into separate frames, so a press takes two frames of game time.
    void Press() {
        Driver().RunFrame([](engine::Input& input) { input.FeedPointerDown({540.0f, 300.0f}); });
        Driver().RunFrame([](engine::Input& input) { input.FeedPointerUp({540.0f, 300.0f}); });
    }
};

TEST(DonutHop, EachDonutSpinsAtAWholeSpeedDrawnOnceEitherWay) {
    int clockwise = 0;
    int anticlockwise = 0;
    // Six seeds with four donuts give 24 draws, counted together because a single run could well
    // spin all its donuts the same way.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        DonutHopRun run(seed);
        for (int i = 0; i < 4; ++i) {
            auto* planet = run.App()
                               .GetSceneManager()
                               .FindByName("DonutHopPlanet" + std::to_string(i))
                               ->GetComponent<game::DonutHopPlanet>();
            const float speed = planet->GetRotationSpeed();
            EXPECT_EQ(speed, std::floor(speed));
            // Both ranges are half open at the top: with whole speeds that allows 20 to 39 and -40
            // to -21, so 20 passes while -20 fails.
            EXPECT_TRUE((speed >= 20.0f && speed < 40.0f) || (speed >= -40.0f && speed < -20.0f)) << speed;
            (speed > 0.0f ? clockwise : anticlockwise) += 1;
            EXPECT_EQ(planet->gravitationalForce, 15.0f);
        }
    }
    EXPECT_GT(clockwise, 0);
    EXPECT_GT(anticlockwise, 0);
}

TEST(DonutHop, ThePlayerFallsOntoTheNearestDonutAndRidesAlong) {
    DonutHopRun run;
    EXPECT_TRUE(run.Player().IsAirborne()) << "it starts in the air";
    ASSERT_TRUE(run.FallUntilLanded(5.0));
    run.RunFrames(2);
    const float standingAt = run.DistanceToItsDonut();
    const glm::vec3 landedAt = run.PlayerPosition();
    run.Wait(2.0);
    EXPECT_FALSE(run.Player().IsAirborne());
    // The two checks belong together: a player left hanging in place would keep its distance too,
    // and only the change of position shows that it was carried round.
    EXPECT_NEAR(run.DistanceToItsDonut(), standingAt, 0.05f) << "it stays on the rim";
    EXPECT_GT(glm::distance(run.PlayerPosition(), landedAt), 0.5f) << "the spinning donut carries it";
}

TEST(DonutHop, APressJumpsItOffAlongItsUpAndItLandsAgain) {
    DonutHopRun run;
    ASSERT_TRUE(run.FallUntilLanded(5.0));
    run.RunFrames(2);
    const float standingAt = run.DistanceToItsDonut();
    run.Press();
    run.RunFrames(3);
    EXPECT_TRUE(run.Player().IsAirborne());
    EXPECT_GT(run.DistanceToItsDonut(), standingAt + 0.1f);
    EXPECT_TRUE(run.FallUntilLanded(10.0)) << "the pull brings it down";

    run.RunFrames(2);
    // The open quit screen below proves that the click reached the button, so standing still is
    // not just the result of a missed click.
    run.Command("click closeButton");
    EXPECT_FALSE(run.Player().IsAirborne()) << "a press on a button is no hop";
    EXPECT_EQ(run.Command("active quitScreen"), "true\n");
}

// A prototype: no run starts, so nothing drains faster and nothing is scored or paid.
TEST(DonutHop, GrantsNothingAndDrainsAtTheHomeRate) {
    DonutHopRun run;
    auto* controller = run.GetController<game::DonutHopGameController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetMinigameName(), "");
    EXPECT_EQ(run.Command("active scoreHolder"), "false\n");
    EXPECT_EQ(run.Command("active candyHolder"), "false\n");
    run.Wait(20);
    // The 80 set by the run's constructor must still be there after 20 seconds.
    EXPECT_EQ(run.Store().GetInt("SleepMeter"), 80);
    EXPECT_FALSE(run.IsCompleteScreenShown());
}

// The whole way through the real program: from the play room's list into the game and home again.
TEST(DonutHop, TheDriverReachesItFromThePlayRoomInADeveloperBuildOnly) {
    testing_support::TempDir dir;
    testing_support::SetUpPlayer(dir);
    // Only the click, active, scene and screen commands print an answer; wait, frames and quit add
    // nothing to the expected output.
    const std::string play =
        "wait 3\nclick playMinigameButton\nactive DonutHop\nclick DonutHop\nframes 2\nscene\n"
        "wait 3\nclick closeButton\nclick quitScreenYes\nwait 1\nscene\nscreen\nquit\n";
    const testing_support::DriverRun developer = testing_support::RunScript(dir, play, "--set dev_mode=1");
    EXPECT_EQ(developer.exitCode, 0);
    EXPECT_EQ(developer.out, "ok\ntrue\nok\nscn_minigame_donut-hop\nok\nok\n"
                             "scn_master\nHappyScreen\n");
    // Same directory and same first steps, but without the dev_mode setting.
    const testing_support::DriverRun player =
        testing_support::RunScript(dir, "wait 3\nclick playMinigameButton\nactive DonutHop\nquit\n", "");
    EXPECT_EQ(player.out, "ok\nfalse\n") << "the list has no entry for it";
}

} // namespace
