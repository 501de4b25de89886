/*
 * Drives the two selfie scenes, the camera form and the face-tracking form, against simulated
 * cameras and a temporary pictures folder. Most tests enter a scene directly, close the help that
 * the first visit opens, press buttons by name and then compare the controller's camera with the
 * one the camera service reports as running. The photo tests follow a capture to the album, the
 * private copy and the log. The last tests leave the shared fixture: one starts the game without
 * cameras, the other plays whole scripted runs from the home and back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/TestCameraService.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Rect.h"
#include "game/Misc/AppManager.h"
#include "game/Scenes/SceneNames.h"
#include "game/Selfie/SelfieController.h"
#include "game/Social/SSPreviewAndSave.h"
#include "game/Utils/Constants.h"
#include "support/DriverRun.h"
#include "support/GameHarness.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace {

using testing_support::GameHarness;
using testing_support::ScopedEnvironment;
using testing_support::TempDir;

// Reads the file whole and in binary, so that no byte is translated. A file that cannot be opened
// gives an empty vector, which is why callers assert that the result is not empty.
std::vector<unsigned char> FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The error code makes a missing folder an empty list instead of an exception, so the count
// assertion reports it. Directory order is unspecified, so the paths are sorted before tests index
// them.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Looks only at the start marker FF D8 and the end marker FF D9. The size test comes first because
// the indexing below it needs the bytes to exist.
bool IsJpeg(const std::vector<unsigned char>& bytes) {
    return bytes.size() > 4 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[bytes.size() - 2] == 0xFF &&
           bytes.back() == 0xD9;
}

// The selfie scenes on the test cameras, with the photo album in a temporary pictures folder.
class SelfieMode : public testing::Test {
protected:
    explicit SelfieMode(int cameraCount = 2)
        : pictures("XDG_PICTURES_DIR", picturesDir.Path().c_str())
        , game(Options()) {
        // Before the home asks for them: the scenes find these cameras.
        cameras = &game.App().AddSystem(
            std::make_unique<engine::TestCameraService>(game.App().GetTime(), cameraCount));
    }

    // Static because it is called in the constructor's initialiser list, before the game it
    // configures exists.
    static GameHarness::Options Options() {
        GameHarness::Options options;
        options.settings = {"camera_source=test"};
        return options;
    }

    // Goes to the scene without passing through the home's button; the three frames let the load
    // take effect before a test looks anything up.
    void Enter(const char* scene) {
        game.App().GetSceneManager().LoadScene(scene);
        game.RunFrames(3);
    }
    // The driver answers in text with a closing newline, and any answer other than "true" counts
    // as not active.
    bool Active(const std::string& name) { return game.Command("active " + name) == "true\n"; }
    // Checks that the driver accepted the click, then runs a frame so that its effect can be seen.
    void Click(const std::string& name) {
        EXPECT_EQ(game.Command("click " + name), "ok\n");
        game.RunFrames(1);
    }
    // Looked up at each call, because loading another scene brings another controller; do not keep
    // the reference across Enter. It needs a selfie scene to be loaded.
    game::SelfieController& Controller() {
        return *game.App().GetSceneManager().FindComponent<game::SelfieController>();
    }
    std::filesystem::path Album() const { return picturesDir.Path() / "Pomble"; }
    std::filesystem::path PrivateCopy() { return game.DataDir() / game::SSPreviewAndSave::PrivateCopyName; }
    std::string Log() { return game.Command("log"); }

    // The order of these members matters. The folder must exist before the variable names it, and
    // destruction runs backwards, so the game ends while both still stand.
    TempDir picturesDir;
    ScopedEnvironment pictures;
    GameHarness game;
    // Owned by the application; valid for as long as the game is.
    engine::TestCameraService* cameras = nullptr;
};

// GoogleTest builds a fixture without arguments, so a different camera count needs a class of its
// own.
class OneCameraSelfie : public SelfieMode {
protected:
    OneCameraSelfie()
        : SelfieMode(1) {}
};

// With two cameras the index goes 0, 1, 0, 1. The controller and the service are both checked, as
// the index could change without the preview following.
TEST_F(SelfieMode, StartsTheFirstCameraAndSwitchingWrapsAround) {
    Enter(game::SceneNames::Selfie);
    EXPECT_EQ(Controller().GetCurrentCamera(), 0);
    EXPECT_EQ(cameras->RunningCamera(), 0);
    EXPECT_TRUE(Active("feedPanel"));
    Click("helpPopUpClose");
    const std::vector<int> expected{1, 0, 1};
    for (const int camera : expected) {
        Click("switchCameraButton");
        EXPECT_EQ(Controller().GetCurrentCamera(), camera);
        EXPECT_EQ(cameras->RunningCamera(), camera);
    }
    // One start on entering and one for each of the three switches.
    EXPECT_EQ(cameras->PreviewStarts(), 4);
}

// With a single camera the index stays 0, yet each switch starts the preview again: one start on
// entry and two switches make 3.
TEST_F(OneCameraSelfie, SwitchingRestartsTheOnlyCamera) {
    Enter(game::SceneNames::Selfie);
    Click("helpPopUpClose");
    Click("switchCameraButton");
    Click("switchCameraButton");
    EXPECT_EQ(Controller().GetCurrentCamera(), 0);
    EXPECT_EQ(cameras->RunningCamera(), 0);
    EXPECT_EQ(cameras->PreviewStarts(), 3);
}

TEST_F(SelfieMode, FaceTrackingStartsNoCameraAndKeepsTheFeedPanelHidden) {
    Enter(game::SceneNames::ARSelfie);
    Click("helpPopUpClose");
    EXPECT_TRUE(Controller().isFaceTracking);
    // -1 means that the controller itself has started no camera.
    EXPECT_EQ(Controller().GetCurrentCamera(), -1);
    // The only preview is the face-tracking layer's own, on the front camera.
    EXPECT_EQ(cameras->PreviewStarts(), 1);
    EXPECT_EQ(cameras->RunningCamera(), 1);
    EXPECT_FALSE(Active("feedPanel"));
    EXPECT_FALSE(Active("switchCameraButton"));
    // Cancelling and capturing must neither show the feed panel nor start a second preview in this
    // form.
    Controller().OnCancelButtonPressed();
    Click("captureButton");
    EXPECT_FALSE(Active("feedPanel"));
    EXPECT_EQ(Controller().GetCurrentCamera(), -1);
    EXPECT_EQ(cameras->PreviewStarts(), 1);
    EXPECT_TRUE(Active("photoSaved"));
    Click("exitButton");
    game.RunFrames(2);
    EXPECT_EQ(game.Command("scene"), std::string(game::SceneNames::Master) + "\n");
    EXPECT_EQ(cameras->RunningCamera(), -1) << "the layer stops its camera with the scene";
}

// The pet faces the camera in both scenes, its face inside the picture and clear of the buttons.
TEST_F(SelfieMode, ThePetsFaceShowsClearOfTheButtons) {
    // Reads the driver's answer as x, y, width and height, in that order.
    const auto rectOf = [this](const std::string& name) {
        std::istringstream read(game.Command("rect " + name));
        engine::Rect rect;
        read >> rect.x >> rect.y >> rect.width >> rect.height;
        return rect;
    };
    for (const char* scene : {game::SceneNames::Selfie, game::SceneNames::ARSelfie}) {
        Enter(scene);
        const engine::GameObject* pet = game.App().GetSceneManager().FindByName("PombleWibbet");
        ASSERT_NE(pet, nullptr) << scene;
        // Depth along the camera's view: the face layer lies nearer than the pet's middle.
        const engine::Transform& view = engine::Camera::Main()->GetTransform();
        // Projects the offset from the camera onto its view direction, so sideways distance does
        // not count: an object 5 units ahead and 3 to the side has depth 5.
        const auto depth = [&view](const engine::GameObject& object) {
            return glm::dot(object.GetTransform().GetPosition() - view.GetPosition(), view.Forward());
        };
        EXPECT_LT(depth(*pet->FindDescendant("eyes")), depth(*pet))
            << scene << ": the pet turns its back to the camera";
        const engine::Rect face = rectOf("PombleWibbet/eyes");
        ASSERT_GT(face.width, 0.0f) << scene << ": the camera sees no face";
        EXPECT_GE(face.x, 0.0f) << scene;
        EXPECT_GE(face.y, 0.0f) << scene;
        // The limits are the picture's size, 1080 by 1920, the same that the saved photo is
        // checked for.
        EXPECT_LE(face.Max().x, 1080.0f) << scene;
        EXPECT_LE(face.Max().y, 1920.0f) << scene;
        for (const char* button : {"captureButton", "faceTrackingButton", "exitButton", "helpButton"}) {
            const engine::Rect both = face.Intersect(rectOf(button));
            // An intersection needs both width and height, so a button that only touches the
            // face's edge passes.
            EXPECT_FALSE(both.width > 0.0f && both.height > 0.0f)
                << scene << ": " << button << " over the face";
        }
    }
}

// Dragging and pinching move the pet only in the camera form; the face-tracking help leaves them out.
TEST_F(SelfieMode, EachFormsHelpTellsOfItsOwnControls) {
    // Each scene is paired with the key of its help text, and the expected words come from the
    // game's own translation, so rewording the help does not break the test.
    const std::vector<std::pair<const char*, const char*>> forms{
        {game::SceneNames::Selfie, "selfie-help-text"},
        {game::SceneNames::ARSelfie, "selfie-help-face-text"}};
    for (const auto& [scene, help] : forms) {
        Enter(scene);
        EXPECT_EQ(game.Command("text helpPopUpText"), game::AppManager::instance->Localise(help) + "\n")
            << scene;
    }
}

TEST_F(SelfieMode, APhotoGoesToTheAlbumAsAJpgWithoutTheButtons) {
    // Sets the time the file name is built from; single digits are padded, so 7 March 14:05:09
    // becomes 2026-03-07_14-05-09.
    game.Clock().SetLocal(engine::DateTime{2026, 3, 7, 14, 5, 9});
    // Heard before the mode's own listener, which brings the buttons back.
    bool buttonsInPicture = true;
    // Has to be subscribed before Enter. The flag starts as true, so the test also fails if no
    // picture is delivered.
    engine::ScreenCapture::For(game.App()).Subscribe({nullptr, nullptr, [&](const engine::Picture&) {
                                                          buttonsInPicture =
                                                              game.App().GetSceneManager().FindByName(
                                                                  "feedPanelUI") != nullptr;
                                                      }});
    Enter(game::SceneNames::Selfie);
    Click("helpPopUpClose");
    Click("captureButton");
    EXPECT_FALSE(buttonsInPicture);
    EXPECT_TRUE(Active("feedPanelUI"));
    EXPECT_TRUE(Active("feedPanel"));
    EXPECT_TRUE(Active("photoSaved"));

    const std::vector<std::filesystem::path> photos = FilesIn(Album());
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].filename(), "Pomble_2026-03-07_14-05-09.jpg");
    // The markers show the kind of file; loading it below shows that it can be decoded as well.
    EXPECT_TRUE(IsJpeg(FileBytes(photos[0])));
    const std::unique_ptr<engine::Picture> photo = engine::Picture::Load(photos[0]);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Width(), 1080);
    EXPECT_EQ(photo->Height(), 1920);
    const std::string log = Log();
    EXPECT_NE(log.find("OnScreenShot "), std::string::npos) << log;
    EXPECT_NE(log.find("Success : " + photos[0].string()), std::string::npos) << log;
    EXPECT_NE(engine::Picture::Load(PrivateCopy()), nullptr);
}

TEST_F(SelfieMode, ASecondPhotoOverwritesThePrivateCopyAndKeepsBothInTheAlbum) {
    Enter(game::SceneNames::Selfie);
    Click("helpPopUpClose");
    Click("captureButton");
    // The bytes are kept in memory because the next capture writes over this file.
    const std::vector<unsigned char> first = FileBytes(PrivateCopy());
    ASSERT_FALSE(first.empty());
    Click("switchCameraButton"); // another picture behind the pet
    game.RunFrames(2);
    Click("captureButton");
    const std::vector<unsigned char> second = FileBytes(PrivateCopy());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    const std::vector<std::filesystem::path> photos = FilesIn(Album());
    ASSERT_EQ(photos.size(), 2u) << "two photos of one second keep both";
    EXPECT_NE(photos[0], photos[1]);
}

TEST_F(SelfieMode, AnAlbumThatCannotBeWrittenIsReportedAndTheButtonsComeBack) {
    const std::filesystem::path blocked = picturesDir.Path() / "not-a-folder";
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // variable points to it. No folder can be made beneath a plain file, so saving must fail.
    std::ofstream(blocked) << "a file where the pictures folder should be";
    // The game is already running here, so the pictures folder has to be looked up when a photo is
    // saved, not at the start.
    pictures.Set(blocked.c_str());
    Enter(game::SceneNames::Selfie);
    Click("helpPopUpClose");
    Click("captureButton");
    EXPECT_TRUE(Active("feedPanelUI"));
    const std::string log = Log();
    EXPECT_NE(log.find("Error : cannot make the folder"), std::string::npos) << log;
    // A failed save to the album leaves no private copy either.
    EXPECT_FALSE(std::filesystem::exists(PrivateCopy()));
}

TEST_F(SelfieMode, TheHelpShowsTheFirstTimeOnly) {
    Enter(game::SceneNames::Selfie);
    EXPECT_TRUE(Active("helpPopUp"));
    // The flag is already stored while the help is open, not when it is closed.
    EXPECT_EQ(game.Store().GetString(game::Constants::HAS_SHOWN_SELFIE_HELP), "true");
    Click("helpPopUpClose");
    Click("exitButton");
    game.RunFrames(2);
    EXPECT_EQ(game.Command("scene"), std::string(game::SceneNames::Master) + "\n");
    EXPECT_EQ(cameras->RunningCamera(), -1) << "leaving stops the camera";
    Enter(game::SceneNames::Selfie);
    EXPECT_FALSE(Active("helpPopUp"));
    // The flag only stops the help from opening by itself; the button still brings it up.
    Click("helpButton");
    EXPECT_TRUE(Active("helpPopUp"));
}

TEST_F(SelfieMode, ThePhotoSavedLabelFadesOutInAboutFourThirdsOfASecond) {
    Enter(game::SceneNames::Selfie);
    Click("helpPopUpClose");
    Click("captureButton");
    ASSERT_TRUE(Active("photoSaved"));
    // The checks at 1.2 and 1.4 seconds lie on either side of 4/3, about 1.33, with room for the
    // frame that Click runs.
    game.Wait(1.2);
    EXPECT_TRUE(Active("photoSaved"));
    game.Wait(0.2);
    EXPECT_FALSE(Active("photoSaved"));
}

struct NoCameraCase {
    const char* scene;
};

// Builds a plain harness in the test instead of deriving from SelfieMode, whose constructor adds
// cameras.
class WithoutCamera : public testing::TestWithParam<NoCameraCase> {};

// Three frames are enough for the scene to load, find no camera and hand back to the home; the log
// line shows that this was the reason.
TEST_P(WithoutCamera, TheModeGoesBackHomeAtOnce) {
    GameHarness game; // headless without the test source: no camera
    game.App().GetSceneManager().LoadScene(GetParam().scene);
    game.RunFrames(3);
    EXPECT_EQ(game.Command("scene"), std::string(game::SceneNames::Master) + "\n");
    EXPECT_NE(game.Command("log").find("[Selfie] no camera to use"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Scenes, WithoutCamera,
                         testing::Values(NoCameraCase{game::SceneNames::Selfie},
                                         NoCameraCase{game::SceneNames::ARSelfie}));

TEST(SelfieDriver, TheHomeOffersTheSelfieModeOnlyWithACamera) {
    // A player past the first run whose calendar day is claimed, then a start.
    const auto pastTheFirstRun = [](const TempDir& dir) {
        // This run and the next share the folder, which carries the stored state over. Its clock
        // is a minute earlier on the same date, so the claimed day is still the current one.
        testing_support::RunScript(
            dir,
            "store set TutorialCompleted string true\nstore set dailyRewardStreak string 1xxxxxx\nquit\n",
            "--clock \"2026-05-01 09:59:00\"");
    };
    // In the output, click answers "ok" and active answers true or false, while wait and frames
    // print nothing.
    const std::string script = "wait 6\n"
                               "click BestieScreenButton\n"
                               "frames 2\n"
                               "active selfieButton\n";
    TempDir without;
    pastTheFirstRun(without);
    EXPECT_EQ(testing_support::RunScript(without, script, "--clock \"2026-05-01 10:00:00\"").out,
              "ok\nfalse\n");
    TempDir with;
    pastTheFirstRun(with);
    const testing_support::DriverRun run = testing_support::RunScript(
        with,
        script + "click selfieButton\nframes 3\nscene\nclick helpPopUpClose\nframes 2\n"
                 "click captureButton\nframes 2\nactive photoSaved\nclick exitButton\nframes 3\nscene\n",
        "--set camera_source=test --clock \"2026-05-01 10:00:00\"",
        "XDG_PICTURES_DIR=" + (with / "pictures").string());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "ok\ntrue\nok\nscn_misc_selfie\nok\nok\ntrue\nok\nscn_master\n");
    const std::vector<std::filesystem::path> photos = FilesIn(with / "pictures" / "Pomble");
    ASSERT_EQ(photos.size(), 1u);
    // The clock starts at 10:00:00; six seconds of waiting and a few frames, less than a second in
    // all, give 10-00-06.
    EXPECT_EQ(photos[0].filename(), "Pomble_2026-05-01_10-00-06.jpg");
    EXPECT_TRUE(IsJpeg(FileBytes(photos[0])));
}

} // namespace
