/*
 * Plays the trampoline game from its first bounce to the fall that ends it, and checks that ending
 * or leaving puts things back. The fixture places the game and opens it but does not press start,
 * so tests can look at the resting layout first. Positions are local to the game's root: the pet
 * waits 0.8 above the trampoline at zero, and stands at zero once the game is left.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "game/ARPomble/ARPombleTrampolineController.h"
#include "game/Characters/PombleWibbet.h"
#include "support/ARModeHarness.h"

namespace {

using testing_support::ARModeHarness;

// The trampoline game set up on the floor the view found.
class TrampolineGame : public ::testing::Test, public ARModeHarness {
public:
    TrampolineGame() {
        Controller().generatePlanes->SetActive(true);
        Command("look 0 -40");
        Wait(1.5);
        Command("click placeButton");
        Command("click trampolineButton");
    }

    game::ARPombleTrampolineController& Trampoline() {
        return *App().GetSceneManager().FindComponent<game::ARPombleTrampolineController>();
    }
    engine::Transform& Pet() {
        return App().GetSceneManager().FindComponent<game::PombleWibbet>()->GetTransform();
    }
};

TEST_F(TrampolineGame, TheFirstBounceIsOnTheTrampolineUnderThePetsStart) {
    EXPECT_EQ(Pet().GetLocalPosition(), glm::vec3(0.0f, 0.8f, 0.0f));
    EXPECT_EQ(Trampoline().trampoline->GetTransform().GetLocalPosition(), glm::vec3(0.0f));
    Command("click trampolinePanel/startButton");
    Wait(0.5);
    EXPECT_TRUE(Log().Contains("hit trampoline normal :"));
    EXPECT_EQ(Trampoline().score, 1);
    EXPECT_EQ(Command("text scoreText"), "1\n");
    EXPECT_TRUE(Trampoline().canMoveTrampoline);
    EXPECT_GT(Pet().GetLocalPosition().y, 0.8f) << "bounced up";
}

TEST_F(TrampolineGame, ThePetReachingTheGroundEndsTheGameAndPutsItBack) {
    Command("click trampolinePanel/startButton");
    // Long enough for the first bounce, after which the trampoline may be moved; only then does
    // turning the view carry it away.
    Wait(0.5);
    // The trampoline goes where the view points, far from the pet.
    Command("look 60 0");
    Wait(5.0);
    EXPECT_TRUE(Log().Contains("hit ground"));
    EXPECT_FALSE(Trampoline().inGame);
    EXPECT_TRUE(Active("trampolinePanel/startButton"));
    EXPECT_EQ(Pet().GetLocalPosition(), glm::vec3(0.0f, 0.8f, 0.0f));
    EXPECT_EQ(Trampoline().trampoline->GetTransform().GetLocalPosition(), glm::vec3(0.0f));
    // The text is read after the game has ended, so this shows that resetting the positions does
    // not also clear the score.
    const std::string score = Command("text scoreText");
    EXPECT_NE(score, "0\n") << "the last score stays";
}

TEST_F(TrampolineGame, LeavingRemovesTheTrampolineAndPutsThePetBackOnTheFloor) {
    Command("click trampolinePanel/startButton");
    Wait(0.3);
    // Kept from before leaving, so that the handle can show the object itself is gone.
    const engine::Handle<engine::GameObject> trampoline = Trampoline().trampoline;
    Command("click trampolinePanel/backButton");
    EXPECT_FALSE(trampoline);
    EXPECT_FALSE(Trampoline().inGame);
    EXPECT_EQ(Pet().GetLocalPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(Active("gamePanel"));
    // A pet still in motion would have left the floor position within these two seconds.
    Wait(2.0);
    EXPECT_EQ(Pet().GetLocalPosition(), glm::vec3(0.0f)) << "the pet no longer falls";
}

} // namespace
