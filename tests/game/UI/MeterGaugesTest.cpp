/*
 * Checks the gauges of the meter panel: label, fill, warning mark and animator state for values
 * set in the store. Open writes the sleeping flag, builds the row in a scene of its own and loads
 * it; after that, a test changes the store or calls the sleep gauge and runs frames for the gauges
 * to react. Values below 30 warn, except on the sleep gauge of a sleeping pet.
 */
#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/Scenes/GaugesRowBuilder.h"
#include "game/Scenes/ScreenFiles.h"
#include "game/UI/HungerMeter.h"
#include "game/UI/SleepMeter.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// The meter panel's row of gauges on a canvas of its own.
class MeterGaugesTest : public ::testing::Test {
protected:
    // The store is written before the scene loads so that the gauges start up with the right
    // sleeping state. Meter values that matter at the start have to be set before this call too.
    void Open(bool asleep) {
        game.Store().SetString("TutorialCompleted", "true");
        game.Store().SetString("isSleeping", asleep ? "isSleeping" : "notSleeping");
        engine::SceneManager& scenes = game.App().GetSceneManager();
        scenes.RegisterScene("test_gauges", [this](engine::SceneManager& s) {
            engine::Canvas& canvas = engine::UiFactory::CreateCanvas(s, "TestCanvas");
            engine::GameObject* row = game::ScreenFiles::Build(s, "gauges.json", &canvas.GetTransform());
            // gauges points into the loaded scene; loading again, as the case loop does, replaces
            // these pointers.
            gauges = game::BindGaugesRow(engine::ScreenBinding(*row, game.Log()), nullptr);
        });
        scenes.LoadSceneNow("test_gauges");
    }
    game::MeterComponent& Gauge(const std::string& name) {
        return *game.App().GetSceneManager().FindByName(name)->GetComponent<game::MeterComponent>();
    }
    static std::string StateOf(const game::MeterComponent& gauge) {
        return gauge.animator->GetCurrentStateInfo().name;
    }

    GameHarness game;
    game::GaugesRow gauges;
};

struct GaugeCase {
    const char* gauge;
    const char* key;
    int value;
    bool asleep;
    const char* state;
    const char* label;
};

// 29 and 30 stand on either side of the threshold: 29 warns, 30 is calm.
const GaugeCase GaugeCases[] = {
    {"happyMeter", "HappyMeter", 29, false, "Warning", "29%"},
    {"happyMeter", "HappyMeter", 30, false, "Idle", "30%"},
    {"hungerMeter", "HungerMeter", 0, false, "Warning", "0%"},
    {"hungerMeter", "HungerMeter", 100, false, "Idle", "100%"},
    {"bestieMeter", "BestieMeter", 29, false, "Warning", "29%"},
    {"bestieMeter", "BestieMeter", 30, false, "Idle", "30%"},
    {"sleepMeter", "SleepMeter", 29, false, "Warning", "29%"},
    {"sleepMeter", "SleepMeter", 30, false, "Idle", "30%"},
    {"sleepMeter", "SleepMeter", 3, true, "Sleeping", "3%"}, // a sleeping pet's gauge never warns
    {"sleepMeter", "SleepMeter", 0, true, "Sleeping", "0%"},
};

TEST_F(MeterGaugesTest, ShowTheValueAndWarnBelowThirtyWhileAwake) {
    for (const GaugeCase& c : GaugeCases) {
        SCOPED_TRACE(std::string(c.gauge) + " " + std::to_string(c.value) + (c.asleep ? " asleep" : ""));
        // One game serves all the cases, so values from earlier ones stay in the store; only the
        // gauge named by the case is checked.
        game.Store().SetInt(c.key, c.value);
        Open(c.asleep);
        // Gives the animator time to reach the state for the value before the frames are counted.
        game.Wait(1.0);
        const game::MeterComponent& gauge = Gauge(c.gauge);
        EXPECT_EQ(gauge.label->GetText(), c.label);
        EXPECT_FLOAT_EQ(gauge.slider->GetFillAmount(), static_cast<float>(c.value) / 100.0f);
        ASSERT_NE(gauge.warningMark, nullptr);
        EXPECT_EQ(gauge.warningMark->IsActiveSelf(), std::string(c.state) == "Warning"); // in colour too
        // The state holds frame after frame.
        for (int frame = 0; frame < 90; ++frame) {
            game.RunFrames(1);
            // Checked on each frame, since a state that flickers between warning and calm could
            // look right at the end.
            ASSERT_EQ(StateOf(gauge), c.state) << "frame " << frame;
        }
    }
}

