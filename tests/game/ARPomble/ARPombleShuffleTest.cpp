/*
 * Runs the box-shuffling game from the start button to the result, with fixed random seeds so that
 * a failing order of swaps can be repeated. Each test builds its own ShuffleGame, whose
 * constructor places the game and closes the help, and then follows the timed sequence by waiting
 * the sum of its steps. The outcome is read from the controller's fields, the pet's state and the
 * status text. The last test checks the boxes' arc function on its own, without a game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/ARPomble/ARPombleBox.h"
#include "game/ARPomble/ARPombleShuffleController.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Misc/AppManager.h"
#include "support/ARModeHarness.h"

namespace {

using testing_support::ARModeHarness;

// Closing the lids, hiding the pet, ten frames of moves, a second, then seven swaps a second
// apart.
constexpr double SecondsToThePickPrompt = 0.4 + 0.6 + 10.0 / 60.0 + 1.0 + 7.0 + 0.2;

// A plain object and not a gtest fixture, so a test can choose the seed and build a fresh game for
// each pass of a loop.
class ShuffleGame : public ARModeHarness {
public:
    explicit ShuffleGame(std::uint64_t seed = 1)
        : ARModeHarness(WithSeed(seed)) {
        // The floor found and the root on it, as a player finds it.
        Controller().generatePlanes->SetActive(true);
        Command("look 0 -40");
        Wait(1.5);
        Command("click placeButton");
        Command("click shuffleButton");
        Wait(1.1);
        Command("click helpCloseButton");
    }

    game::ARPombleShuffleController& Shuffle() {
        return *App().GetSceneManager().FindComponent<game::ARPombleShuffleController>();
    }
    // Takes 1, 2 or 3, mapped to array indices 0 to 2. A number names the box object and not its
    // place on the floor, so Box(2) is still the pet's box after the swaps.
    game::ARPombleBox& Box(int number) {
        return *std::array{Shuffle().box1.Get(), Shuffle().box2.Get(),
                           Shuffle().box3.Get()}[static_cast<std::size_t>(number - 1)];
    }
    void TapBox(int number) {
        const engine::Transform& box = Box(number).GetTransform();
        // Aims above the box's pivot along its own up axis, scaled with the box so that the point
        // stays on it when the root is resized. A world scale of 0.05 gives an offset of 0.005.
        const glm::vec3 middle = box.GetPosition() + box.Up() * (0.1f * box.GetLossyScale().y);
        const glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(middle);
        Command("tap " + std::to_string(screen.x) + " " + std::to_string(screen.y));
    }
    std::string Status() { return Command("text shufflePanel/statusText"); }
    game::PombleState PetState() {
        return App().GetSceneManager().FindComponent<game::PombleWibbet>()->state;
    }

private:
    // Static because it runs in the initialiser list, before the harness base has been
    // constructed.
    static Options WithSeed(std::uint64_t seed) {
        Options options;
        options.seed = seed;
        return options;
    }
};

class ShuffleSeeds : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ShuffleSeeds, TheFirstSwapAfterTheSceneLoadsMovesThePetsBox) {
    ShuffleGame game(GetParam());
    game.Command("click shufflePanel/startButton");
    // About 3.07 s, which is 0.9 s into the first swap. The middle box rests at local zero, so
    // finding it elsewhere shows that it took part, and the second swap has not yet had a chance
    // to bring it back.
    game.Wait(0.4 + 0.6 + 10.0 / 60.0 + 1.0 + 0.9);
    EXPECT_NE(game.Box(2).GetTransform().GetLocalPosition(), glm::vec3(0.0f));
}

TEST_P(ShuffleSeeds, PickingTheMiddleBoxAlwaysWinsAndAnotherLoses) {
    for (const int picked : {2, 1, 3}) {
        ShuffleGame game(GetParam());
        game.Command("click shufflePanel/startButton");
        game.Wait(SecondsToThePickPrompt);
        ASSERT_TRUE(game.Shuffle().canPick);
        game.TapBox(picked);
        game.Wait(1.1);
        const bool won = picked == 2;
        EXPECT_EQ(game.PetState(), won ? game::PombleState::WaveAR : game::PombleState::WrongAR) << picked;
        const std::string status = game.Status();
        const game::ARPombleShuffleController& shuffle = game.Shuffle();
        const std::vector<std::string> expected =
            won ? std::vector<std::string>(shuffle.correctStrings.begin(), shuffle.correctStrings.end())
                : std::vector<std::string>(shuffle.incorrectStrings.begin(), shuffle.incorrectStrings.end());
        // Each outcome has several possible phrases, so any one from the right list will do. The
        // text command ends its answer with a newline, which substr cuts off before the search.
        EXPECT_NE(std::find(expected.begin(), expected.end(), status.substr(0, status.size() - 1)),
                  expected.end())
            << picked << ": " << status;
        game.Wait(2.1);
        EXPECT_FALSE(game.Shuffle().inGame);
        EXPECT_TRUE(game.Active("shufflePanel/startButton")) << "the end shows the start button again";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ShuffleSeeds, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

TEST(ShuffleGameTest, TapsBeforeThePickPromptAreIgnored) {
    ShuffleGame game;
    game.Command("click shufflePanel/startButton");
    // The waits add up, so the taps come after 0.2, 1.7, 4.7 and 8.7 s, the last one during the
    // seventh swap.
    for (const double wait : {0.2, 1.5, 3.0, 4.0}) {
        game.Wait(wait);
        game.TapBox(2);
    }
    EXPECT_FALSE(game.Shuffle().selectedBox);
    // The rest of the way to the prompt: 9.37 - 8.7 leaves about 0.67 s.
    game.Wait(SecondsToThePickPrompt - 8.7);
    EXPECT_TRUE(game.Shuffle().canPick);
    EXPECT_EQ(game.Status(), game::AppManager::instance->Localise("pick-a-lid") + "\n");
}

TEST(ShuffleGameTest, TheHelpShowsTheFirstTimeOnlyAndLeavingPutsEverythingBack) {
    ShuffleGame game;
    EXPECT_EQ(game.Command("store get hasShownShuffleHelp"), "\"true\"\n");
    EXPECT_NEAR(game.Controller().GetTransform().GetLocalScale().x, 0.05f, 1e-4f);
    // Handles, because the boxes are destroyed on leaving: a handle then tests false, where a
    // plain reference would dangle.
    std::array<engine::Handle<engine::GameObject>, 3> boxes{
        &game.Box(1).GetGameObject(), &game.Box(2).GetGameObject(), &game.Box(3).GetGameObject()};
    game.Command("click shufflePanel/backButton");
    game.Wait(1.1);
    for (const auto& box : boxes) {
        EXPECT_FALSE(box);
    }
    // The root is at 0.05 while the shuffle game is open and has to be back at 0.1 for the other
    // games.
    EXPECT_NEAR(game.Controller().GetTransform().GetLocalScale().x, 0.1f, 1e-4f);
    EXPECT_TRUE(game.Active("gamePanel"));
    EXPECT_FALSE(game.Active("shufflePanel"));

    game.Command("click shuffleButton");
    game.Wait(1.1);
    EXPECT_TRUE(game.Active("shufflePanel"));
    EXPECT_FALSE(game.Active("shufflePanel/helpPopUp"));
    game.Command("click shufflePanel/helpButton");
    EXPECT_TRUE(game.Active("shufflePanel/helpPopUp"));
}

struct SlerpCase {
    glm::vec3 from;
    glm::vec3 to;
    float fraction;
    glm::vec3 expected;
};

TEST(ARPombleBoxSlerp, TurnsOneOffsetIntoTheOtherThroughTheFront) {
    // Opposite offsets have no single shortest arc, so the halfway result is fixed at +z. From
    // length 2 to length 4, halfway has length 3 at 45 degrees: 3 * 0.7071 = 2.1213 on both axes.
    // A fraction of 3 is held at 1 and gives the end offset.
    for (const SlerpCase& c : {
             SlerpCase{{-1, 0, 0}, {1, 0, 0}, 0.0f, {-1, 0, 0}},
             SlerpCase{{-1, 0, 0}, {1, 0, 0}, 1.0f, {1, 0, 0}},
             SlerpCase{{-1, 0, 0}, {1, 0, 0}, 0.5f, {0, 0, 1}},
             SlerpCase{{2, 0, 0}, {0, 0, 4}, 0.5f, {2.1213203f, 0, 2.1213203f}},
             SlerpCase{{2, 0, 0}, {0, 0, 4}, 3.0f, {0, 0, 4}},
         }) {
        const glm::vec3 at = game::ARPombleBox::Slerp(c.from, c.to, c.fraction);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(at[axis], c.expected[axis], 1e-4f) << c.fraction << " axis " << axis;
        }
    }
}

} // namespace
