/*
 * Checks how the bestie picks its animation, place and visibility from the room, its happiness and
 * the tutorial flag. Open starts a new game session, writes the stored values, and builds a small
 * scene with a camera, four spots and the bestie. Tests then change the fixture's room or the
 * store while the scene runs, advance frames, and read the animator's state back. Roaming starts
 * with a jump at once and repeats every 14 seconds, so many of the waits are measured from the
 * moment Open returns.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/Characters/Bestie.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/BestieManager.h"
#include "game/Misc/DanceManager.h"
#include "game/Scenes/HomeLayout.h"
#include "support/GameHarness.h"

namespace {

using game::Bestie;
using game::HomeLayout;
using testing_support::GameHarness;

// Names of animator states, compared and played exactly as written, so their spelling has to match
// the animator controller's.
const std::vector<std::string> KitchenJumps{"kichenJump_01", "kichenJump_02"};
const std::vector<std::string> BedroomJumps{"bedroomJump_01", "bedroomJump_02"};
const std::vector<std::string> PlayroomJumps{"livingRoomJump_sofa", "livingRoomJump_window",
                                             "livingRoomJump_wiggle"};

bool IsOneOf(const std::string& state, const std::vector<std::string>& states) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

// Used to aim the camera. Names without a case of their own, such as BestieScreen and
// CustomizationScreen, get the disco room's view.
int RoomOf(const std::string& room) {
    if (room == "SleepScreen") {
        return HomeLayout::Bedroom;
    }
    if (room == "HungerScreen") {
        return HomeLayout::Kitchen;
    }
    if (room == "HappyScreen") {
        return HomeLayout::Playroom;
    }
    return HomeLayout::Disco;
}

// A home without its screen manager: the four spots, the room camera and the starter bestie,
// in a room the test chooses.
class BestieTest : public ::testing::Test {
protected:
    // May be called repeatedly in one test; each call replaces the session, so pointers and
    // handles from the call before must not be used again. The store is written before the scene
    // loads, so the bestie finds its happiness and the tutorial flag in place from its first
    // frame.
    void Open(const std::string& startRoom, int bestieHappiness, bool tutorialCompleted = true) {
        session.reset(); // one game at a time
        session = std::make_unique<GameHarness>();
        room = startRoom;
        Game().Store().SetInt("BestieMeter", bestieHappiness);
        Game().Store().SetString("TutorialCompleted", tutorialCompleted ? "true" : "false");
        engine::SceneManager& scenes = Game().App().GetSceneManager();
        scenes.RegisterScene("test_home", [this](engine::SceneManager& s) {
            engine::GameObject& cameraObject = s.CreateObject("MainCamera");
            cameraObject.SetTag(engine::Camera::MainCameraTag);
            cameraObject.GetTransform().SetPosition(HomeLayout::Get().CameraPosition(RoomOf(room)));
            cameraObject.AddComponent<engine::Camera>().fieldOfView = HomeLayout::Get().cameraFieldOfView;
            // The list outlives a session, so the handles left by an earlier Open have to go
            // before the new spots are added.
            spots.clear();
            // The index is the spot number, so the order must agree with the Bestie spot constants
            // and HomeLayout::BestieSpot.
            for (int spot = 0; spot < 4; ++spot) {
                engine::GameObject& place = s.CreateObject("bestieSpot" + std::to_string(spot));
                place.GetTransform().SetPosition(HomeLayout::Get().BestieSpot(spot));
                spots.push_back(&place);
            }
            engine::GameObject* root = s.Instantiate("BestieZippy");
            ASSERT_NE(root, nullptr);
            bestie = root->GetComponent<Bestie>();
            // The bestie has to see later changes to the fixture's room: tests assign a new name
            // to it and expect the bestie to follow one frame later.
            bestie->SetHome(room, spots);
        });
        scenes.LoadSceneNow("test_home");
        // One frame lets the bestie take its spot and begin its first jump, which tests check
        // straight after Open.
        Game().RunFrames(1);
    }

    std::string State() const { return bestie->animator->GetCurrentStateInfo().name; }
    bool ModelShown() const { return bestie->model->IsActiveSelf(); }
    glm::vec3 Position() const { return bestie->GetTransform().GetPosition(); }
    void Tap(glm::vec3 world) {
        const glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        Game().Command("tap " + std::to_string(screen.x) + " " + std::to_string(screen.y));
    }
    // Aims 1.2 above the root's position, to meet the body and not the ground point.
    void TapTheBestie() { Tap(Position() + glm::vec3(0.0f, 1.2f, 0.0f)); }
    // The call is played by the bestie manager's source and not by one on the bestie. Looking it
    // up through the AppManager instance on each call gives the source of the current session.
    const engine::AudioSource& BestieSound() {
        return game::AppManager::instance->GetBestieManager().GetSoundSource();
    }

    GameHarness& Game() { return *session; }

    std::unique_ptr<GameHarness> session;
    std::string room;
    std::vector<engine::Handle<engine::GameObject>> spots;
    // Belongs to the scene and is set again by each Open.
    Bestie* bestie = nullptr;
};

struct RoamCase {
    const char* room;
    int happiness;
    bool tutorialCompleted;
    const std::vector<std::string>* jumps; // nullptr: stands at its spot
    int spot;
};

// Happiness 19 and 20 sit on either side of the roaming limit. The row with 100 during the
// tutorial and the one in the disco room show that happiness alone is not enough.
const RoamCase RoamCases[] = {
    {"HungerScreen", 19, true, nullptr, Bestie::KitchenSpot},
    {"HungerScreen", 20, true, &KitchenJumps, Bestie::KitchenSpot},
    {"HungerScreen", 100, false, nullptr, Bestie::KitchenSpot},
    {"SleepScreen", 20, true, &BedroomJumps, Bestie::BedroomSpot},
    {"SleepScreen", 19, true, nullptr, Bestie::BedroomSpot},
    {"HappyScreen", 100, true, &PlayroomJumps, Bestie::PlayroomSpot},
    {"BestieScreen", 100, true, nullptr, Bestie::DiscoSpot},
};

TEST_F(BestieTest, RoamsOnlyWhenHappyAfterTheTutorialOutsideTheDiscoRoom) {
    for (const RoamCase& c : RoamCases) {
        SCOPED_TRACE(std::string(c.room) + " happiness " + std::to_string(c.happiness) +
                     (c.tutorialCompleted ? "" : " during the tutorial"));
        Open(c.room, c.happiness, c.tutorialCompleted);
        const glm::vec3 spot = HomeLayout::Get().BestieSpot(c.spot);
        EXPECT_NEAR(glm::distance(Position(), spot), 0.0f, 1e-4f);
        if (c.jumps != nullptr) {
            // The first room animation plays at once.
            EXPECT_TRUE(IsOneOf(State(), *c.jumps)) << State();
            continue;
        }
        // Thirty seconds span two full 14-second cooldowns, so a bestie that roamed by mistake
        // would be caught.
        for (int second = 0; second < 30; ++second) {
            Game().Wait(1.0);
            ASSERT_EQ(State(), "idle") << "after " << second + 1 << " s";
            ASSERT_TRUE(ModelShown());
            ASSERT_NEAR(glm::distance(Position(), spot), 0.0f, 1e-4f);
        }
    }
}

// Its happiness written while a room shows: it stops roaming at once, and roams again, its
// cooldown taken up where it stopped.
TEST_F(BestieTest, StopsAndStartsRoamingAsItsHappinessIsWritten) {
    Open("SleepScreen", 50);
    ASSERT_TRUE(IsOneOf(State(), BedroomJumps));
    Game().Store().SetInt("BestieMeter", 19);
    Game().RunFrames(1);
    EXPECT_EQ(State(), "idle");
    Game().Wait(30.0);
    EXPECT_EQ(State(), "idle") << "no jumps while sad";
    Game().Store().SetInt("BestieMeter", 20);
    // The cooldown stopped only a frame or so after the first jump, so nearly all 14 s remain:
    // idle at 13.5 s, jumping by 14.5 s. Had it run on during the sad 30 s, a jump would have come
    // at once.
    Game().Wait(13.5);
    EXPECT_EQ(State(), "idle");
    Game().Wait(1.0);
    EXPECT_TRUE(IsOneOf(State(), BedroomJumps)) << State();
}

TEST_F(BestieTest, PlaysTheNextBedroomJumpFourteenSecondsAfterTheLast) {
    Open("SleepScreen", 50);
    ASSERT_TRUE(IsOneOf(State(), BedroomJumps));
    // At 60 frames a second this is 13.8 s, just short of the cooldown; the 20 frames below take
    // it to about 14.2 s.
    Game().RunFrames(830);
    EXPECT_EQ(State(), "idle");
    Game().RunFrames(20);
    EXPECT_TRUE(IsOneOf(State(), BedroomJumps)) << State();
}

TEST_F(BestieTest, InThePlayRoomItIsOnlySeenWhileItJumps) {
    Open("HappyScreen", 50);
    EXPECT_TRUE(ModelShown());
    Game().Wait(1.0);
    EXPECT_TRUE(IsOneOf(State(), PlayroomJumps));
    EXPECT_TRUE(ModelShown());
    Game().Wait(4.0); // every play-room jump is over by now
    // Covers seconds 5 to 13 frame by frame, so even a single frame with the model showing fails.
    // The 1.5 s after the loop bring the total to 14.5 s, past the next jump.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Game().RunFrames(1);
        ASSERT_EQ(State(), "idle");
        ASSERT_FALSE(ModelShown()) << "frame " << frame;
    }
    Game().Wait(1.5); // 14 s after the first jump began
    EXPECT_TRUE(IsOneOf(State(), PlayroomJumps));
    EXPECT_TRUE(ModelShown());
}

TEST_F(BestieTest, HidesInTheWardrobeAndComesBackInTheNextRoom) {
    Open("CustomizationScreen", 50);
    EXPECT_FALSE(ModelShown());
    // Only the name changes and no scene is loaded, so the bestie itself has to notice and show
    // its model again.
    room = "BestieScreen";
    Game().RunFrames(1);
    EXPECT_TRUE(ModelShown());
    EXPECT_NEAR(glm::distance(Position(), HomeLayout::Get().BestieSpot(Bestie::DiscoSpot)), 0.0f, 1e-4f);
}

TEST_F(BestieTest, FollowsTheRoomItIsShownIn) {
    Open("HungerScreen", 50);
    room = "SleepScreen";
    Game().RunFrames(1);
    EXPECT_NEAR(glm::distance(Position(), HomeLayout::Get().BestieSpot(Bestie::BedroomSpot)), 0.0f, 1e-4f);
}

struct TapCase {
    const char* name;
    bool dancing;
    bool onTheBestie;
    const char* stateAfter;
    bool called;
};

const TapCase TapCases[] = {
    {"a tap on the bestie", false, true, "prototypeJump", true},
    {"a tap beside the bestie", false, false, "idle", false},
    {"a tap on the dancing bestie", true, true, "dancePomble", false},
};

TEST_F(BestieTest, JumpsAndCallsWhenTappedButNotWhileDancing) {
    for (const TapCase& c : TapCases) {
        SCOPED_TRACE(c.name);
        // The bestie does not roam in the disco room, so it stands idle and a change of state can
        // only come from the tap or the dance. A new session for each case also keeps the sound of
        // one case from running into the next.
        Open("BestieScreen", 50);
        if (c.dancing) {
            bestie->Dance();
            Game().RunFrames(1);
            ASSERT_EQ(State(), "dancePomble");
        }
        if (c.onTheBestie) {
            TapTheBestie();
        } else {
            // Same height but 4 units to the side, which misses the bestie.
            Tap(Position() + glm::vec3(-4.0f, 1.2f, 0.0f));
        }
        EXPECT_EQ(State(), c.stateAfter);
        EXPECT_EQ(BestieSound().IsPlaying(), c.called);
    }
}

TEST_F(BestieTest, TheTapJumpEndsInIdle) {
    Open("BestieScreen", 50);
    TapTheBestie();
    ASSERT_EQ(State(), "prototypeJump");
    Game().Wait(1.0);
    EXPECT_EQ(State(), "idle");
}

TEST_F(BestieTest, StopsDancingOutsideTheDiscoRoom) {
    // Happiness 10 is too low for roaming, so the bestie falls back to idle in the kitchen and
    // does not start a jump there. It also shows that dancing has no need of a happy bestie.
    Open("BestieScreen", 10);
    bestie->Dance();
    Game().Wait(1.0);
    EXPECT_EQ(State(), "dancePomble");
    room = "HungerScreen";
    Game().RunFrames(1);
    EXPECT_EQ(State(), "idle");
}

TEST_F(BestieTest, DancesTheEquippedDance) {
    Open("BestieScreen", 50);
    // Written after the scene has loaded, so the choice has to be read when Dance is called and
    // not once at the start.
    Game().Store().SetInt("EquippedDance", 3);
    bestie->Dance();
    Game().RunFrames(1);
    EXPECT_EQ(State(), "danceHype");
    EXPECT_TRUE(bestie->IsDancing());
    bestie->ReturnToIdle();
    // No frame is run first: the return to idle takes effect within the call.
    EXPECT_EQ(State(), "idle");
}

// Each room animation carries the model through its own room and brings it back to rest.
TEST_F(BestieTest, RoomAnimationsStayInTheirRoom) {
    struct RoomJumps {
        const char* room;
        int index;
        const std::vector<std::string>* jumps;
    };
    const RoomJumps rooms[] = {{"SleepScreen", HomeLayout::Bedroom, &BedroomJumps},
                               {"HungerScreen", HomeLayout::Kitchen, &KitchenJumps},
                               {"HappyScreen", HomeLayout::Playroom, &PlayroomJumps}};
    // Half the backdrop's width in world units: pixels divided by pixels per unit. A backdrop 1000
    // pixels wide at 100 pixels per unit would allow 5 to each side of the room's centre.
    const float HalfWidth = HomeLayout::Get().backdropPixels.x * 0.5f / HomeLayout::Get().pixelsPerUnit;
    for (const RoomJumps& r : rooms) {
        for (const std::string& jump : *r.jumps) {
            SCOPED_TRACE(jump);
            Open(r.room, 50);
            // Open has already started a jump of the bestie's choosing; this replaces it with the
            // one under test, from its beginning.
            bestie->animator->Play(jump, 0, 0.0f);
            // Ends when the jump does, or after 6 s. A jump that never finishes is then caught by
            // the idle check below the loop.
            for (int frame = 0; frame < 6 * 60 && State() == jump; ++frame) {
                Game().RunFrames(1);
                const glm::vec3 feet = bestie->model->GetTransform().GetPosition();
                ASSERT_LE(std::abs(feet.x - HomeLayout::Get().RoomCentreX(r.index)), HalfWidth);
                ASSERT_GE(feet.y, 0.0f);
                ASSERT_LE(feet.y, HomeLayout::Get().backdropPixels.y / HomeLayout::Get().pixelsPerUnit);
            }
            EXPECT_EQ(State(), "idle");
            // The animations move the model under the bestie's root, so its local position is what
            // is left over when the jump ends.
            EXPECT_LT(glm::length(bestie->model->GetTransform().GetLocalPosition()), 0.1f);
        }
    }
}

TEST(BestieTable, HasEveryDanceOfTheCatalogueEachWithItsOwnMoves) {
    GameHarness game;
    const game::DanceManager& dances = game::AppManager::instance->GetDanceManager();
    // Created without SetHome, since only the animator's table is read here.
    const engine::GameObject* root = game.App().GetSceneManager().Instantiate("BestieZippy");
    ASSERT_NE(root, nullptr);
    const engine::AnimatorController& table = *root->GetComponent<Bestie>()->animator->GetController();
    const auto& states = table.GetLayers().front().states;
    std::vector<const engine::AnimatorState*> danceStates;
    for (int id = 0; id < dances.GetNumberOfDances(); ++id) {
        const int index = table.GetLayers().front().FindState(dances.GetAnimation(id));
        // A negative index means that the state was not found, so this has to pass before the
        // index is cast to an unsigned type.
        ASSERT_GE(index, 0) << dances.GetAnimation(id);
        danceStates.push_back(&states[static_cast<std::size_t>(index)]);
    }
    for (std::size_t a = 0; a < danceStates.size(); ++a) {
        ASSERT_FALSE(danceStates[a]->position.IsEmpty());
        // Starting at a + 1 compares each pair once and no dance with itself.
        for (std::size_t b = a + 1; b < danceStates.size(); ++b) {
            const auto& first = danceStates[a]->position.GetKeys();
            const auto& second = danceStates[b]->position.GetKeys();
            // The sizes are compared first because std::equal reads as many keys from the second
            // track as the first one has. Times and values must match exactly to count as the
            // same, so one differing key is enough to tell two dances apart.
            const bool same = first.size() == second.size() &&
                              std::equal(first.begin(), first.end(), second.begin(), [](auto& x, auto& y) {
                                  return x.time == y.time && x.value == y.value;
                              });
            EXPECT_FALSE(same) << danceStates[a]->name << " and " << danceStates[b]->name;
        }
    }
}

} // namespace
