#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/ScreenReport.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/Scenes/ScreenFiles.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// Every screen the game ships builds without a fault with the game's own palette and components;
// the parts they include are checked through them.
TEST(ScreenFilesTest, EveryShippedScreenBuildsWithoutAFault) {
    GameHarness game;
    engine::SceneManager& scenes = game.App().GetSceneManager();
    auto& loader = *game.App().GetSystem<engine::ScreenLoader>();
    int checked = 0;
    const std::filesystem::path folder = std::filesystem::path(POMBLE_ASSET_SOURCE_DIR) / "screens";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file() || entry.path().extension() != ".json" || file == "palette.json") {
            continue;
        }
        SCOPED_TRACE(file);
        engine::ScreenReport report(file);
        engine::Transform& canvas = engine::UiFactory::CreateCanvas(scenes, "TestCanvas").GetTransform();
        EXPECT_NE(loader.Build(scenes, file, &canvas, report), nullptr);
        EXPECT_TRUE(report.IsClean()) << ::testing::PrintToString(report.GetFaults());
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// The game binds every name it looks for in the screens it opens.
TEST(ScreenFilesTest, TheHomeFindsEveryObjectItBinds) {
    GameHarness game;
    game.Store().SetString("TutorialCompleted", "true");
    game.Restart(1.0);
    game.Wait(3.0);
    ASSERT_EQ(game.Command("scene"), "scn_master\n");
    game.Command("click SettingsButton");
    game.Wait(1.0);
    EXPECT_FALSE(game.Log().Contains("[screens]"));
}

} // namespace

namespace {

// Built while the game runs, not by a scene builder: each component wakes as it is added, and a
// label in the player's language must still get its text.
TEST(ScreenFilesTest, AScreenBuiltDuringPlayFillsItsTranslatedLabels) {
    GameHarness game;
    game.Wait(3.0);
    engine::SceneManager& scenes = game.App().GetSceneManager();
    engine::Transform& canvas = engine::UiFactory::CreateCanvas(scenes, "LateCanvas").GetTransform();
    engine::GameObject* settings = game::ScreenFiles::Build(scenes, "settings.json", &canvas);
    ASSERT_NE(settings, nullptr);
    const auto* title = settings->FindDescendant("SettingsTitle")->GetComponent<engine::Text>();
    EXPECT_EQ(title->GetText(), "Settings");
}

} // namespace
