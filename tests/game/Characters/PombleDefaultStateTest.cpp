/*
 * Checks how a pet's resting state is chosen and when the live pet takes it on. Two tables call
 * PombleWibbet::ChooseRestingState directly with made-up surroundings, one for needs and rooms and
 * one for the tutorial's steps, without starting a game. The other tests build a PetTestScene,
 * change the needs or send the pet to sleep, let frames or time pass, and compare its state and
 * its default with what the scene should give.
 */
#include <gtest/gtest.h>

#include "game/Characters/PetTestScene.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/MeterManager.h"

namespace {

using game::PombleState;
using game::PombleWibbet;
using testing_support::PetNeeds;
using testing_support::PetTestScene;
using S = PombleState;

constexpr const char* Sleep = "SleepScreen";
constexpr const char* Hunger = "HungerScreen";
constexpr const char* Bestie = "BestieScreen";
constexpr const char* Play = "HappyScreen";
constexpr const char* Wardrobe = "CustomizationScreen";
constexpr const char* NoScreenManager = "";

struct RestingCase {
    const char* what;
    PetNeeds needs;
    const char* room; // "" = no screen manager
    bool inMaster;
    bool standingInPlayRoom;
    PombleState expected;
};

// Turns a row of the table into the chooser's input. What a row does not name, such as the
// tutorial's fields, keeps the value Surroundings starts with.
PombleWibbet::Surroundings Around(const RestingCase& c) {
    PombleWibbet::Surroundings around;
    // The std::string on the left makes this compare characters; two plain pointers would compare
    // addresses.
    around.hasScreenManager = std::string(c.room) != NoScreenManager;
    around.mainScreen = c.room;
    around.inMasterScene = c.inMaster;
    around.isStandingInHappyScreen = c.standingInPlayRoom;
    around.energy = c.needs.energy;
    around.fullness = c.needs.fullness;
    around.happiness = c.needs.happiness;
    return around;
}

class RestingState : public testing::TestWithParam<RestingCase> {};

TEST_P(RestingState, FollowsTheNeedsAndTheRoom) {
    const RestingCase& c = GetParam();
    EXPECT_EQ(PombleWibbet::ChooseRestingState(Around(c), S::Idle), c.expected) << c.what;
}

constexpr PetNeeds Fine{50, 50, 50};
// All three are low, but energy is the highest of them and happiness the lowest. A chooser that
// picked the smallest value would answer sad here, so expecting Tired proves a fixed order of
// priority.
constexpr PetNeeds AllLow{15, 10, 5};
// This and the next two lower one need to 10 and leave the others at 50, so just one rule can
// apply.
constexpr PetNeeds TiredOnly{10, 50, 50};
constexpr PetNeeds HungryOnly{50, 10, 50};
constexpr PetNeeds SadOnly{50, 50, 10};

// The rooms decide between two forms of each mood: the bedroom, the kitchen and the play room
// before a tap give the sitting one, the disco room and a missing screen manager the standing one.
// For the needs the limit is 20, and 20 itself is still enough: energy 20 with the rest at 50
// gives Idle, while the 15, 10 and 5 used elsewhere count as low.
INSTANTIATE_TEST_SUITE_P(
    Rules, RestingState,
    testing::Values(
        // energy before fullness before happiness
        RestingCase{"tired, hungry and sad: tired shows", AllLow, Bestie, true, false, S::Tired},
        RestingCase{"the same, sitting in the play room before a tap", AllLow, Play, true, false,
                    S::TiredSit},
        RestingCase{"the same, standing in the play room after a tap", AllLow, Play, true, true, S::Tired},
        RestingCase{"hungry and sad: hungry shows", {50, 10, 5}, Bestie, true, false, S::Hungry},
        RestingCase{"tired without a screen manager", AllLow, NoScreenManager, false, false, S::Tired},
        RestingCase{"tired in the bedroom", TiredOnly, Sleep, true, false, S::TiredSit},
        RestingCase{"tired in the kitchen", TiredOnly, Hunger, true, false, S::TiredSit},
        RestingCase{"energy at 20 is not tired", {20, 50, 50}, Bestie, true, false, S::Idle},
        RestingCase{"hungry in the kitchen", HungryOnly, Hunger, true, false, S::HungrySit},
        RestingCase{"hungry in the disco room", HungryOnly, Bestie, true, false, S::Hungry},
        RestingCase{"hungry in the play room before a tap", HungryOnly, Play, true, false, S::HungrySit},
        RestingCase{"hungry without a screen manager", HungryOnly, NoScreenManager, false, false, S::Hungry},
        // happy enough
        RestingCase{"fine in the bedroom at home", Fine, Sleep, true, false, S::IdleSit},
        RestingCase{"fine in the kitchen at home", Fine, Hunger, true, false, S::IdleSit},
        RestingCase{"fine in the play room before a tap", Fine, Play, true, false, S::IdleSit},
        RestingCase{"fine in the play room after a tap", Fine, Play, true, true, S::Idle},
        RestingCase{"fine in the disco room", Fine, Bestie, true, false, S::Idle},
        RestingCase{"fine in the AR scene", Fine, NoScreenManager, false, false, S::Idle},
        RestingCase{"happiness at 20 is content", {50, 50, 20}, Sleep, true, false, S::IdleSit},
        // sad
        RestingCase{"sad without a screen manager", SadOnly, NoScreenManager, false, false, S::UnhappyLoop},
        RestingCase{"sad in the bedroom", SadOnly, Sleep, true, false, S::UnhappySit},
        RestingCase{"sad in the kitchen", SadOnly, Hunger, true, false, S::UnhappySit},
        RestingCase{"sad in the play room before a tap", SadOnly, Play, true, false, S::UnhappySit},
        RestingCase{"sad in the play room after a tap", SadOnly, Play, true, true, S::UnhappyLoop},
        RestingCase{"sad in the disco room", SadOnly, Bestie, true, false, S::UnhappyLoop},
        // the wardrobe shows the pet standing whatever it needs
        RestingCase{"anything in the wardrobe", AllLow, Wardrobe, true, false, S::Idle}));

struct TutorialCase {
    bool hasScreenManager;
    int step;
    PombleState expected;
};

class TutorialRestingState : public testing::TestWithParam<TutorialCase> {};

TEST_P(TutorialRestingState, FollowsTheTutorialsStep) {
    const TutorialCase& c = GetParam();
    PombleWibbet::Surroundings around;
    around.hasScreenManager = c.hasScreenManager;
    // The room is the same for every row with a screen manager, so their different results can
    // come from the step alone.
    around.mainScreen = c.hasScreenManager ? Play : NoScreenManager;
    around.inMasterScene = true;
    around.tutorialCompleted = false;
    around.tutorialStep = c.step;
    around.energy = 5; // the tutorial's states win over the needs
    // Hungry is passed as the current default because no step leads to it. The row without a
    // screen manager can therefore get it only by keeping what it was given; energy 5 would have
    // made it Tired.
    EXPECT_EQ(PombleWibbet::ChooseRestingState(around, S::Hungry), c.expected) << "step " << c.step;
}

// The rows sit on the edges of the bands, so a limit that moves by one step fails: 6 is still
// Idle, 7 and 11 are IdleSit, 12 and 14 Idle, 15 alone is Tired, 16 and 21 are TiredSit, 22 is
// IdleSit and 23 is Idle again.
INSTANTIATE_TEST_SUITE_P(Steps, TutorialRestingState,
                         testing::Values(TutorialCase{false, 10, S::Hungry}, // keeps the current default
                                         TutorialCase{true, -1, S::Idle}, TutorialCase{true, 6, S::Idle},
                                         TutorialCase{true, 7, S::IdleSit},
                                         TutorialCase{true, 11, S::IdleSit}, TutorialCase{true, 12, S::Idle},
                                         TutorialCase{true, 14, S::Idle}, TutorialCase{true, 15, S::Tired},
                                         TutorialCase{true, 16, S::TiredSit},
                                         TutorialCase{true, 21, S::TiredSit},
                                         TutorialCase{true, 22, S::IdleSit},
                                         TutorialCase{true, 23, S::Idle}));

// The live pet: its default follows the needs in every scene, but only the home replaces a
// resting state by it; elsewhere the pet stays in what it was last asked to be.
struct SceneCase {
    const char* scene;
    PetNeeds needs;
    PombleState defaultState;
    PombleState state;
};

class PetInItsScene : public testing::TestWithParam<SceneCase> {};

TEST_P(PetInItsScene, TakesItsDefaultOnlyAtHome) {
    const SceneCase& c = GetParam();
    PetTestScene scene(c.scene, c.needs);
    scene.game.RunFrames(3);
    EXPECT_EQ(scene.Pet().GetDefaultState(), c.defaultState) << c.scene;
    EXPECT_EQ(scene.State(), c.state) << c.scene;
}

// The last two rows are the ones where the columns differ. In the AR scene low energy makes Tired
// the default, yet the pet stays in Idle.
INSTANTIATE_TEST_SUITE_P(Scenes, PetInItsScene,
                         testing::Values(SceneCase{"scn_master", Fine, S::Idle, S::Idle},
                                         SceneCase{"scn_master", TiredOnly, S::Tired, S::Tired},
                                         SceneCase{"scn_master", HungryOnly, S::Hungry, S::Hungry},
                                         SceneCase{"scn_master", SadOnly, S::UnhappyLoop, S::UnhappyLoop},
                                         SceneCase{"scn_master", AllLow, S::Tired, S::Tired},
                                         SceneCase{PetTestScene::AR, TiredOnly, S::Tired, S::Idle},
                                         SceneCase{PetTestScene::Room, SadOnly, S::UnhappyLoop, S::Idle}));

// One pet goes through all the steps, so each also shows that the previous resting state lets go.
// A single frame after the store changes must be enough.
TEST(PetInItsScene, FollowsTheNeedsAsTheyChange) {
    PetTestScene scene("scn_master", Fine);
    const struct {
        PetNeeds needs;
        PombleState expected;
    } steps[] = {{HungryOnly, S::Hungry}, {AllLow, S::Tired}, {SadOnly, S::UnhappyLoop}, {Fine, S::Idle}};
    for (const auto& step : steps) {
        scene.SetNeeds(step.needs);
        scene.game.RunFrames(1);
        EXPECT_EQ(scene.State(), step.expected);
    }
}

// Sleep is entered through FallingAsleep and left through WakingUp, each played to its end.
struct SleepCase {
    const char* scene;
    PombleState afterWaking; // where WakingUp ends
};

class Bedtime : public testing::TestWithParam<SleepCase> {};

TEST_P(Bedtime, FallsAsleepAndWakesUpThroughTheirAnimations) {
    // Fullness 10 makes Hungry the default once the pet is awake. At home WakingUp therefore ends
    // in Hungry; in the AR scene it ends in IdleSit, whatever the needs say.
    PetTestScene scene(GetParam().scene, {50, 10, 50});
    game::MeterManager& meters = game::AppManager::instance->GetMeterManager();
    meters.PutToSleep();
    scene.game.RunFrames(1);
    EXPECT_EQ(scene.State(), S::FallingAsleep);
    // The default is Sleeping at once, while the state still has to pass through FallingAsleep.
    EXPECT_EQ(scene.Pet().GetDefaultState(), S::Sleeping);
    // The two waits straddle the clip's end: about 0.1 s before it the state must hold, and about
    // 0.1 s after it the next one must have begun. Waking is measured in the same way.
    scene.game.Wait(scene.LengthOf("fallingAsleep") - 0.1);
    EXPECT_EQ(scene.State(), S::FallingAsleep);
    scene.game.Wait(0.2);
    EXPECT_EQ(scene.State(), S::Sleeping);
    scene.game.Wait(10.0);
    EXPECT_EQ(scene.State(), S::Sleeping) << "sleeps on";

    meters.WakeUp();
    scene.game.RunFrames(1);
    EXPECT_EQ(scene.State(), S::WakingUp);
    scene.game.Wait(scene.LengthOf("awake") - 0.1);
    EXPECT_EQ(scene.State(), S::WakingUp);
    scene.game.Wait(0.2);
    EXPECT_EQ(scene.State(), GetParam().afterWaking);
}

INSTANTIATE_TEST_SUITE_P(Scenes, Bedtime,
                         testing::Values(SleepCase{"scn_master", S::Hungry},
                                         SleepCase{PetTestScene::AR, S::IdleSit}));

} // namespace