// Deactivate is set on every calm frame and no calm transition takes it; it must not switch a
// warning that starts later off again.
TEST_F(MeterGaugesTest, AWarningThatStartsAfterCalmFramesKeepsPlaying) {
    game.Store().SetInt("HappyMeter", 60);
    Open(false);
    game.Wait(2.0);
    const game::MeterComponent& gauge = Gauge("happyMeter");
    ASSERT_EQ(StateOf(gauge), "Idle");
    const engine::Transform& body = gauge.animator->GetTransform();
    // The calm body sits at its origin; the end of the test checks that the warning gives that
    // position back.
    EXPECT_EQ(body.GetLocalPosition(), glm::vec3(0.0f));

    game.Store().SetInt("HappyMeter", 12);
    game.Wait(0.2); // past the cross-fade into the warning
    float largestTilt = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        game.RunFrames(1);
        ASSERT_EQ(StateOf(gauge), "Warning") << "frame " << frame;
        ASSERT_FALSE(gauge.animator->IsInTransition()) << "frame " << frame;
        // The roll may go either way, so the largest absolute value is kept; glm::roll returns
        // radians, converted before the comparison with 3 degrees.
        largestTilt = std::max(largestTilt, std::abs(glm::roll(body.GetLocalRotation())));
    }
    EXPECT_GT(glm::degrees(largestTilt), 3.0f); // it visibly shakes
    EXPECT_EQ(gauge.label->GetText(), "12%");

    // 30 is the lowest calm value, so this ends the warning at the threshold itself.
    game.Store().SetInt("HappyMeter", 30);
    game.Wait(0.1);
    EXPECT_EQ(StateOf(gauge), "Idle");
    EXPECT_EQ(body.GetLocalPosition(), glm::vec3(0.0f));
}

TEST_F(MeterGaugesTest, TheEnergyGaugeWarnsAgainOnceThePetWakes) {
    game.Store().SetInt("SleepMeter", 10);
    Open(true);
    game.Wait(1.0);
    game::SleepMeter& sleep = *gauges.sleep;
    ASSERT_EQ(StateOf(sleep), "Sleeping");
    sleep.WakeUp();
    game.Wait(0.5);
    EXPECT_EQ(StateOf(sleep), "Warning");
    // Asleep again: the warning gives way to the sleeping look, twice in a row.
    sleep.PutToSleep();
    // A second call while already asleep must not disturb the change to Sleeping.
    sleep.PutToSleep();
    game.Wait(1.0);
    EXPECT_EQ(StateOf(sleep), "Sleeping");
    sleep.WakeUp();
    game.Wait(0.5);
    EXPECT_EQ(StateOf(sleep), "Warning");
}

TEST_F(MeterGaugesTest, TheLabelFollowsTheMeter) {
    game.Store().SetInt("HungerMeter", 45);
    Open(false);
    game.RunFrames(2);
    EXPECT_EQ(gauges.hunger->label->GetText(), "45%");
    game.Store().SetInt("HungerMeter", 44);
    // One frame is enough: the gauge follows the store rather than a value kept from loading.
    game.RunFrames(1);
    EXPECT_EQ(gauges.hunger->label->GetText(), "44%");
    EXPECT_FLOAT_EQ(gauges.hunger->slider->GetFillAmount(), 0.44f);
}

TEST_F(MeterGaugesTest, TheRowHasEachGaugeAndItsHiddenGlowByName) {
    Open(false);
    game.RunFrames(1);
    for (const char* name : {"happyMeter", "hungerMeter", "bestieMeter", "sleepMeter"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(game.Command(std::string("active ") + name), "true\n");
        EXPECT_EQ(game.Command(std::string("active ") + name + "Glow"), "false\n");
    }
    // The row keeps both the component and its object; they must belong to the same gauge.
    EXPECT_EQ(gauges.sleepMeter, &gauges.sleep->GetGameObject());
    EXPECT_EQ(gauges.happyMeterGlow->GetName(), "happyMeterGlow");
}

} // namespace
