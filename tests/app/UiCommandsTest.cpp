/*
 * Drives the running game through its text commands and checks both their answers and their effect
 * on the screen. Commands that locate things, such as rect and buttons, are checked against those
 * that act, such as tap and click, so what is listed must also be reachable. Each test builds its
 * own harness, so meters, open screens and recorded errors do not carry over to the next. The
 * later tests start from the home scene with chosen values in the store.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

#include "engine/core/SceneManager.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/MeterManager.h"
#include "game/UI/UIManager.h"
#include "support/GameHarness.h"
#include "support/HomeHarness.h"

namespace {

using testing_support::GameHarness;

TEST(UiCommandsTest, TheSplashCanBeCapturedAndLeadsHome) {
    GameHarness game;
    const std::filesystem::path shot = game.DataDir() / "splash.png";
    game.Wait(1);
    // The screenshot command answers with nothing when it succeeds, so an empty answer is the
    // success case here.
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
    // The colour is packed with red in the highest byte and alpha in the lowest: FF, F6, E5 and an
    // opaque FF.
    EXPECT_EQ(splash->PixelAt(5, 5), 0xFFF6E5FFu);
}

TEST(UiCommandsTest, TextPrintsTheLabelWithItsLineBreaks) {
    GameHarness game;
    game.RunFrames(1);
    engine::GameObject* note = game.App().GetSceneManager().FindByName("safetyText");
    ASSERT_NE(note, nullptr);
    note->GetComponent<engine::Text>()->SetText("Take a break.\nPlay safely.");
    // The answer keeps to one line: the break inside the label comes back as a backslash and an n,
    // and only the newline at the end is real.
    EXPECT_EQ(game.Command("text safetyText"), "Take a break.\\nPlay safely.\n");
}

TEST(UiCommandsTest, ClickingWhatIsNotShownFails) {
    // No such object, a hidden one (the closed settings overlay's button), one that is not UI.
    for (const char* name : {"NoSuchThing", "SettingsCloseButton", "MainCamera"}) {
        // A fresh game for each name is needed because HadErrors tells only that something failed;
        // an error from the name before would hide a click that wrongly succeeded.
        GameHarness game;
        game.Wait(2.5);
        game.Driver().Execute(std::string("click ") + name);
        EXPECT_TRUE(game.Driver().HadErrors()) << name;
    }
}

} // namespace

namespace {

using testing_support::HomeHarness;

// Reads the four numbers in the order the rect command prints them: x, y, width, height, separated
// by blanks.
engine::Rect ParseRect(const std::string& answer) {
    engine::Rect rect;
    std::istringstream(answer) >> rect.x >> rect.y >> rect.width >> rect.height;
    return rect;
}

// Builds a tap command in the same screen coordinates that rect answers in, so an answer can be
// fed straight back as input.
std::string TapAtCentreOf(const engine::Rect& rect) {
    return "tap " + std::to_string(rect.Center().x) + " " + std::to_string(rect.Center().y);
}

TEST(UiCommandsTest, RectGivesAUiElementsScreenRectangleWhereATapReachesIt) {
    HomeHarness game;
    // The gear sits 40 units in from the top right corner.
    const std::string gear = game.Command("rect SettingsButton");
    // The y axis points up from the bottom left corner: 1080 - 896 - 144 = 40 from the right edge
    // and 1920 - 1728 - 152 = 40 from the top. The tap then lands at the centre, 968 and 1804.
    EXPECT_EQ(gear, "896 1728 144 152\n");
    game.Command(TapAtCentreOf(ParseRect(gear)));
    EXPECT_EQ(game.Screen(), "HappyScreen SettingsScreen\n");
}

TEST(UiCommandsTest, RectGivesWhereTheMainCameraSeesAWorldObject) {
    HomeHarness game(
        {"store set SleepMeter int 80", "store set HungerMeter int 80", "store set HappyMeter int 80"});
    const engine::Rect pet = ParseRect(game.Command("rect PombleWibbet"));
    const engine::Rect bestie = ParseRect(game.Command("rect Bestie"));
    const engine::Rect screen{0, 0, 1080, 1920};
    for (const engine::Rect& seen : {pet, bestie}) {
        EXPECT_GT(seen.width, 100);
        EXPECT_GT(seen.height, 100);
        // A rectangle that its intersection with the screen leaves unchanged lies wholly inside
        // the screen.
        EXPECT_EQ(seen.Intersect(screen), seen);
    }
    game::PombleWibbet& wibbet = *game::AppManager::instance->GetUIManager()->GetPombleWibbet();
    game.Command(TapAtCentreOf(pet));
    // The state is read after one more frame, which gives the game time to act on the tap.
    game.RunFrames(1);
    EXPECT_EQ(wibbet.state, game::PombleState::Happy);

    // The kitchen's backdrop is not in the play room's camera.
    EXPECT_NE(game.Command("rect PlayRoom/Backdrop"), "");
    game.Driver().Execute("rect Kitchen/Backdrop");
    EXPECT_TRUE(game.Driver().HadErrors());
}

TEST(UiCommandsTest, ButtonsListsWhatAClickCanReachNow) {
    HomeHarness game({"store set SleepMeter int 10"});
    // Names come in byte order, so those with a capital letter stand before those with a small
    // one: SleepScreenButton precedes bestieMeter.
    EXPECT_EQ(game.Command("buttons"),
              "BestieScreenButton\nCustomizationScreenButton\nHappyScreenButton\n"
              "HungerScreenButton\nSettingsButton\nShopDropdownButton\nSleepScreenButton\n"
              "bestieMeter\ndailyChallengeButton\ndailyRewardButton\nhappyMeter\nhungerMeter\nlevelScreenButton\n"
              "playMinigameButton\npombleShopButton\nsleepMeter\n");
    game.Command("click BestieScreenButton");
    game.Command("click discoButton");
    // The room buttons are still shown, but under the popup's dimmer.
    EXPECT_EQ(game.Command("active HappyScreenButton"), "true\n");
    // Being active is not enough to be listed: HappyScreenButton still answers true above, yet
    // only the two buttons of the popup can be reached.
    EXPECT_EQ(game.Command("buttons"), "pombleCantDanceTiredPopUpNo\npombleCantDanceTiredPopUpYes\n");
}

TEST(UiCommandsTest, AButtonWhoseNameIsSharedIsListedByAPathThatClickTakes) {
    HomeHarness game;
    engine::SceneManager& scenes = game.App().GetSceneManager();
    // The second SettingsButton hangs under topPanel, so the two share a name but differ in their
    // path.
    engine::RectTransform& twin = engine::UiFactory::CreateUiObject(
        scenes, "SettingsButton", &scenes.FindByName("topPanel")->GetTransform());
    twin.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 300.0f}, {100.0f, 100.0f});
    twin.GetGameObject().AddComponent<engine::Image>();
    twin.GetGameObject().AddComponent<engine::Button>();
    const std::string listed = game.Command("buttons");
    // The newline at the start of the searched text makes sure the first path begins a line. Both
    // paths must follow one another, which also shows that the original is now listed by its path
    // too, not just the newcomer.
    EXPECT_NE(listed.find("\nMasterCanvas/SettingsButton\nMasterCanvas/topPanel/SettingsButton\n"),
              std::string::npos)
        << listed;
    // The path has to pick the original button rather than its twin, which has no action attached
    // here; only the original opens the settings.
    EXPECT_EQ(game.Command("click MasterCanvas/SettingsButton"), "ok\n");
    EXPECT_EQ(game.Screen(), "HappyScreen SettingsScreen\n");
}

TEST(UiCommandsTest, BackClosesTheTopmostPopUpOrOverlayAndNothingElse) {
    HomeHarness game({"store set SleepMeter int 10"});
    game.Command("click SettingsButton");
    EXPECT_EQ(game.Command("back"), "");
    EXPECT_EQ(game.Screen(), "HappyScreen\n");

    // With nothing open it does nothing.
    const std::string saved = game.Command("store dump");
    EXPECT_EQ(game.Command("back"), "");
    EXPECT_EQ(game.Screen(), "HappyScreen\n");
    EXPECT_EQ(game.Command("store dump"), saved);

    game.Command("click BestieScreenButton");
    // With the sleep meter at 10 the disco button brings up the tired popup instead of the dance.
    game.Command("click discoButton");
    EXPECT_EQ(game.Screen(), "BestieScreen pombleCantDanceTiredPopUp\n");
    game.Command("back");
    // One back command takes away the popup alone; the room beneath it stays where it was.
    EXPECT_EQ(game.Screen(), "BestieScreen\n");
    EXPECT_EQ(game.Command("active pombleCantDanceTiredPopUp"), "false\n");
}

TEST(UiCommandsTest, BackOverARoomAnswersTheWakeUpQuestionNo) {
    HomeHarness game({"store set isSleeping string isSleeping"});
    game.Command("click HungerScreenButton");
    // While the pet sleeps, asking for another room leads to the sleep room with the question on
    // top.
    EXPECT_EQ(game.Screen(), "SleepScreen wakeUpPopUp\n");
    game.Command("back");
    EXPECT_EQ(game.Screen(), "SleepScreen\n");
    EXPECT_TRUE(game::AppManager::instance->GetMeterManager().IsSleeping());
}

} // namespace
