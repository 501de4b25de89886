/*
 * Checks that the level wheel's fill and label follow the PlayerLevel and CurrentXP keys of the
 * store. The wheel is built from its screen file on a canvas of a scene registered for the test,
 * then run for one frame so that it picks up the stored values.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/Scenes/LevelWheelBuilder.h"
#include "game/Scenes/ScreenFiles.h"
#include "support/GameHarness.h"

namespace {

game::LevelWheel BuildWheel(engine::SceneManager& scenes, engine::Log& log) {
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(scenes, "TestCanvas");
    engine::GameObject* ring = game::ScreenFiles::Build(scenes, "level_wheel.json", &canvas.GetTransform());
    return game::BindLevelWheel(engine::ScreenBinding(*ring, log));
}

using testing_support::GameHarness;

struct WheelCase {
    int level;
    int xp;
    float fill;
    const char* label;
};

// The fill is the XP divided by what the next level needs: 100 of 300 at level 5, 74 of 75 at
// level 1. Level 20 is the top and reads 1 whatever the XP, and level 0 uses level 1's 75.
const WheelCase WheelCases[] = {
    {20, 0, 1.0f, "20"},         {20, 9000, 1.0f, "20"},      {5, 100, 100.0f / 300.0f, "5"},
    {1, 0, 0.0f, "1"},           {1, 74, 74.0f / 75.0f, "1"}, {19, 4499, 4499.0f / 4500.0f, "19"},
    {25, 10, 1.0f, "25"}, // a damaged store: past the top reads as full
    {0, 30, 30.0f / 75.0f, "0"},
};

TEST(LevelProgressWheelTest, FillsByTheProgressTowardsTheNextLevel) {
    for (const WheelCase& c : WheelCases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.xp) + " XP");
        GameHarness game;
        game.Store().SetInt("PlayerLevel", c.level);
        game.Store().SetInt("CurrentXP", c.xp);
        game::LevelWheel wheel;
        engine::SceneManager& scenes = game.App().GetSceneManager();
        // The builder assigns wheel by reference, so its pointers are usable only once the scene
        // has been loaded.
        scenes.RegisterScene("test_wheel",
                             [&wheel, &game](engine::SceneManager& s) { wheel = BuildWheel(s, game.Log()); });
        scenes.LoadSceneNow("test_wheel");
        game.RunFrames(1);
        EXPECT_FLOAT_EQ(wheel.progressFill->GetFillAmount(), c.fill);
        EXPECT_EQ(wheel.label->GetText(), c.label);
    }
}

TEST(LevelProgressWheelTest, FollowsALevelUp) {
    GameHarness game;
    game::LevelWheel wheel;
    engine::SceneManager& scenes = game.App().GetSceneManager();
    scenes.RegisterScene("test_wheel",
                         [&wheel, &game](engine::SceneManager& s) { wheel = BuildWheel(s, game.Log()); });
    scenes.LoadSceneNow("test_wheel");
    game.RunFrames(1);
    EXPECT_EQ(wheel.label->GetText(), "1");
    game.Store().SetInt("PlayerLevel", 2);
    game.Store().SetInt("CurrentXP", 50);
    game.RunFrames(1);
    EXPECT_EQ(wheel.label->GetText(), "2");
    // Level 2 needs 100 XP, so 50 gives 0.5; the same wheel followed the store without a rebuild.
    EXPECT_FLOAT_EQ(wheel.progressFill->GetFillAmount(), 0.5f);
}

} // namespace
