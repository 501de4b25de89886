/*
 * Checks bedtime in a cut-down bedroom: the lamp, the energy timers, the blinds, the dimmed room
 * and the bubbles that float while the pet sleeps. Open writes the starting values to the store,
 * builds the scene and keeps what it bound in gauges and pieces, so it has to come before the
 * other helpers. The tests then press the lamp, let time pass and read the pieces, the meters and
 * the store. A bubble leaves the pool to float, ends by a tap, by drifting off or by waking, and
 * returns to the pool, where it can still be inspected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBinding.h"
#include "game/Minigame/Sleep/BlindSlats.h"
#include "game/Minigame/Sleep/Bubble.h"
#include "game/Minigame/Sleep/BubblePool.h"
#include "game/Minigame/Sleep/SleepMinigame.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Scenes/BedtimeBuilder.h"
#include "game/Scenes/GaugesRowBuilder.h"
#include "game/Scenes/HomeLayout.h"
#include "game/Scenes/ScreenFiles.h"
#include "game/UI/SleepMeter.h"
#include "support/GameHarness.h"

namespace {

using game::Bubble;
using game::HomeLayout;
using testing_support::GameHarness;

// Tests name just the values that differ from a pet awake at 50 energy with the tutorial done.
struct Start {
    int energy = 50;
    bool asleep = false;
    bool tutorialCompleted = true;
};

// The bedroom without its screen manager: a camera, the home's interface with only the gauges and
// the bedroom's sleep pieces bound.
class BedtimeTest : public ::testing::Test {
public:
    void Open(const Start& start) {
        engine::Store& store = game.Store();
        // The store is written before the scene is loaded, since a start asleep has to be visible
        // to the pieces as they come up.
        store.SetInt("SleepMeter", start.energy);
        store.SetString("isSleeping", start.asleep ? "isSleeping" : "notSleeping");
        store.SetString("TutorialCompleted", start.tutorialCompleted ? "true" : "false");
        engine::SceneManager& scenes = game.App().GetSceneManager();
        scenes.RegisterScene("test_bedroom", [this](engine::SceneManager& s) {
            engine::GameObject& cameraObject = s.CreateObject("MainCamera");
            cameraObject.SetTag(engine::Camera::MainCameraTag);
            cameraObject.GetTransform().SetPosition(HomeLayout::Get().CameraPosition(HomeLayout::Bedroom));
            cameraObject.AddComponent<engine::Camera>().fieldOfView = HomeLayout::Get().cameraFieldOfView;
            engine::GameObject& room = s.CreateObject("bedroomRoot");
            const engine::ScreenBinding screen(*game::ScreenFiles::Build(s, "home.json", nullptr),
                                               game.Log());
            // Bound before the bedtime pieces, whose builder is handed gauges.sleep.
            gauges = game::BindGaugesRow(screen, nullptr);
            pieces = game::BuildBedtime(s, {HomeLayout::Bedroom, &room.GetTransform()}, screen, *gauges.sleep,
                                        nullptr);
        });
        scenes.LoadSceneNow("test_bedroom");
        game.RunFrames(1);
    }

    game::MeterManager& Meters() { return game::AppManager::instance->GetMeterManager(); }
    int Energy() { return Meters().GetSleepPercentage(); }
    game::SleepMinigame& BubbleGame() { return *pieces.sleepMinigame; }
    // 0 is fully open and 1 fully closed.
    float BlindsShut() { return pieces.blinds->GetComponent<game::BlindSlats>()->GetClosedAmount(); }
    void PressLamp() { ASSERT_EQ(game.Command("click lampButton"), "ok\n"); }
    static std::string StateOf(const Bubble& bubble) { return bubble.animator->GetCurrentStateInfo().name; }
    static engine::Rect ScreenRectOf(const Bubble& bubble) {
        return bubble.GetGameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
    }
    static glm::vec2 ScreenCentreOf(const Bubble& bubble) { return ScreenRectOf(bubble).Center(); }
    // Another bubble over this one's centre, or drifting onto it during the tap's frames, could
    // take a tap meant for it.
    bool IsAloneAtItsCentre(const Bubble& bubble) {
        constexpr float Margin = 20.0f;
        const std::vector<engine::Handle<Bubble>>& spawned = BubbleGame().GetSpawnedBubbles();
        // The other's rectangle is widened by the margin on all four sides: x 100 with width 80
        // becomes 80 to 200. The bubble itself is among those spawned and has to be left out.
        return std::none_of(spawned.begin(), spawned.end(), [&bubble](const Bubble* other) {
            const engine::Rect rect = ScreenRectOf(*other);
            const engine::Rect reach{rect.x - Margin, rect.y - Margin, rect.width + 2 * Margin,
                                     rect.height + 2 * Margin};
            return other != &bubble && reach.Contains(ScreenCentreOf(bubble));
        });
    }
    // Runs frames until a bubble floats whose whole picture is on the screen, clear of the others,
    // within a minute.
    Bubble* WaitForBubbleOnScreen(bool big) {
        // Callers assert the result, which is null when no bubble fits in time. The x limits are
        // set in from the screen's sides because they are compared with the bubble's centre, not
        // its edges.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            game.RunFrames(1);
            for (Bubble* bubble : BubbleGame().GetSpawnedBubbles()) {
                const float x = ScreenCentreOf(*bubble).x;
                if (bubble->IsBig() == big && bubble->CanMove() && x > 250.0f && x < 830.0f &&
                    IsAloneAtItsCentre(*bubble)) {
                    return bubble;
                }
            }
        }
        return nullptr;
    }
    // Runs frames until the bubble is back in the pool, within `seconds`. Looked at then, it is
    // still the bubble that was tapped: the pool hands the last one back first, to the next spawn.
    bool RunUntilReleased(const Bubble& bubble, double seconds) {
        // Seconds are rounded to whole frames. The release is asked about before each frame and
        // once more at the end, so a release in the last frame counts.
        const long frames = std::lround(seconds / game.FrameSeconds());
        for (long frame = 0; frame < frames && !bubble.HasBeenReleased(); ++frame) {
            game.RunFrames(1);
        }
        return bubble.HasBeenReleased();
    }

    // Declared first and so destroyed last, after the gauges and pieces that refer into its scene.
    GameHarness game;
    game::GaugesRow gauges;
    game::BedtimePieces pieces;
};

TEST_F(BedtimeTest, TheLampSwitchesTheEnergyTimersBetweenRefillingAndDraining) {
    Open({.energy = 50});
    game.Wait(36.1);
    EXPECT_EQ(Energy(), 49); // awake: one point per 36 s
    const int xp = game.Store().GetInt("CurrentXP");
    PressLamp();
    EXPECT_TRUE(Meters().IsSleeping());
    EXPECT_EQ(game.Store().GetString("isSleeping"), "isSleeping");
    // The refill is timed from the lamp press: nothing at 62 s, the point at 63.1 s.
    game.Wait(62.0);
    EXPECT_EQ(Energy(), 49);
    game.Wait(1.1);
    EXPECT_EQ(Energy(), 50); // asleep: one point per 63 s, and one XP with it
    EXPECT_EQ(game.Store().GetInt("CurrentXP"), xp + 1);
    PressLamp();
    EXPECT_EQ(game.Store().GetString("isSleeping"), "notSleeping");
    // Draining counts afresh from waking: 36.1 s takes 50 back to 49.
    game.Wait(36.1);
    EXPECT_EQ(Energy(), 49);
}

TEST_F(BedtimeTest, GoingToBedClosesTheBlindsDimsTheRoomAndSwitchesTheLamp) {
    Open({});
    EXPECT_EQ(BlindsShut(), 0.0f);
    EXPECT_TRUE(pieces.lampLight->IsActiveSelf());
    EXPECT_TRUE(pieces.lampIcon->IsActiveSelf());
    EXPECT_FALSE(pieces.lampIconOff->IsActiveSelf());
    PressLamp();
    EXPECT_TRUE(pieces.zzz->IsActiveSelf());
    EXPECT_FALSE(pieces.lampLight->IsActiveSelf());
    EXPECT_FALSE(pieces.lampIcon->IsActiveSelf());
    EXPECT_TRUE(pieces.lampIconOff->IsActiveSelf());
    // The blinds are partway 0.4 s after the lamp and the room is still lit; by 1.4 s both changes
    // have happened.
    game.Wait(0.4);
    EXPECT_FALSE(pieces.faderSleep->IsActiveSelf()); // the room dims half a second after the lamp
    EXPECT_GT(BlindsShut(), 0.0f);
    EXPECT_LT(BlindsShut(), 1.0f);
    game.Wait(1.0);
    EXPECT_TRUE(pieces.faderSleep->IsActiveSelf());
    EXPECT_EQ(BlindsShut(), 1.0f);
    EXPECT_EQ(gauges.sleep->animator->GetCurrentStateInfo().name, "Sleeping");

    PressLamp();
    EXPECT_FALSE(pieces.zzz->IsActiveSelf());
    EXPECT_FALSE(pieces.faderSleep->IsActiveSelf());
    EXPECT_TRUE(pieces.lampLight->IsActiveSelf());
    game.Wait(1.5);
    EXPECT_EQ(BlindsShut(), 0.0f);
    EXPECT_EQ(gauges.sleep->animator->GetCurrentStateInfo().name, "Idle");
}

TEST_F(BedtimeTest, WakingBeforeTheRoomDimsLeavesItLit) {
    Open({});
    PressLamp();
    // 0.2 s is inside the half second before the dimming, so the second press has to cancel it; by
    // 1.2 s it would have shown.
    game.Wait(0.2);
    PressLamp();
    game.Wait(1.0);
    EXPECT_FALSE(pieces.faderSleep->IsActiveSelf());
    EXPECT_EQ(gauges.sleep->animator->GetCurrentStateInfo().name, "Idle");
}

TEST_F(BedtimeTest, AGameStartedAsleepOpensWithTheBlindsClosed) {
    Open({.energy = 40, .asleep = true});
    EXPECT_TRUE(Meters().IsSleeping());
    EXPECT_TRUE(gauges.sleep->isSleeping);
    game.Wait(1.5);
    EXPECT_EQ(BlindsShut(), 1.0f);
    EXPECT_TRUE(pieces.faderSleep->IsActiveSelf());
    EXPECT_TRUE(pieces.zzz->IsActiveSelf());
    EXPECT_TRUE(pieces.lampIconOff->IsActiveSelf());
    EXPECT_TRUE(pieces.sleepIndicators.front()->IsActiveSelf());
    // With the 1.5 s above this makes 63.5 s asleep, enough for one refill point though the lamp
    // was not pressed.
    game.Wait(62.0);
    EXPECT_EQ(Energy(), 41);
}

TEST_F(BedtimeTest, DuringTheTutorialBedtimeClosesTheBlindsButStartsNoBubbles) {
    Open({.tutorialCompleted = false});
    PressLamp();
    // In the drifting test 2.5 s is enough for a first bubble, so 30 s without one shows that none
    // is coming.
    game.Wait(30.0);
    EXPECT_EQ(BlindsShut(), 1.0f);
    EXPECT_FALSE(BubbleGame().IsEnabled());
    EXPECT_TRUE(BubbleGame().GetSpawnedBubbles().empty());
    EXPECT_FALSE(pieces.sleepIndicators.front()->IsActiveSelf());
    EXPECT_EQ(BubbleGame().GetPool().CountInactive(), BubbleGame().GetPool().CountAll());
}

TEST_F(BedtimeTest, AfterTheTutorialBubblesFloatWhileThePetSleeps) {
    Open({});
    // The pool is made and warmed at once, and every warm-up bubble is back in it.
    game.Wait(0.2);
    EXPECT_EQ(BubbleGame().GetPool().CountAll(), game::SleepMinigame::PoolDefaultCapacity);
    EXPECT_EQ(BubbleGame().GetPool().CountInactive(), game::SleepMinigame::PoolDefaultCapacity);
    PressLamp();
    EXPECT_TRUE(BubbleGame().IsEnabled());
    // Brackets the start delay: none 0.1 s before it, exactly one 0.1 s after.
    game.Wait(BubbleGame().startTimeAfterGoToSleep - 0.1);
    EXPECT_TRUE(BubbleGame().GetSpawnedBubbles().empty());
    game.Wait(0.2);
    ASSERT_EQ(BubbleGame().GetSpawnedBubbles().size(), 1u);
    game.Wait(20.0);
    // One comes at least every 3.5 s, and the quickest takes 8.8 s across.
    EXPECT_GE(BubbleGame().GetSpawnedBubbles().size(), 2u);
}

TEST_F(BedtimeTest, WithFullEnergyTheBubbleGameSwitchesItselfOff) {
    Open({.energy = 100});
    PressLamp();
    // The switch-off is looked for after a frame, not straight after the lamp. The pet goes on
    // sleeping without the game.
    game.RunFrames(1);
    EXPECT_FALSE(BubbleGame().IsEnabled());
    game.Wait(10.0);
    EXPECT_TRUE(BubbleGame().GetSpawnedBubbles().empty());
    EXPECT_TRUE(Meters().IsSleeping());
}

TEST_F(BedtimeTest, ABubbleThatDriftsOffFadesAndGivesNothing) {
    Open({.energy = 50});
    PressLamp();
    game.Wait(2.5);
    ASSERT_FALSE(BubbleGame().GetSpawnedBubbles().empty());
    Bubble& bubble = *BubbleGame().GetSpawnedBubbles().front();
    // Carries the sign of the side the bubble heads for; comparing magnitudes below makes the
    // check the same both ways.
    const float farSide = bubble.IsGoingLeft() ? -750.0f : 750.0f;
    while (!bubble.IsExploding()) {
        game.RunFrames(1);
    }
    EXPECT_EQ(StateOf(bubble), "Fade");
    EXPECT_GE(std::abs(bubble.GetTransform().GetLocalPosition().x), std::abs(farSide));
    // The sleeping refill takes 63 s for a point, so a crossing shorter than that leaves the 50
    // untouched.
    EXPECT_EQ(Energy(), 50);
    ASSERT_TRUE(RunUntilReleased(bubble, Bubble::FadeSeconds + 0.1));
    EXPECT_FALSE(bubble.GetGameObject().IsActiveSelf());
}

// A small bubble is worth 1 and a big one 3; 98 + 3 would be 101 and stops at 100.
struct TapCase {
    int energy;
    bool big;
    int energyAfter;
};

const TapCase TapCases[] = {
    {50, false, 51}, {50, true, 53}, {98, true, 100}, // capped
};

TEST(BedtimeBubbles, ATappedBubbleGivesItsEnergyAndFliesIntoTheGauge) {
    for (const TapCase& c : TapCases) {
        SCOPED_TRACE(std::to_string(c.energy) + (c.big ? " big" : " small"));
        // A TEST_F body gets one fixture, but each case needs a fresh bedroom. The empty TestBody
        // turns the abstract test class into one that can be created by hand.
        struct Fixture : BedtimeTest {
            void TestBody() override {}
        } test;
        test.Open({.energy = c.energy});
        test.PressLamp();
        Bubble* bubble = test.WaitForBubbleOnScreen(c.big);
        ASSERT_NE(bubble, nullptr);
        const int before = test.Energy();
        const glm::vec2 at = test.ScreenCentreOf(*bubble);
        test.game.Command("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
        // The wait for a bubble lasts a minute at most, under the 63 s of a refill point, so the
        // energy is still the starting one.
        EXPECT_EQ(before, c.energy);
        EXPECT_EQ(test.Energy(), c.energyAfter);
        // A rewarded burst plays Explode, while drifting off and waking play Fade.
        EXPECT_EQ(BedtimeTest::StateOf(*bubble), "Explode");
        bubble->Explode(true); // a second burst gives nothing
        EXPECT_EQ(test.Energy(), c.energyAfter);

        // The flight time below is the distance to this point divided by the flight speed, which
        // CanvasUnitsPerWorldUnit first turns into canvas units a second.
        const glm::vec3 gauge = test.gauges.sleepMeter->GetTransform().GetPosition();
        // However far the bubble was, as fast as it flies, and a little more.
        const float flightSeconds = glm::distance(bubble->GetTransform().GetPosition(), gauge) /
                                    (Bubble::BubbleGoToMeterTargetSpeed * Bubble::CanvasUnitsPerWorldUnit);
        ASSERT_TRUE(test.RunUntilReleased(*bubble, Bubble::FlightDelaySeconds * 2 + flightSeconds + 0.5));
        EXPECT_FALSE(bubble->GetGameObject().IsActiveSelf());
        // The pooled bubble keeps its last position, so it can still be seen to have ended at the
        // gauge.
        EXPECT_LT(glm::distance(bubble->GetTransform().GetPosition(), gauge), 1.0f);
    }
}

TEST_F(BedtimeTest, ABubbleWhoseGaugeIsDestroyedBeforeItsFlightGoesBackToThePool) {
    Open({.energy = 50});
    PressLamp();
    Bubble* bubble = WaitForBubbleOnScreen(false);
    ASSERT_NE(bubble, nullptr);
    const glm::vec2 at = ScreenCentreOf(*bubble);
    game.Command("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
    ASSERT_TRUE(bubble->IsExploding());
    const glm::vec3 burstAt = bubble->GetTransform().GetPosition();
    // The handle answers null once its object is destroyed, where a plain pointer would dangle.
    const engine::Handle<engine::GameObject> gauge = gauges.sleepMeter;
    game.App().GetSceneManager().Destroy(*gauges.sleepMeter);
    game.RunFrames(1);
    EXPECT_EQ(gauge.Get(), nullptr);

    ASSERT_TRUE(RunUntilReleased(*bubble, 1.5));
    EXPECT_FALSE(bubble->GetGameObject().IsActiveSelf());
    EXPECT_EQ(bubble->GetTransform().GetPosition(), burstAt); // it had nowhere to fly
    // The point was given at the tap, so losing the flight doesn't take it back.
    EXPECT_EQ(Energy(), 51);
}

TEST_F(BedtimeTest, WakingUpBurstsTheBubblesWithoutReward) {
    Open({.energy = 50});
    PressLamp();
    game.Wait(12.0);
    // Copied, because the floating list is emptied after waking, while the bubbles themselves live
    // on in the pool.
    const std::vector<engine::Handle<Bubble>> floating = BubbleGame().GetSpawnedBubbles();
    ASSERT_GE(floating.size(), 2u);
    const int energy = Energy();
    PressLamp();
    EXPECT_FALSE(BubbleGame().IsEnabled());
    for (const Bubble* bubble : floating) {
        EXPECT_TRUE(bubble->IsExploding());
        EXPECT_EQ(StateOf(*bubble), "Fade");
    }
    EXPECT_EQ(Energy(), energy);
    game.Wait(0.6);
    for (const Bubble* bubble : floating) {
        EXPECT_FALSE(bubble->GetGameObject().IsActiveSelf());
    }
    game.Wait(10.0);
    EXPECT_TRUE(BubbleGame().GetSpawnedBubbles().empty());
    EXPECT_EQ(BubbleGame().GetPool().CountInactive(), BubbleGame().GetPool().CountAll());
}

} // namespace
