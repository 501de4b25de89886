/*
 * Checks on the home screen that dream bubbles are seen only while the pet sleeps, once starting
 * from an awake pet and once from a store that already says it is asleep.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/Minigame/Sleep/Bubble.h"
#include "support/HomeHarness.h"

namespace {

int VisibleBubbles(testing_support::GameHarness& game) {
    int visible = 0;
    for (const engine::Scene* scene : game.App().GetSceneManager().LoadedScenes()) {
        for (const auto& object : scene->GetObjects()) {
            // A bubble that is switched off, itself or through a parent, stays in the scene's
            // list, so activity is tested as well as the component.
            if (object->GetComponent<game::Bubble>() != nullptr && object->IsActiveInHierarchy()) {
                ++visible;
            }
        }
    }
    return visible;
}

TEST(HomeBubbles, NoDreamBubbleShowsWhileThePetIsAwake) {
    testing_support::HomeHarness game;
    EXPECT_EQ(VisibleBubbles(game), 0);
    game.Command("click SleepScreenButton");
    game.Wait(5);
    EXPECT_EQ(VisibleBubbles(game), 0);
}

TEST(HomeBubbles, BubblesFloatWhileThePetSleepsAndGoWhenItWakes) {
    testing_support::HomeHarness game({"store set isSleeping string isSleeping", "store set SleepMeter int 50"});
    game.Wait(10);
    EXPECT_GT(VisibleBubbles(game), 0);
    game.Command("click lampButton");
    game.Wait(1);
    EXPECT_EQ(VisibleBubbles(game), 0);
}

} // namespace
