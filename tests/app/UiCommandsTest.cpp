#include <filesystem>
#include <gtest/gtest.h>

#include "engine/render/Picture.h"
#include "engine/ui/Text.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

TEST(UiCommandsTest, TheSplashCanBeCapturedAndLeadsHome) {
    GameHarness game;
    const std::filesystem::path shot = game.DataDir() / "splash.png";
    game.Wait(1);
    EXPECT_EQ(game.Command("screenshot " + shot.string()), "");
    game.Wait(2);
    EXPECT_EQ(game.Command("scene"), "scn_master\n");

    const std::filesystem::path photo = game.DataDir() / "home.jpg";
    EXPECT_EQ(game.Command("screenshot " + photo.string()), "");
    for (const std::filesystem::path& file : {shot, photo}) {
        const std::unique_ptr<engine::Picture> picture = engine::Picture::Load(file);
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_EQ(picture->Width(), 1080);
        EXPECT_EQ(picture->Height(), 1920);
    }
    // The splash is drawn, not a blank frame: its cream background fills the corners.
    const std::unique_ptr<engine::Picture> splash = engine::Picture::Load(shot);
    EXPECT_EQ(splash->PixelAt(5, 5), 0xFFF6E5FFu);
}

TEST(UiCommandsTest, TextPrintsTheLabelWithItsLineBreaks) {
    GameHarness game;
    game.RunFrames(1);
    engine::GameObject* note = game.App().GetSceneManager().FindByName("safetyText");
    ASSERT_NE(note, nullptr);
    note->GetComponent<engine::Text>()->SetText("Take a break.\nPlay safely.");
    EXPECT_EQ(game.Command("text safetyText"), "Take a break.\\nPlay safely.\n");
}

TEST(UiCommandsTest, ClickingWhatIsNotShownFails) {
    // No such object, a hidden one (the closed settings overlay's button), one that is not UI.
    for (const char* name : {"NoSuchThing", "SettingsCloseButton", "MainCamera"}) {
        GameHarness game;
        game.Wait(2.5);
        game.Driver().Execute(std::string("click ") + name);
        EXPECT_TRUE(game.Driver().HadErrors()) << name;
    }
}

} // namespace
