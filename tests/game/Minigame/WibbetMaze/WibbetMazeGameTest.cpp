/*
 * Plays the maze minigame in a headless run, from finding a floor plane to going home. The fixture
 * opens the scene, and its helpers turn the view, lay a plane by hand, place the maze and tap to
 * start, which is the order the game's states need. Tests then read the controller's public state
 * and the UI through text commands, and often steer the walker directly with the view turned away.
 * The last test drives the whole path through a script with the game's own plane generator on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlaneDetection.h"
#include "engine/render/Camera.h"
#include "game/ARPomble/ARPositionText.h"
#include "game/Minigame/WibbetMaze/WibbetMazeController.h"
#include "game/Minigame/WibbetMaze/WibbetMazePlayer.h"
#include "game/Scenes/SceneNames.h"
#include "support/DriverRun.h"
#include "support/MinigameHarness.h"

namespace {

using testing_support::MinigameHarness;

// Tolerance for positions that should coincide. It is smaller than PlaneTop, so a maze standing on
// the floor instead of on the plane's top fails.
constexpr float Near = 0.002f;
// Half the 0.02 thickness FloorPlane gives its collider, whose centre lies at y = 0.
constexpr float PlaneTop = 0.01f;

// The maze opened with the test camera, its plane generator off: tests lay the floor planes
// where they want them, as the generator would (flat on the floor, on the planes' layer).
class MazeRun : public MinigameHarness {
public:
    explicit MazeRun(std::uint64_t seed = 3)
        : MinigameHarness({"store set SleepMeter int 80"}, Seeded(seed)) {
        // The generator belongs to the opened scene, so it can be switched off only after
        // OpenGame.
        OpenGame(game::SceneNames::WibbetMaze);
        Game().generatePlanes->SetActive(false);
    }

    // Static because it runs while the base class's arguments are being built, before there is a
    // MazeRun to use.
    static Options Seeded(std::uint64_t seed) {
        Options options;
        options.seed = seed;
        options.settings.push_back("camera_source=test");
        return options;
    }

    game::WibbetMazeController& Game() { return *GetController<game::WibbetMazeController>(); }
    // Null while there is no walker, so tests that check its creation assert on it before using
    // it.
    game::WibbetMazePlayer* Walker() { return Game().player.Get(); }
    // Command answers end in a newline, and an answer other than "true" counts as not active.
    bool Active(const std::string& name) { return Command("active " + name) == "true\n"; }

    // Where the view's centre meets the floor (world y = 0), or the top of a plane lying on it.
    static glm::vec3 FloorAtViewCentre(float height = 0.0f) {
        // Solves origin.y + t * direction.y = height for t. From a height of 1.5 with direction.y
        // = -0.5, the plane top at 0.01 is at t = 2.98. The view must already be tipped down: a
        // level ray divides by zero and a rising one gives a point behind the camera.
        const engine::Ray ray = engine::Camera::Main()->ViewportPointToRay({0.5f, 0.5f});
        return ray.GetPoint((height - ray.origin.y) / ray.direction.y);
    }
    engine::GameObject& FloorPlane(const std::string& name, const glm::vec3& centre) {
        engine::GameObject& plane = App().GetSceneManager().CreateObject(name);
        plane.SetTag(engine::PlaneDetection::PlaneTag);
        // The given height is dropped, so callers may pass a point on the plane's top and still
        // get a plane centred on the floor.
        plane.GetTransform().SetPosition({centre.x, 0.0f, centre.z});
        // A quarter turn about x points the collider's thin z side up, which leaves 1.5 by 1.5
        // lying on the floor.
        plane.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        auto& collider = plane.AddComponent<engine::BoxCollider>();
        collider.SetSize({1.5f, 1.5f, 0.02f});
        collider.SetLayer(engine::PlaneDetection::PlaneLayer);
        return plane;
    }
    // Looks down at the floor, finds a plane there and places the maze on it.
    engine::GameObject& Place() {
        // The order matters: the plane's spot is read from the turned camera, and a frame must
        // pass for the maze to find the plane and show the place panel before the button is
        // clicked.
        Command("look 0 -40");
        engine::GameObject& plane = FloorPlane("FloorPlane", FloorAtViewCentre());
        RunFrames(1);
        Command("click placeButton");
        return plane;
    }
    // A spot clear of the buttons, so the tap reaches the game and not the UI.
    void TapToStart() { Command("tap 540 700"); }
    // The maze-local position of a world point.
    glm::vec3 InMaze(const glm::vec3& world) { return Game().GetTransform().InverseTransformPoint(world); }
};

TEST(WibbetMazeSetup, TheMazeFollowsTheViewAcrossFoundPlanesStandingUpOnThem) {
    MazeRun run;
    EXPECT_TRUE(run.Game().inSetup);
    EXPECT_TRUE(run.Active("bottomPanel"));
    EXPECT_FALSE(run.Active("placePanel"));
    EXPECT_FALSE(run.Game().maze->IsActiveSelf());
    EXPECT_EQ(run.Game().GetMinigameName(), "") << "its best is kept under the plain key";

    // Look turns add up, so later steps start from this 40 degrees down.
    run.Command("look 0 -40");
    run.RunFrames(3);
    EXPECT_FALSE(run.Game().maze->IsActiveSelf()) << "no plane found yet";

    // The view ray meets the plane's top before the floor, so the expected point is taken at that
    // height.
    const glm::vec3 first = MazeRun::FloorAtViewCentre(PlaneTop);
    run.FloorPlane("FirstPlane", first);
    run.RunFrames(1);
    EXPECT_TRUE(run.Game().maze->IsActiveSelf());
    EXPECT_TRUE(run.Active("placePanel"));
    EXPECT_FALSE(run.Active("bottomPanel"));
    EXPECT_LT(glm::distance(run.Game().parent->GetPosition(), first), Near);
    EXPECT_TRUE(run.Log().Contains(game::ARPositionText::Of(run.Game().parent->GetPosition())));
    // The plane itself is turned by 90 degrees, so a maze that simply copied its rotation would
    // lie on its side.
    EXPECT_LT(glm::distance(run.Game().GetTransform().Up(), glm::vec3(0.0f, 1.0f, 0.0f)), Near)
        << "the maze stands on the plane, not on its side";

    run.Command("look 35 0");
    const glm::vec3 second = MazeRun::FloorAtViewCentre(PlaneTop);
    run.FloorPlane("SecondPlane", second);
    run.RunFrames(1);
    EXPECT_LT(glm::distance(run.Game().parent->GetPosition(), second), Near);

    // From 40 down this turns the view to 20 above level, where the ray meets neither plane.
    run.Command("look 0 60");
    run.RunFrames(2);
    EXPECT_LT(glm::distance(run.Game().parent->GetPosition(), second), Near) << "stays where it last stood";
}

TEST(WibbetMazeSetup, PlacingHidesThePlanesAndMakesTheWalkerAndObjective) {
    MazeRun run;
    // A handle reads as null once its object is destroyed, so the checks below also show that the
    // plane is hidden and still alive.
    const engine::Handle<engine::GameObject> plane = &run.Place();
    EXPECT_FALSE(run.Game().inSetup);
    EXPECT_TRUE(run.Game().initGame);
    EXPECT_FALSE(plane->IsActiveSelf());
    EXPECT_EQ(run.Game().generatedPlanes.size(), 1u);
    EXPECT_FALSE(run.Active("setupPanel"));
    EXPECT_TRUE(run.Active("gamePanel"));
    EXPECT_TRUE(run.Active("tapToStartText"));
    EXPECT_TRUE(run.Active("closeButton")) << "the run can be left through the top bar";
    ASSERT_NE(run.Walker(), nullptr);
    EXPECT_LT(
        glm::distance(run.Walker()->GetTransform().GetPosition(), run.Game().playerSpawn->GetPosition()),
        0.02f);
    ASSERT_NE(run.Game().objective.Get(), nullptr);
    // One spawn would not do: each new objective must go to a different spawn than the last.
    EXPECT_GE(run.Game().objectiveSpawnsList.size(), 2u);
    // The objective hangs under its spawn, and spawnNumber is the index of that spawn in the list.
    EXPECT_EQ(run.Game().objective->GetTransform().GetParent(),
              run.Game().objectiveSpawnsList[static_cast<std::size_t>(run.Game().spawnNumber)].Get());
}

TEST(WibbetMazeStart, ThePlacingTapDoesNotStartTheRun) {
    MazeRun run;
    run.Command("look 0 -40");
    run.FloorPlane("FloorPlane", MazeRun::FloorAtViewCentre());
    run.RunFrames(1);
    // A quick tap: pressed and let go within one frame, on the place button.
    std::istringstream rect(run.Command("rect placeButton"));
    float x = 0, y = 0, w = 0, h = 0;
    // The command prints left, top or bottom edge, width and height; half the size added to the
    // corner gives the centre, so 100 200 80 40 is pressed at 140, 220.
    rect >> x >> y >> w >> h;
    const glm::vec2 centre{x + w / 2, y + h / 2};
    run.Driver().RunFrame([&](engine::Input& input) {
        input.FeedPointerDown(centre);
        input.FeedPointerUp(centre);
    });
    // Several frames pass so that a start triggered late by the same tap would show up too.
    run.RunFrames(5);
    EXPECT_TRUE(run.Game().initGame);
    EXPECT_FALSE(run.Game().inGame);

    // Takes away what has started so far, so the count below covers the start tap alone.
    run.TakeStarted("");
    run.TapToStart();
    EXPECT_TRUE(run.Game().inGame);
    EXPECT_FALSE(run.Game().initGame);
    EXPECT_FALSE(run.Active("tapToStartText"));
    EXPECT_EQ(run.TakeStarted("wibbet-maze/start.").size(), 1u);
}

TEST(WibbetMazeStart, TheFrameAfterPlacingIgnoresAPress) {
    MazeRun run;
    run.Command("look 0 -40");
    run.FloorPlane("FloorPlane", MazeRun::FloorAtViewCentre());
    run.RunFrames(1);
    // Calls the controller directly instead of clicking, so no pointer is involved and the very
    // next frame can bring the press.
    run.Game().InitGame();
    const glm::vec2 empty{540.0f, 700.0f};
    run.Driver().RunFrame([&](engine::Input& input) { input.FeedPointerDown(empty); });
    // The release comes a frame later and must not start the run either; a complete new tap
    // afterwards does.
    run.Driver().RunFrame([&](engine::Input& input) { input.FeedPointerUp(empty); });
    EXPECT_FALSE(run.Game().inGame);
    run.TapToStart();
    EXPECT_TRUE(run.Game().inGame);
}

TEST(WibbetMazePlay, TheWalkerHeadsForTheAimAndKeepsItsLastTargetWhenTheAimMisses) {
    MazeRun run;
    run.Place();
    run.TapToStart();
    // A small turn that keeps the aim on the surface under the maze, so the waypoint shows and
    // becomes the walker's target.
    run.Command("look 6 -2");
    run.RunFrames(1);
    ASSERT_TRUE(run.Game().waypoint->IsActiveSelf());
    const glm::vec3 aimed = run.Game().waypoint->GetTransform().GetPosition();
    EXPECT_LT(glm::distance(run.Walker()->target, aimed), Near);

    // From 42 down to 28 above level: the aim hits nothing and the waypoint hides, but the target
    // must survive.
    run.Command("look 0 70");
    run.RunFrames(1);
    EXPECT_FALSE(run.Game().waypoint->IsActiveSelf()) << "the sky is empty";
    EXPECT_LT(glm::distance(run.Walker()->target, aimed), Near);
    const float before = glm::distance(run.Walker()->GetTransform().GetPosition(), aimed);
    run.Wait(0.2);
    // Coming 0.05 closer in 0.2 seconds shows that the kept target still drives the walker and is
    // not just remembered.
    EXPECT_LT(glm::distance(run.Walker()->GetTransform().GetPosition(), aimed), before - 0.05f);
}

TEST(WibbetMazePlay, TheWalkerWalksAtItsPaceFacingItsWayAndStopsThere) {
    MazeRun run;
    run.Place();
    game::WibbetMazePlayer& walker = *run.Walker();
    // The run is not started here, so the aim does not steer and the walker keeps the targets the
    // test gives it.
    run.Wait(0.5);
    EXPECT_LT(glm::distance(walker.target, run.Game().playerSpawn->GetPosition()), Near)
        << "its first target is where it was made";
    EXPECT_LT(glm::distance(walker.GetTransform().GetPosition(), walker.target), 0.01f) << "and it stays";

    // One cell to the right along the near row, where no wall stands.
    const glm::vec3 start = walker.GetTransform().GetPosition();
    // The step of one 0.15 cell is added in maze space and turned back into world space, because
    // the placed maze need not line up with the world's axes.
    const glm::vec3 goal =
        run.Game().GetTransform().TransformPoint(run.InMaze(start) + glm::vec3(0.15f, 0.0f, 0.0f));
    walker.MoveTowards(goal);
    run.Wait(0.1);
    // Measured shortly after setting off, while the goal is still ahead and the walker is at full
    // pace.
    EXPECT_NEAR(glm::length(walker.rigidBody->GetVelocity()), walker.speed, 0.05f);
    const glm::vec3 heading = glm::normalize(glm::vec3(goal.x - start.x, 0.0f, goal.z - start.z));
    // A dot product above 0.99 allows about 8 degrees between the facing and the flattened
    // heading.
    EXPECT_GT(glm::dot(walker.GetTransform().Forward(), heading), 0.99f);
    run.Wait(1.0);
    const glm::vec3 at = walker.GetTransform().GetPosition();
    // Arrival is judged on the floor plane alone, so the height of the walker does not count.
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(goal.x, goal.z)),
              game::WibbetMazePlayer::ArrivedWithin);
}

TEST(WibbetMazePlay, AWallStopsTheWalker) {
    MazeRun run;
    run.Place();
    game::WibbetMazePlayer& walker = *run.Walker();
    run.RunFrames(2);
    // Three cells ahead along the first column; a wall closes it after the second.
    const glm::vec3 inMaze = run.InMaze(walker.GetTransform().GetPosition());
    walker.MoveTowards(run.Game().GetTransform().TransformPoint(inMaze + glm::vec3(0.0f, 0.0f, 0.45f)));
    run.Wait(3.0);
    // The near edge is at -2.5 * 0.15 = -0.375 and the wall stands two cells on, at -0.375 + 0.3 =
    // -0.075. The walker's centre must stay short of that line even after three seconds of pushing
    // on.
    const float wallZ = 2 * 0.15f - 2.5f * 0.15f;
    EXPECT_LT(run.InMaze(walker.GetTransform().GetPosition()).z, wallZ);
    EXPECT_GT(run.InMaze(walker.GetTransform().GetPosition()).z, inMaze.z + 0.1f) << "it did walk";
}

TEST(WibbetMazePlay, ReachingTheObjectiveScoresAndSendsItElsewhere) {
    MazeRun run;
    run.Place();
    run.TapToStart();
    run.Command("look 0 80"); // aim away, so the test steers
    game::WibbetMazePlayer& walker = *run.Walker();
    for (int point = 1; point <= 3; ++point) {
        // Kept before the walk, since scoring moves the objective and overwrites the index.
        const int taken = run.Game().spawnNumber;
        const glm::vec3 goal = run.Game().objective->GetTransform().GetPosition();
        // A step short of it, on its cell's side toward the start.
        const glm::vec3 back = run.Game().playerSpawn->GetPosition() - goal;
        // Puts the walker 0.05 away and lets it walk the rest, so the score comes from reaching
        // the objective in play and not from a direct call.
        walker.GetTransform().SetPosition(goal + 0.05f * glm::normalize(glm::vec3(back.x, 0.0f, back.z)));
        walker.MoveTowards(goal);
        run.Wait(0.5);
        EXPECT_EQ(run.Game().GetScore(), point);
        EXPECT_NE(run.Game().spawnNumber, taken);
        EXPECT_EQ(run.Command("text scoreText"), std::to_string(point) + "\n");
        // Each pass takes its own start, so exactly one must be there again every time.
        EXPECT_EQ(run.TakeStarted("wibbet-maze/star.").size(), 1u);
    }
}

TEST(WibbetMazePlay, TheObjectiveNeverReappearsWhereItWasJustTaken) {
    MazeRun run(11);
    run.Place();
    game::WibbetMazeController& maze = run.Game();
    const int spawns = static_cast<int>(maze.objectiveSpawnsList.size());
    std::set<int> used;
    // Enough draws for every spawn to turn up, and the fixed seed makes the sequence repeatable.
    for (int draw = 0; draw < 400; ++draw) {
        const int last = maze.spawnNumber;
        maze.PlaceObjective();
        ASSERT_NE(maze.spawnNumber, last) << "draw " << draw;
        // The range is asserted, not just expected, because the number indexes the list right
        // after.
        ASSERT_GE(maze.spawnNumber, 0);
        ASSERT_LT(maze.spawnNumber, spawns);
        EXPECT_EQ(maze.objective->GetTransform().GetParent(),
                  maze.objectiveSpawnsList[static_cast<std::size_t>(maze.spawnNumber)].Get());
        // Moving to a new parent must also clear the local offset, or the objective would sit
        // beside its spawn.
        EXPECT_LT(glm::length(maze.objective->GetTransform().GetLocalPosition()), 1e-6f);
        used.insert(maze.spawnNumber);
    }
    EXPECT_EQ(static_cast<int>(used.size()), spawns) << "every other spawn comes up";
}

TEST(WibbetMazeEnd, GameOverKeepsTheBestUnderThePlainKeyAndEarnsNoCones) {
    MazeRun run;
    // Kept as the raw answer, so the later comparison works whatever the store holds at the start.
    const std::string cones = run.Command("store get IceCreamCones");
    run.Place();
    run.TapToStart();
    run.Game().Score();
    run.Game().Score();
    // Leaves a twentieth of a second, so the clock itself ends the run within the one second
    // allowed.
    run.Game().timeLeft = 0.05f;
    EXPECT_TRUE(run.PlayUntilComplete(1.0));
    EXPECT_FALSE(run.Game().inGame);
    EXPECT_EQ(run.Command("store get HighScore"), "2\n");
    // The controller's minigame name is empty, so the best of 2 goes under HighScore and no key
    // with a suffix is made.
    EXPECT_EQ(run.Command("store get HighScoreWibbetMaze"), "<absent>\n");
    EXPECT_EQ(run.Command("store get IceCreamCones"), cones);
    EXPECT_EQ(run.Command("text timerText"), "0\n");
}

TEST(WibbetMazeEnd, ReplayPlacesAgainOnTheSameSpot) {
    MazeRun run;
    run.Place();
    run.TapToStart();
    run.Game().Score();
    const glm::vec3 spot = run.Game().parent->GetPosition();
    // Handles to the first walker and objective tell a rebuilt pair from a reused one: after the
    // replay both must read as null while the controller holds new ones.
    const engine::Handle<engine::GameObject> oldWalker = &run.Walker()->GetGameObject();
    const engine::Handle<engine::GameObject> oldObjective = run.Game().objective;
    run.Game().GameOver();
    run.RunFrames(1);
    run.Command("click replayButton");
    run.RunFrames(1);
    EXPECT_FALSE(run.IsCompleteScreenShown());
    EXPECT_FALSE(oldWalker);
    EXPECT_FALSE(oldObjective);
    ASSERT_NE(run.Walker(), nullptr);
    ASSERT_NE(run.Game().objective.Get(), nullptr);
    EXPECT_LT(
        glm::distance(run.Walker()->GetTransform().GetPosition(), run.Game().playerSpawn->GetPosition()),
        0.02f);
    EXPECT_LT(glm::distance(run.Game().parent->GetPosition(), spot), Near);
    EXPECT_EQ(run.Game().GetScore(), 0);
    EXPECT_TRUE(run.Game().initGame);
    EXPECT_FALSE(run.Game().inGame);
    EXPECT_TRUE(run.Active("tapToStartText"));
    // Before the start tap the time left is far more than waiting here could use up, so the
    // countdown cannot end a run that has not begun.
    EXPECT_GT(run.Game().timeLeft, 1000.0f);
    run.TapToStart();
    EXPECT_TRUE(run.Game().inGame);
}

TEST(WibbetMazeEnd, BackToSetupShowsThePlanesAgainAndAimsAnew) {
    MazeRun run;
    const engine::Handle<engine::GameObject> plane = &run.Place();
    run.TapToStart();
    run.RunFrames(1);
    const engine::Handle<engine::GameObject> walker = &run.Walker()->GetGameObject();
    run.Command("click backToSetupButton");
    EXPECT_TRUE(run.Game().inSetup);
    EXPECT_FALSE(run.Game().inGame);
    EXPECT_FALSE(run.Game().initGame);
    EXPECT_TRUE(run.Game().generatePlanes->IsActiveSelf());
    EXPECT_TRUE(plane->IsActiveSelf());
    // Going back shows the hidden planes again and empties the list, so the next placing collects
    // them afresh.
    EXPECT_TRUE(run.Game().generatedPlanes.empty());
    EXPECT_FALSE(walker);
    EXPECT_FALSE(run.Game().waypoint->IsActiveSelf());
    EXPECT_TRUE(run.Active("setupPanel"));
    EXPECT_FALSE(run.Active("gamePanel"));
    EXPECT_TRUE(run.Active("homeButton"));
    EXPECT_FALSE(run.Active("closeButton")) << "setup leaves through its own home button";

    // Setup has switched the generator on again; off once more, the hand-laid plane is the one the
    // view can find.
    run.Game().generatePlanes->SetActive(false);
    run.RunFrames(1);
    EXPECT_TRUE(run.Game().maze->IsActiveSelf()) << "the plane is seen again";
    run.Command("click placeButton");
    EXPECT_TRUE(run.Game().initGame);
}

TEST(WibbetMazeEnd, LeavingFromTheCompleteScreenRemovesThePlanesBeforeTheHomeLoads) {
    MazeRun run;
    const engine::Handle<engine::GameObject> hidden = &run.Place();
    run.Game().generatePlanes->SetActive(true);
    run.TapToStart();
    run.Game().GameOver();
    run.RunFrames(1);
    bool destroyedBeforeTheLoad = false;
    // Registers a bare loader for the home scene that records, at the moment of loading, whether
    // the hidden plane is already gone. Looking after the click would not show which came first.
    run.App().GetSceneManager().RegisterScene(game::SceneNames::Master, [&](engine::SceneManager&) {
        destroyedBeforeTheLoad = hidden.Get() == nullptr;
    });
    run.Command("click exitButton");
    EXPECT_EQ(run.Scene(), std::string(game::SceneNames::Master) + "\n");
    EXPECT_TRUE(destroyedBeforeTheLoad);
}

// The name becomes part of the test's name, so it must be letters and digits. Steps are driver
// commands, except "place" and "start", which stand for the fixture's helpers.
struct LeavingCase {
    const char* name;
    std::vector<std::string> steps;
};

class WibbetMazeLeaving : public ::testing::TestWithParam<LeavingCase> {};

TEST_P(WibbetMazeLeaving, EveryStateHasAWayHome) {
    MazeRun run;
    for (const std::string& step : GetParam().steps) {
        if (step == "place") {
            run.Place();
        } else if (step == "start") {
            run.TapToStart();
        } else {
            run.Command(step);
        }
    }
    // Gives the scene change time to happen before the scene's name is read.
    run.RunFrames(2);
    EXPECT_EQ(run.Scene(), std::string(game::SceneNames::Master) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    States, WibbetMazeLeaving,
    ::testing::Values(LeavingCase{"Setup", {"click homeButton"}}, LeavingCase{"SetupByTheBackKey", {"back"}},
                      LeavingCase{"Placed", {"place", "click closeButton", "click quitScreenYes"}},
                      LeavingCase{"Playing", {"place", "start", "click closeButton", "click quitScreenYes"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The player opens the maze from the home list, tips the view down until a plane is found,
// places the maze, starts, steers a little and leaves.
TEST(WibbetMazeDriver, FromTheHomeListToThePlacedMazeAndBack) {
    testing_support::TempDir dir;
    // A first run only fills the store and quits; the second run uses the same folder and so
    // begins with that progress.
    testing_support::RunScript(
        dir,
        "store set TutorialCompleted string true\nstore set dailyRewardStreak string 1xxxxxx\n"
        "store set SleepMeter int 90\nquit\n",
        "");
    const testing_support::DriverRun run = testing_support::RunScript(
        dir,
        "wait 3\nclick playMinigameButton\nclick WibbetMaze\nframes 2\nscene\nactive bottomPanel\n"
        "look 0 -20\nlook 0 -20\nwait 1.5\nactive placePanel\nclick placeButton\nframes 2\n"
        "active tapToStartText\nactive objective\ntap 540 700\nactive tapToStartText\nlook 4 0\nwait "
        "1\nactive waypoint\n"
        "click closeButton\nclick quitScreenYes\nframes 2\nscene\nquit\n",
        "--set camera_source=test");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // Clicks, scene and active queries print a line, while wait, look, frames and tap print none.
    // The lone false is the start text after the tap.
    EXPECT_EQ(run.out, "ok\nok\nscn_minigame_wibbet-maze\ntrue\ntrue\nok\ntrue\ntrue\nfalse\ntrue\nok\nok\n"
                       "scn_master\n");
}

} // namespace
