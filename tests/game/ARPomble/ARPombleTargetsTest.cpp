/*
 * Plays the target-throwing game and checks its locks, its counters and the reuse of its targets.
 * The fixture starts the game, so a first target is already up when a test begins, and tests reach
 * it through the controller's spawnedTargets list. Some throw by tapping a target's projected
 * position, while others call the controller directly to skip the flight. The last test checks the
 * back-and-forth function alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/ARPomble/ARPombleTarget.h"
#include "game/ARPomble/ARPombleTargetsController.h"
#include "support/ARModeHarness.h"

namespace {

using testing_support::ARModeHarness;

// The targets game started on the floor the view found, its help closed.
class TargetsGame : public ::testing::Test, public ARModeHarness {
public:
    TargetsGame() {
        Controller().generatePlanes->SetActive(true);
        Command("look 0 -40");
        Wait(1.5);
        Command("click placeButton");
        Command("click targetsButton");
        Command("click helpCloseButton");
        Command("click targetsPanel/startButton");
    }

    game::ARPombleTargetsController& Targets() {
        return *App().GetSceneManager().FindComponent<game::ARPombleTargetsController>();
    }
    // The first target up, moved to stand still right in the pet's line of fire.
    game::ARPombleTarget& TargetInFront() {
        // Needs at least one target up, as there is right after the start. Clearing the patrol
        // type keeps the target from moving away between the projection of its position and the
        // tap.
        game::ARPombleTarget& target = *Targets().spawnedTargets.front().Get();
        target.patrolType.clear();
        target.GetTransform().SetLocalPosition({0.0f, 3.0f, 6.0f});
        return target;
    }
    void TapOn(const game::ARPombleTarget& target) {
        const glm::vec3 at = engine::Camera::Main()->WorldToScreenPoint(target.GetTransform().GetPosition());
        Command("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
    }
};

TEST_F(TargetsGame, AThrowHitsTheTargetAndOnlyThenCanThePetThrowAgain) {
    game::ARPombleTarget& target = TargetInFront();
    RunFrames(1);
    TapOn(target);
    EXPECT_FALSE(Targets().canShoot);
    TapOn(target);
    // The line is logged once for an accepted throw, so a count of 1 after two taps shows that the
    // second was ignored.
    EXPECT_EQ(Log().Count("I'm looking at"), 1u) << "no second throw while one is on its way";
    Wait(1.5);
    EXPECT_EQ(Targets().targetsHit, 1);
    EXPECT_EQ(Command("text targetsRemainingText"), "1/10\n");
    EXPECT_TRUE(Targets().canShoot);
}

TEST_F(TargetsGame, AThrowThatMeetsNothingEndsAfterFourSeconds) {
    game::ARPombleTarget& target = TargetInFront();
    RunFrames(1);
    TapOn(target);
    target.GetTransform().SetLocalPosition({0.0f, 300.0f, 0.0f}); // out of the way at once
    // Still locked at 4.2 s and free at 4.4 s, which brackets the end of the throw at about 4.3 s
    // after the tap.
    Wait(0.3 + 3.9);
    EXPECT_FALSE(Targets().canShoot);
    Wait(0.2);
    EXPECT_TRUE(Targets().canShoot);
    EXPECT_EQ(Targets().targetsHit, 0);
}

TEST_F(TargetsGame, TenHitsStopTheGameWithTheTimeShownAndEveryTargetPooled) {
    Wait(2.0);
    for (int hit = 0; hit < 10; ++hit) {
        // No frame runs between the hits, so each of the first nine has to leave a target in the
        // list for the next front() to take.
        Targets().HitTarget(*Targets().spawnedTargets.front().Get());
    }
    EXPECT_FALSE(Targets().inGame);
    EXPECT_TRUE(Targets().spawnedTargets.empty());
    EXPECT_EQ(Targets().pooledTargets.size(), 5u);
    EXPECT_TRUE(Active("targetsPanel/startButton"));
    EXPECT_FALSE(Active("targetsRemainingText"));
    const std::string finished = Command("text timeText");
    Wait(3.0);
    EXPECT_EQ(Command("text timeText"), finished) << "the finishing time stays";
}

TEST_F(TargetsGame, NoMoreThanFiveTargetsComeUpAndARestartReusesThem) {
    Wait(22.0);
    EXPECT_EQ(Targets().spawnedTargets.size(), 5u);
    EXPECT_TRUE(Targets().pooledTargets.empty());
    // With five up the spawn timer must not be left past its cooldown.
    EXPECT_LT(Targets().spawnTimer, Targets().spawnCooldown);
    // A copy, since the controller's own list is read again after the restart.
    std::vector<engine::Handle<game::ARPombleTarget>> first = Targets().spawnedTargets;
    Targets().StopGame();
    Command("click targetsPanel/startButton");
    Wait(22.0);
    std::vector<engine::Handle<game::ARPombleTarget>> again = Targets().spawnedTargets;
    // The pool may hand targets out in another order, so both lists are sorted by id before they
    // are compared. Equal lists mean the same five objects came back and none was created anew.
    const auto byId = [](const auto& a, const auto& b) { return a.GetId().index < b.GetId().index; };
    std::sort(first.begin(), first.end(), byId);
    std::sort(again.begin(), again.end(), byId);
    EXPECT_EQ(first, again);
}

TEST_F(TargetsGame, ACircularTargetStartsItsRadiusAboveWhereItCameUp) {
    game::ARPombleTarget& target = *Targets().spawnedTargets.front().Get();
    // Place and angle are set before the patrol type, so the circle belongs to this spot. At angle
    // 0 the whole radius points upward: y becomes 6 + radius and z stays 5. The looser tolerance
    // on y leaves room for the turn made in the one frame.
    target.GetTransform().SetLocalPosition({1.0f, 6.0f, 5.0f});
    target.angle = 0.0f;
    target.SetPatrolType("circular");
    RunFrames(1);
    const glm::vec3 at = target.GetTransform().GetLocalPosition();
    EXPECT_NEAR(at.y, 6.0f + target.radius, 0.01f);
    EXPECT_NEAR(at.z, 5.0f, 1e-5f);
}

TEST(ARPombleTargetPingPong, GoesUpAndBack) {
    // With a length of 8 the full cycle is 16: 10 is 2 past the top and gives 6, and 19 is 3 into
    // the second cycle and gives 3.
    for (const auto& [t, expected] :
         std::vector<std::pair<float, float>>{{0, 0}, {3, 3}, {8, 8}, {10, 6}, {16, 0}, {19, 3}}) {
        EXPECT_FLOAT_EQ(game::ARPombleTarget::PingPong(t, 8.0f), expected) << t;
    }
}

} // namespace
