/*
 * Writes small JSON screens into an asset override, has the screen loader build them under a test
 * canvas and inspects the objects, the reported faults and the log. Faults go to a ScreenReport
 * where a test passes one and are looked for in the log where it does not. The reload tests build
 * a screen, overwrite the same file and then call ReloadOpenScreens, so a file has to be written
 * before the step that reads it.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/ScreenReport.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestScene.h"
#include "support/AssetOverride.h"

namespace {

using testing_support::AssetOverride;
using testing_support::UiTestScene;

// Each test gets its own assets and application, so neither files nor open screens carry over from
// one test to the next.
class ScreenLoaderTest : public ::testing::Test {
protected:
    engine::ScreenLoader& Loader() { return *scene.App().GetSystem<engine::ScreenLoader>(); }
    // The "screens/" folder is added here, while Build and the "include" keys name files relative
    // to it. Writing the same name again is how the reload tests change a screen.
    void WriteScreen(const std::string& file, const std::string& content) {
        assets.Write("screens/" + file, content);
    }
    engine::GameObject* Build(const std::string& file, engine::ScreenReport& report) {
        return Loader().Build(scene.Scenes(), file, &scene.canvas->GetTransform(), report);
    }
    // Objects that are switched off are found too: the first test looks up "play", which its file
    // makes inactive.
    engine::GameObject& Find(const std::string& name) {
        engine::GameObject* found = scene.Scenes().FindByName(name, true);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Declared before the scene, so the override is in place before the application starts and is
    // removed after the application has gone.
    AssetOverride assets;
    UiTestScene scene;
};

TEST_F(ScreenLoaderTest, BuildsTheTreeWithItsRectanglesAndComponents) {
    // The braces are filled in by the including node: {name} from its own name, so "{name}Label"
    // becomes "playLabel", and the others from its "params".
    WriteScreen("parts/pill.json", R"({"name": "{name}", "image": {"sprite": "{sprite}", "type": "sliced",
        "border": 12}, "button": {}, "children": [{"name": "{name}Label", "rect": {"stretch": [4, 3, 2, 1]},
        "label": {"text": "{caption}", "size": "{size}", "bold": true, "align": "middleLeft"}}]})");
    // The "play" node adds its own active flag, rectangle and children to what the included file
    // gives, while "sound" is written out in full. The toggle's "on" names an object by path, and
    // that object comes later in the file than the link to it.
    WriteScreen("menu.json", R"({"name": "Menu", "rect": {"stretch": 0}, "image": {"color": "#11223380"},
        "children": [
            {"name": "play", "include": "parts/pill.json", "active": false,
             "rect": {"anchor": "topRight", "position": [-10, -20], "size": [300, 120]},
             "params": {"sprite": "ui/button_pink", "caption": "Play", "size": 40},
             "children": [{"name": "badge", "rect": {"anchor": "top", "pivot": "centre"}}]},
            {"name": "sound", "toggle": {"on": "sound/On", "isOn": true},
             "children": [{"name": "On"}]}
        ]})");
    engine::ScreenReport report("menu.json");
    ASSERT_NE(Build("menu.json", report), nullptr);
    // The fault list is printed on failure, since a bare false would not tell which key was
    // refused.
    EXPECT_TRUE(report.IsClean()) << ::testing::PrintToString(report.GetFaults());

    engine::GameObject& play = Find("play");
    EXPECT_FALSE(play.IsActiveSelf());
    const auto* rect = play.GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->GetAnchorMin(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(rect->GetPivot(), glm::vec2(1.0f, 1.0f)); // the pivot follows the anchor unless given
    EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(-10.0f, -20.0f));
    EXPECT_EQ(rect->GetSize(), glm::vec2(300.0f, 120.0f));
    const auto* image = play.GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite, "ui/button_pink");
    EXPECT_EQ(image->type, engine::Image::Type::Sliced);
    // A single number in "border" counts for all four sides.
    EXPECT_EQ(image->sliceBorder, glm::vec4(12.0f));
    EXPECT_NE(play.GetComponent<engine::Button>(), nullptr);

    const auto* label = Find("playLabel").GetComponent<engine::Text>();
    EXPECT_EQ(label->GetText(), "Play");
    EXPECT_EQ(label->GetFontSize(), 40); // a param of its own type
    EXPECT_EQ(label->GetAlignment(), engine::Alignment::MiddleLeft);
    // The including node's children come after the included file's.
    ASSERT_EQ(play.GetTransform().GetChildren().size(), 2u);
    EXPECT_EQ(play.GetTransform().GetChildren()[1]->GetGameObject().GetName(), "badge");

    const auto* toggle = Find("sound").GetComponent<engine::Toggle>();
    // The link has to resolve to the very object in the tree, so addresses are compared instead of
    // names.
    EXPECT_EQ(toggle->graphic, &Find("On"));
    EXPECT_TRUE(toggle->IsOn());
}

// The label becomes the test's name, the content is written as bad.json, and the fault is a piece
// of text that has to appear in the report.
struct BadScreen {
    const char* label;
    const char* content;
    const char* fault;
};

// A fault gives the file, the path of names from the root, the component if there is one, and then
// the complaint. In "WrongType" the label sits on B inside A, which gives "bad.json: A/B label:".
// Some rows hold just a part of the message, because the check is a substring search.
const BadScreen BadScreens[] = {
    {"UnknownKey", R"({"name": "A", "colour": {}})", "bad.json: A: unknown key \"colour\""},
    {"UnknownField", R"({"name": "A", "image": {"sprit": "x"}})", "bad.json: A image: unknown key \"sprit\""},
    {"WrongType", R"({"name": "A", "children": [{"name": "B", "label": {"size": "big"}}]})",
     "bad.json: A/B label: \"size\": wants a whole number"},
    {"BadColour", R"({"name": "A", "image": {"color": "bleu"}})", "\"color\": \"bleu\" is neither"},
    {"BadAnchor", R"({"name": "A", "rect": {"anchor": "middle"}})",
     "bad.json: A rect: \"anchor\": wants [x, y]"},
    {"BadChoice", R"({"name": "A", "image": {"type": "tiled"}})",
     "\"type\": \"tiled\" is none of simple, sliced"},
    {"NamelessChild", R"({"name": "A", "children": [{"image": {}}]})",
     "bad.json: A: an object without a \"name\""},
    {"MissingLink", R"({"name": "A", "toggle": {"on": "Nope"}})",
     "A toggle \"on\": no object \"Nope\" in the screen"},
    {"MissingInclude", R"({"name": "A", "children": [{"name": "B", "include": "parts/none.json"}]})",
     "parts/none.json cannot be read: no such file"},
    {"UnfilledParam", R"({"name": "A", "children": [{"name": "B", "include": "parts/needs.json"}]})",
     "no param \"sprite\""},
    {"UnfilledParamAmongOtherBraces",
     R"({"name": "A", "children": [{"name": "B", "include": "parts/braces.json"}]})", "no param \"size\""},
    {"IncludesItself", R"({"name": "A", "children": [{"name": "B", "include": "bad.json"}]})", "too deeply"},
    {"NotJson", R"({"name": "A",)", "bad.json is not valid JSON"},
    {"NotAnObject", R"([{"name": "A"}])", "bad.json is not a JSON object but array"},
};

// Inherits the whole fixture and adds the parameter, so the cases can use WriteScreen and Build as
// the plain tests do.
class BadScreenTest : public ScreenLoaderTest, public ::testing::WithParamInterface<BadScreen> {};

TEST_P(BadScreenTest, IsReportedWithTheFileThePathAndWhatIsWrong) {
    // Both parts are written for every case, though just two rows include them. Neither row passes
    // "sprite" or "size", while {name} is filled from the including node.
    WriteScreen("parts/needs.json", R"({"name": "{name}", "image": {"sprite": "{sprite}"}})");
    // The first three brace groups are not parameter names and have to be passed over, so that the
    // fault is about {size}, which follows an extra opening brace.
    WriteScreen("parts/braces.json", R"({"name": "{name}", "label": {"text": "{} {1x} {a-b} {{size}"}})");
    WriteScreen("bad.json", GetParam().content);
    engine::ScreenReport report("bad.json");
    // The returned object is not looked at, because these cases are about the report alone.
    Build("bad.json", report);
    // Joining the faults lets one search cover them and shows the full list on failure. Further
    // faults beside the expected one do not fail the test.
    std::string faults;
    for (const std::string& fault : report.GetFaults()) {
        faults += fault + "\n";
    }
    EXPECT_NE(faults.find(GetParam().fault), std::string::npos) << faults;
}

// The labels have no spaces or punctuation because GoogleTest accepts only letters, digits and
// underscores in a generated name. They also have to differ from each other.
INSTANTIATE_TEST_SUITE_P(Cases, BadScreenTest, ::testing::ValuesIn(BadScreens),
                         [](const auto& info) { return std::string(info.param.label); });

// The label has one bad and one good field. The bad size is skipped, yet the text after it is
// still applied and Build still returns the root.
TEST_F(ScreenLoaderTest, ABadFieldLeavesTheRestOfTheScreenBuiltAndTheLogSaysSo) {
    WriteScreen("menu.json", R"({"name": "Menu", "children": [{"name": "title", "label": {"size": "big",
        "text": "Hello"}}]})");
    // Without a report argument the faults are written to the log, with "[screens]" in front.
    ASSERT_NE(Loader().Build(scene.Scenes(), "menu.json", &scene.canvas->GetTransform()), nullptr);
    EXPECT_EQ(Find("title").GetComponent<engine::Text>()->GetText(), "Hello");
    EXPECT_TRUE(scene.App().GetLog().Contains(
        "[screens] menu.json: Menu/title label: \"size\": wants a whole number"));
}

// Two kinds of lack are told apart: a name that is not in the screen, and an object that is there
// without the wanted component. Both lookups return null and leave a log line naming the screen's
// file.
TEST_F(ScreenLoaderTest, ABindingNamesWhatTheScreenLacks) {
    WriteScreen("menu.json", R"({"name": "Menu", "children": [{"name": "title"}]})");
    engine::GameObject* root = Loader().Build(scene.Scenes(), "menu.json", &scene.canvas->GetTransform());
    const engine::ScreenBinding screen(*root, scene.App().GetLog());
    EXPECT_EQ(screen.Find("title"), &Find("title"));
    EXPECT_EQ(screen.Find("subtitle"), nullptr);
    EXPECT_EQ(screen.Get<engine::Button>("title"), nullptr);
    EXPECT_TRUE(
        scene.App().GetLog().Contains("[screens] menu.json: no object \"subtitle\", which the game binds"));
    EXPECT_TRUE(scene.App().GetLog().Contains("[screens] menu.json: \"title\" lacks the component"));
}

// The two versions of the file have the same objects and components and differ in position and
// colour. Those two are applied to the living objects, while the text, which is the same in both
// versions, does not overwrite what was set at run time.
TEST_F(ScreenLoaderTest, AReloadMovesObjectsInPlaceAndKeepsWhatTheGameSet) {
    WriteScreen("menu.json", R"({"name": "Menu", "children": [{"name": "play", "rect": {"position": [0, 0]},
        "image": {}, "button": {}, "label": {"text": "From the file"}}]})");
    engine::GameObject* root = Loader().Build(scene.Scenes(), "menu.json", &scene.canvas->GetTransform());
    ASSERT_NE(root, nullptr);
    int clicks = 0;
    // The listener exists nowhere but on this button, so the click counted after the reload proves
    // that the component was kept and not built anew.
    Find("play").GetComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    Find("play").GetComponent<engine::Text>()->SetText("Set by the game");

    WriteScreen("menu.json",
                R"({"name": "Menu", "children": [{"name": "play", "rect": {"position": [200, 300]},
        "image": {"color": "#FF0000"}, "button": {}, "label": {"text": "From the file"}}]})");
    Loader().ReloadOpenScreens();
    engine::GameObject& play = Find("play");
    EXPECT_EQ(play.GetComponent<engine::RectTransform>()->GetAnchoredPosition(), glm::vec2(200.0f, 300.0f));
    EXPECT_EQ(play.GetComponent<engine::Image>()->color, engine::Color::FromHex("#FF0000"));
    EXPECT_EQ(play.GetComponent<engine::Text>()->GetText(), "Set by the game");
    play.GetComponent<engine::Button>()->Press();
    EXPECT_EQ(clicks, 1);
    // No scene load may be pending, since that would replace the objects which the reload has just
    // updated.
    EXPECT_FALSE(scene.Scenes().IsLoadPending());
}

// The second version adds "quit", so the tree no longer matches the objects on the screen. Instead
// of being patched in place, the scene is asked to load again; no frame runs here, so the request
// is still pending when it is checked.
TEST_F(ScreenLoaderTest, AReloadOfAScreenWhoseObjectsChangedLoadsTheSceneAgain) {
    WriteScreen("menu.json", R"({"name": "Menu", "children": [{"name": "play"}]})");
    Loader().Build(scene.Scenes(), "menu.json", &scene.canvas->GetTransform());
    WriteScreen("menu.json", R"({"name": "Menu", "children": [{"name": "play"}, {"name": "quit"}]})");
    Loader().ReloadOpenScreens();
    EXPECT_TRUE(scene.Scenes().IsLoadPending());
}

TEST_F(ScreenLoaderTest, F5ReloadsOnlyInADeveloperBuild) {
    WriteScreen("menu.json", R"({"name": "Menu"})");
    Loader().Build(scene.Scenes(), "menu.json", &scene.canvas->GetTransform());
    // The same input is fed twice, before and after dev_mode is set. The application keeps running
    // in between, so the setting has to take effect without a restart.
    scene.Frame([](engine::Input& input) { input.FeedReloadScreens(); });
    EXPECT_FALSE(scene.App().GetLog().Contains("[screens] reloaded"));
    scene.App().GetSettings().Set("dev_mode", "1");
    scene.Frame([](engine::Input& input) { input.FeedReloadScreens(); });
    // The count is 1 because a single screen was built.
    EXPECT_TRUE(scene.App().GetLog().Contains("[screens] reloaded 1 open screens"));
}

} // namespace
