/*
 * Plays the snack-feeding game through typed commands, as a finger on the screen would, and checks
 * where the cookie ends up and what the pet does. The fixture's constructor places the game, opens
 * feeding and closes the help, so each test begins with the cookie waiting in its holder. A test
 * then presses, moves and releases at points projected from the cookie's world position, and lets
 * time run with Wait. Tests that expect the cookie back store its local position in restingAt
 * first, because CookieInTheHolder compares against that record.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/ARPomble/ARPombleFood.h"
#include "game/ARPomble/ARPombleFoodController.h"
#include "game/Characters/PombleWibbet.h"
#include "support/ARModeHarness.h"

namespace {

using testing_support::ARModeHarness;

// The feeding game on the floor the view found, its help closed. The pet stands about 1.2
// ahead and 0.9 below the lens; a snack flicked 200 screen units upward reaches its mouth.
class FeedingGame : public ::testing::Test, public ARModeHarness {
public:
    FeedingGame() {
        Controller().generatePlanes->SetActive(true);
        Command("look 0 -40");
        Wait(1.5);
        Command("click placeButton");
        Command("click feedButton");
        Command("click helpCloseButton");
    }

    game::ARPombleFood& Cookie() {
        return *App().GetSceneManager().FindByName("food_cookie")->GetComponent<game::ARPombleFood>();
    }
    glm::vec2 CookieOnScreen() {
        const glm::vec3 at =
            engine::Camera::Main()->WorldToScreenPoint(Cookie().GetTransform().GetPosition());
        return {at.x, at.y};
    }
    // Presses the cookie, moves the pointer up by `rise` in two steps, and lets go.
    void Flick(float rise) {
        // Read once, so both moves are measured from the press even if the cookie follows the
        // pointer. A rise of 200 goes to +100 and then +200; a rise of 0 keeps all points equal,
        // which the game treats as no throw.
        const glm::vec2 from = CookieOnScreen();
        Command(Point("press", from));
        Command(Point("move", from + glm::vec2(0.0f, rise / 2.0f)));
        Command(Point("move", from + glm::vec2(0.0f, rise)));
        Command("release");
    }
    game::PombleState PetState() {
        return App().GetSceneManager().FindComponent<game::PombleWibbet>()->state;
    }
    // Three conditions together: off the world, parented to foodHolder, and exactly at restingAt.
    // The comparison has no tolerance, so the return has to restore the position and not just come
    // near it.
    bool CookieInTheHolder() {
        const engine::Transform* parent = Cookie().GetTransform().GetParent();
        return !Cookie().GetIsInWorld() && parent != nullptr &&
               parent->GetGameObject().GetName() == "foodHolder" &&
               Cookie().GetTransform().GetLocalPosition() == restingAt;
    }

    glm::vec3 restingAt{0.0f};

private:
    static std::string Point(const std::string& command, glm::vec2 at) {
        return command + " " + std::to_string(at.x) + " " + std::to_string(at.y);
    }
};

TEST_F(FeedingGame, AStillReleasePutsTheSnackBackWithoutAThrow) {
    restingAt = Cookie().GetTransform().GetLocalPosition();
    Flick(0.0f);
    EXPECT_TRUE(Log().Contains("dont throw - reset"));
    EXPECT_TRUE(CookieInTheHolder());
}

TEST_F(FeedingGame, AMissedSnackComesBackAfterThreeSeconds) {
    restingAt = Cookie().GetTransform().GetLocalPosition();
    Flick(700.0f);
    EXPECT_TRUE(Cookie().GetIsInWorld());
    // Out at 2.8 s and back at 3.1 s: the two waits bracket the three-second return.
    Wait(2.8);
    EXPECT_TRUE(Cookie().GetIsInWorld());
    EXPECT_NE(PetState(), game::PombleState::EatingAR);
    Wait(0.3);
    EXPECT_TRUE(CookieInTheHolder());
}

TEST_F(FeedingGame, ASnackThatReachesTheMouthIsEatenAndComesBackASecondLater) {
    restingAt = Cookie().GetTransform().GetLocalPosition();
    Flick(200.0f);
    Wait(0.6);
    EXPECT_TRUE(Log().Contains("eat food"));
    EXPECT_EQ(PetState(), game::PombleState::EatingAR);
    EXPECT_TRUE(Cookie().GetIsInWorld()) << "out of the way until it comes back";
    // The snack was eaten at some point within the first 0.6 s, so one more second covers the
    // return. The total of 1.6 s is still short of the three seconds a miss takes.
    Wait(1.0);
    EXPECT_TRUE(CookieInTheHolder());
}

TEST_F(FeedingGame, ASnackHeldUpToThePetFeedsItByHand) {
    restingAt = Cookie().GetTransform().GetLocalPosition();
    // The pet walks up to the lens.
    engine::Transform& view = engine::Camera::Main()->GetTransform();
    Controller().GetTransform().SetPosition(view.GetPosition() + view.Forward() * 0.3f);
    const glm::vec2 from = CookieOnScreen();
    Command("press " + std::to_string(from.x) + " " + std::to_string(from.y));
    Command("move 540 960");
    // Checked while the press is still held: feeding by hand happens during the drag, and the
    // cookie is already back before the release.
    EXPECT_EQ(PetState(), game::PombleState::EatingAR);
    EXPECT_TRUE(CookieInTheHolder());
    Command("release");
    // Also rules out the "dont throw - reset" message, which contains the same word.
    EXPECT_FALSE(Log().Contains("throw"));
}

TEST_F(FeedingGame, TheHelpShowsTheFirstTimeOnly) {
    // The constructor has already opened feeding once, so the flag is stored before this test
    // begins.
    EXPECT_EQ(Command("store get hasShownFoodHelp"), "\"true\"\n");
    Command("click foodPanel/backButton");
    EXPECT_TRUE(Active("gamePanel"));
    EXPECT_FALSE(Active("foodHolder"));
    Command("click feedButton");
    EXPECT_FALSE(Active("foodPanel/helpPopUp"));
    Command("click foodPanel/helpButton");
    EXPECT_TRUE(Active("foodPanel/helpPopUp"));
}

} // namespace
