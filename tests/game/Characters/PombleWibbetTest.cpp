/*
 * Drives a live pet and checks how it reacts to taps, plays and ends its states, speaks, adapts to
 * its scene and wears costumes. A test picks a scene, asks for a state or feeds a tap, lets frames
 * or time pass, and then reads the state, the animator, the started sounds or the objects. The
 * scene matters throughout: at home, "scn_master", a finished state gives way to the pet's
 * default, while elsewhere it goes to its own fixed end. Most voice tests use the AR scene,
 * because the home here has no screen manager and stays silent.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/effects/Burst.h"
#include "engine/render/Camera.h"
#include "game/Characters/PetTestScene.h"
#include "game/Characters/PinchZoom.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Characters/Squishable.h"
#include "game/Characters/TouchAndDrag.h"
#include "game/Costumes/Costume.h"

namespace {

using game::PombleState;
using game::PombleStateInfo;
using testing_support::PetNeeds;
using testing_support::PetTestScene;
using S = PombleState;

// Taps

struct TapCase {
    PombleState before;
    PombleState reaction;
};

class Tapping : public testing::TestWithParam<TapCase> {};

TEST_P(Tapping, TheRestingStatesReactToATap) {
    // The default room leaves a state alone, where the home would replace a resting one by the
    // default, so the pet is still in the row's state when the tap lands.
    PetTestScene scene;
    scene.Pet().SetState(GetParam().before);
    scene.game.RunFrames(1);
    scene.Tap(scene.OnPet());
    EXPECT_EQ(scene.State(), GetParam().reaction);
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, Tapping,
    testing::Values(TapCase{S::Idle, S::Happy}, TapCase{S::Tired, S::TiredTouch},
                    TapCase{S::IdleSit, S::HappySit}, TapCase{S::UnhappyLoop, S::UnhappyTouch},
                    TapCase{S::TiredSit, S::TiredSitTouch}, TapCase{S::Hungry, S::HungryTouch},
                    TapCase{S::HungrySit, S::HungrySitTouch}, TapCase{S::UnhappySit, S::UnhappySitTouch},
                    // the others carry on
                    TapCase{S::Eating, S::Eating}, TapCase{S::Sleeping, S::Sleeping},
                    TapCase{S::TongueOutSit, S::TongueOutSit}));

// All the cases share one pet. The rejected taps come first, and the accepted one at the end shows
// that the pet could be tapped, so the earlier ones were not ignored for some other reason.
TEST(Tapping, OnlyATapOnThePetCounts) {
    PetTestScene scene;
    scene.Tap(scene.BesidePet());
    EXPECT_EQ(scene.State(), S::Idle) << "beside the pet";

    // The press and the UI's claim go into the same frame, so the pet never sees the press without
    // the claim.
    scene.game.Driver().RunFrame([&](engine::Input& input) {
        input.FeedPointerDown(scene.OnPet());
        input.SetPointerTakenByUi(true);
    });
    scene.Release();
    EXPECT_EQ(scene.State(), S::Idle) << "a press the UI took";

    // The second finger lands only 40 units from the body's centre and both go down and up
    // together, so it is their number that rules the tap out.
    scene.game.Driver().RunFrame([&](engine::Input& input) {
        input.FeedPointerDown(scene.OnPet());
        input.FeedTouchDown(1, scene.OnPet({0.0f, 40.0f}));
    });
    scene.game.Driver().RunFrame([&](engine::Input& input) {
        input.FeedPointerUp(scene.OnPet());
        input.FeedTouchUp(1, scene.OnPet({0.0f, 40.0f}));
    });
    EXPECT_EQ(scene.State(), S::Idle) << "two fingers";

    scene.Tap(scene.OnPet());
    EXPECT_EQ(scene.State(), S::Happy);
}

TEST(Tapping, TheSelfiePetIgnoresTaps) {
    PetTestScene scene("scn_misc_selfie");
    scene.Tap(scene.OnPet());
    EXPECT_EQ(scene.State(), S::Idle);
}

// A tapped pet at home comes back to whatever its default is by the time the reaction ends;
// elsewhere it goes where the reaction always ends.
struct ReturnCase {
    const char* scene;
    PombleState after;
};

class TapReturn : public testing::TestWithParam<ReturnCase> {};

TEST_P(TapReturn, TheHappyReactionEndsWhereTheSceneSays) {
    PetTestScene scene(GetParam().scene);
    scene.Tap(scene.OnPet());
    ASSERT_EQ(scene.State(), S::Happy);
    // Happy picks one of two clips, so the length has to be that of the clip now playing.
    const float length = scene.LengthOf(scene.Playing());
    // The need changes while the reaction runs. Ending in Tired at home shows that the default is
    // read when the clip ends and not when the tap came; in the AR scene the same pet goes to
    // Idle.
    scene.SetNeeds({10, 50, 50});
    scene.game.Wait(length - 0.1);
    EXPECT_EQ(scene.State(), S::Happy) << "plays to its end";
    scene.game.Wait(0.2);
    EXPECT_EQ(scene.State(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Scenes, TapReturn,
                         testing::Values(ReturnCase{"scn_master", S::Tired},
                                         ReturnCase{PetTestScene::AR, S::Idle}));

// Once states

class OnceStates : public testing::TestWithParam<PombleState> {};

TEST_P(OnceStates, EndAfterTheirAnimationInTheDefaultAtHomeAndInTheirOwnEndElsewhere) {
    const PombleStateInfo& row = *PombleStateInfo::Of(GetParam());
    for (const char* sceneName : {"scn_master", PetTestScene::Room}) {
        // Fullness 10 makes the home's default Hungry, so the state reached there can be told from
        // one that simply returned to Idle.
        PetTestScene scene(sceneName, {50, 10, 50});
        scene.Pet().SetState(row.state);
        // Read after SetState, because some states choose their clip as they are entered.
        const float length = scene.LengthOf(scene.Playing());
        ASSERT_GT(length, 0.0f) << row.name;
        scene.game.Wait(length - 0.1);
        EXPECT_EQ(scene.State(), row.state) << row.name << " in " << sceneName;
        scene.game.Wait(0.2);
        const bool home = std::string(sceneName) == "scn_master";
        EXPECT_EQ(scene.State(), home ? S::Hungry : row.endsIn) << row.name << " in " << sceneName;
        // The flag must be set in just one combination, Dance1 ending at home. The same dance in
        // the other room leaves it false.
        EXPECT_EQ(scene.Pet().GetDidFinishDance(), home && row.state == S::Dance1) << row.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OnceStates,
                         testing::Values(S::Happy, S::Unhappy, S::Eating, S::Full, S::WakingUp, S::HappySit,
                                         S::JumpAR, S::WrongAR, S::WaveAR, S::EatSit, S::EatingAR, S::ThrowAR,
                                         S::Dance1, S::LootBox, S::HungryTouch, S::TiredTouch,
                                         S::UnhappyTouch, S::Wardrobe, S::WrongSit, S::HungrySitTouch,
                                         S::TiredSitTouch, S::UnhappySitTouch),
                         [](const testing::TestParamInfo<PombleState>& info) {
                             // Names each case after its state instead of its index. GoogleTest
                             // accepts only letters, digits and underscores here, and the names
                             // must differ.
                             return std::string(PombleStateInfo::Of(info.param)->name);
                         });

TEST(OnceStates, ChooseTheirAnimationVariant) {
    PetTestScene scene;
    std::set<std::string> happy;
    std::set<std::string> wardrobe;
    // The clips are drawn at random, so both have to turn up within 24 tries. If they are equally
    // likely, one of them stays away with a chance of 2 / 2^24, about one in eight million.
    for (int i = 0; i < 24; ++i) {
        scene.Pet().SetState(S::Happy, true);
        happy.insert(scene.Playing());
        scene.Pet().SetState(S::Wardrobe, true);
        wardrobe.insert(scene.Playing());
    }
    EXPECT_EQ(happy, (std::set<std::string>{"happy", "happy2"}));
    EXPECT_EQ(wardrobe, (std::set<std::string>{"wardrobe1", "wardrobe2"}));

    // Has to be stored before the state is entered, as the dance is chosen on entry.
    scene.game.Store().SetInt("EquippedDance", 3);
    scene.Pet().SetState(S::Dance1);
    EXPECT_EQ(scene.Playing(), "danceHype");
    // The text is matched exactly, including the two spaces before stateLength, so it fixes the
    // clip, its length and the format of the log line together.
    EXPECT_EQ(scene.LogCount("animVariation:danceHype  stateLength:6.86"), 1);
}

TEST(OnceStates, TheLootBoxPetAppearsAfterASecondAndAHalf) {
    PetTestScene scene;
    engine::GameObject& body = *scene.Pet().pombleModel->FindChild("body");
    scene.Pet().SetInvisible(true);
    scene.Pet().SetState(S::LootBox);
    // Looks at 1.4 s and at 1.6 s, on either side of the moment when the body comes back.
    scene.game.Wait(1.4);
    EXPECT_FALSE(body.IsActiveSelf());
    scene.game.Wait(0.2);
    EXPECT_TRUE(body.IsActiveSelf());
}

TEST(SetStateToDefault, SnapsAtOnceWithoutAFade) {
    PetTestScene scene("scn_master", {50, 10, 50});
    scene.Pet().SetState(S::Happy);
    // Happy would otherwise play to its end first. The flag is taken up in the next frame, cuts
    // the reaction short and is cleared again, so it works once for each time it is set.
    scene.Pet().setStateToDefault = true;
    scene.game.RunFrames(1);
    EXPECT_EQ(scene.State(), S::Hungry);
    EXPECT_FALSE(scene.Animator().IsInTransition());
    EXPECT_FALSE(scene.Pet().setStateToDefault);
    EXPECT_EQ(scene.LogCount("defaultState:Hungry"), 1);
}

// 36 lies above the range of the states and -1 below it. Both calls must be refused and each must
// leave a line in the log, hence the count of 2.
TEST(SetState, AValueOutsideTheStatesChangesNothing) {
    PetTestScene scene;
    scene.Pet().SetState(static_cast<PombleState>(36));
    scene.Pet().SetState(static_cast<PombleState>(-1));
    EXPECT_EQ(scene.State(), S::Idle);
    EXPECT_EQ(scene.LogCount("pomble default"), 2);
}

// Voice: the AR pet always speaks; at home it speaks only through its screen manager.

TEST(Voice, ATapIntoHappyFadesAndSaysSo) {
    PetTestScene scene(PetTestScene::AR);
    scene.Tap(scene.OnPet());
    ASSERT_EQ(scene.State(), S::Happy);
    EXPECT_EQ(scene.VoiceStarts("/happy-"), 1);
    ASSERT_TRUE(scene.Animator().IsInTransition());
    // While a fade runs, the current state is still the one being left; happy is only the next
    // one.
    EXPECT_EQ(scene.Animator().GetCurrentStateInfo().name, "idle");
    // The fade takes 8 percent of the clip being left, so an idle clip of 2.5 s would give 0.2 s.
    // The checks look 0.05 s before and 0.05 s after its end.
    const float fade = 0.08f * scene.LengthOf("idle");
    scene.game.Wait(fade - 0.05);
    EXPECT_TRUE(scene.Animator().IsInTransition());
    scene.game.Wait(0.1);
    EXPECT_FALSE(scene.Animator().IsInTransition());
}

struct SwapCase {
    PombleState from;
    PombleState to;
};

class PostureSwap : public testing::TestWithParam<SwapCase> {};

TEST_P(PostureSwap, IsInstantAndSilent) {
    PetTestScene scene(PetTestScene::AR);
    scene.Pet().SetState(GetParam().from);
    // Gives the first state time to finish its fade and its opening sound, so that the count taken
    // next is a steady base.
    scene.game.Wait(0.5);
    const int voices = scene.VoiceStarts("voices/");
    scene.Pet().SetState(GetParam().to);
    EXPECT_FALSE(scene.Animator().IsInTransition());
    EXPECT_EQ(scene.Playing(), PombleStateInfo::Of(GetParam().to)->animation);
    // Long enough to catch an idle sound, which comes a second late, and short enough to stay
    // clear of the repeats, which start after five seconds: 0.5 + 1.5 is only 2 s.
    scene.game.Wait(1.5);
    EXPECT_EQ(scene.VoiceStarts("voices/"), voices);
}

// Each pair is the standing and the sitting form of one mood.
INSTANTIATE_TEST_SUITE_P(Twins, PostureSwap,
                         testing::Values(SwapCase{S::Tired, S::TiredSit}, SwapCase{S::TiredSit, S::Tired},
                                         SwapCase{S::Hungry, S::HungrySit}, SwapCase{S::HungrySit, S::Hungry},
                                         SwapCase{S::UnhappyLoop, S::UnhappySit},
                                         SwapCase{S::IdleSit, S::Idle}, SwapCase{S::Idle, S::IdleSit}));

TEST(Voice, ASwitchOfScreenIsInstantAndSilent) {
    PetTestScene scene(PetTestScene::AR);
    // The third argument marks a switch of screen. The Tired entry below leaves it out, and so
    // fades and yawns as usual.
    scene.Pet().SetState(S::Hungry, true, true);
    EXPECT_FALSE(scene.Animator().IsInTransition());
    EXPECT_EQ(scene.VoiceStarts("/hungry-"), 0);
    scene.Pet().SetState(S::Tired);
    EXPECT_TRUE(scene.Animator().IsInTransition()) << "the flag lasts one entry";
    EXPECT_EQ(scene.VoiceStarts("/yawn-"), 1);
}

TEST(Voice, ComingBackFromAReactionDoesNotRepeatTheRestingSound) {
    PetTestScene scene(PetTestScene::AR);
    scene.Pet().SetState(S::Tired);
    scene.Pet().SetState(S::TiredTouch);
    scene.Pet().SetState(S::Tired);
    // One yawn belongs to entering Tired and one to the touch; a repeat on the way back would make
    // it 3.
    EXPECT_EQ(scene.VoiceStarts("/yawn-"), 2);
}

TEST(Voice, RestingStatesSpeakAgainEveryFiveToSevenSeconds) {
    PetTestScene scene(PetTestScene::AR);
    scene.Pet().SetState(S::Tired);
    EXPECT_EQ(scene.VoiceStarts("/yawn-"), 1);
    // The gap is between 5 and 7 s. At 4.9 s no repeat can have come; at 7.1 s the first must
    // have, and a second cannot before 10 s. At 14.2 s the second is due at the latest by 14 s,
    // and a third cannot come before 15 s, so the counts are exact.
    scene.game.Wait(4.9);
    EXPECT_EQ(scene.VoiceStarts("/yawn-"), 1);
    scene.game.Wait(2.2);
    EXPECT_EQ(scene.VoiceStarts("/yawn-"), 2);
    scene.game.Wait(7.1);
    EXPECT_EQ(scene.VoiceStarts("/yawn-"), 3);
}

TEST(Voice, TheIdleSoundComesASecondLate) {
    PetTestScene scene(PetTestScene::AR);
    scene.Pet().SetState(S::Tired);
    scene.Pet().SetState(S::Idle);
    // The sound must be missing at 0.9 s and there at 1.1 s.
    scene.game.Wait(0.9);
    EXPECT_EQ(scene.VoiceStarts("/idle-"), 0);
    scene.game.Wait(0.2);
    EXPECT_EQ(scene.VoiceStarts("/idle-"), 1);
}

TEST(Voice, AtHomeWithoutAScreenManagerThePetIsSilent) {
    PetTestScene scene("scn_master");
    scene.Tap(scene.OnPet());
    ASSERT_EQ(scene.State(), S::Happy);
    scene.Pet().SetState(S::Tired);
    // Longer than the longest gap of 7 s, so a repeat of the resting sound would be caught as well
    // as the one on entry.
    scene.game.Wait(8.0);
    EXPECT_EQ(scene.VoiceStarts("voices/"), 0);
}

// Modes, by the scene the pet is made in

TEST(Modes, TheSceneChoosesTheMode) {
    // One row for each scene, with the mode it gives and which of the three touch components are
    // switched on. The components exist in every mode; only their enabled flag differs. A scene
    // name that means nothing to the pet, such as the test room's, gives "Default".
    const struct {
        const char* scene;
        const char* mode;
        bool squish;
        bool drag;
        bool zoom;
    } cases[] = {
        {"scn_master", "Default", true, false, false},
        {PetTestScene::Room, "Default", true, false, false},
        {PetTestScene::AR, "AR", true, false, false},
        {"scn_misc_selfie", "Selfie", false, true, true},
        {"scn_misc_ar-selfie", "SelfieAR", false, false, false},
    };
    for (const auto& c : cases) {
        PetTestScene scene(c.scene);
        EXPECT_EQ(scene.Pet().GetMode(), c.mode) << c.scene;
        EXPECT_EQ(scene.Squish().IsEnabled(), c.squish) << c.scene;
        EXPECT_EQ(scene.PetObject().GetComponent<game::TouchAndDrag>()->IsEnabled(), c.drag) << c.scene;
        EXPECT_EQ(scene.PetObject().GetComponent<game::PinchZoom>()->IsEnabled(), c.zoom) << c.scene;
    }
}

TEST(Modes, TheSelfiePetStandsBigAndTurnedToTheCamera) {
    PetTestScene scene("scn_misc_selfie");
    const engine::Transform& pet = scene.PetObject().GetTransform();
    EXPECT_EQ(pet.GetLocalScale(), glm::vec3(4.0f));
    EXPECT_NEAR(glm::distance(pet.GetPosition(), glm::vec3(0.0f, -2.0f, -2.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(pet.GetLocalEulerAngles().y, 180.0f, 1e-3f);
    // Only the model inside the pet is lowered, not the pet itself. A costume hangs on the pet, so
    // it needs the same offset, which is checked further down.
    EXPECT_EQ(scene.Pet().pombleModel->GetTransform().GetLocalPosition(), glm::vec3(0.0f, -0.27f, 0.0f));
    const auto& zoom = *scene.PetObject().GetComponent<game::PinchZoom>();
    EXPECT_EQ(zoom.targetObject, &scene.PetObject());
    EXPECT_EQ(zoom.minScale, 3.0f);
    EXPECT_EQ(zoom.maxScale, 6.0f);
}

TEST(Modes, TheARSelfiePetSitsOnTheCamera) {
    PetTestScene scene("scn_misc_ar-selfie");
    const engine::Transform& pet = scene.PetObject().GetTransform();
    // As a child of the camera the pet moves with it, which is why the position and scale are
    // compared in local terms.
    EXPECT_EQ(pet.GetParent(), &engine::Camera::Main()->GetTransform());
    EXPECT_EQ(pet.GetLocalScale(), glm::vec3(0.09f));
    EXPECT_NEAR(glm::distance(pet.GetLocalPosition(), glm::vec3(-0.02f, -0.12f, 0.2f)), 0.0f, 1e-5f);
    EXPECT_EQ(scene.State(), S::IdleSit);
    // The request is accepted for the moment, but by the next frame the pet must be sitting again.
    scene.Pet().SetState(S::Happy);
    scene.game.RunFrames(1);
    EXPECT_EQ(scene.State(), S::IdleSit) << "it stays sitting";
}

TEST(Modes, TheARPetZoomsBetweenTwoAndSix) {
    PetTestScene scene(PetTestScene::AR);
    // The limits are set although the component starts disabled in this mode, so they already hold
    // when zooming is switched on.
    const auto& zoom = *scene.PetObject().GetComponent<game::PinchZoom>();
    EXPECT_EQ(zoom.targetObject, &scene.PetObject());
    EXPECT_EQ(zoom.minScale, 2.0f);
    EXPECT_EQ(zoom.maxScale, 6.0f);
}

// Costumes

engine::GameObject* CostumeChild(const PetTestScene& scene) {
    engine::GameObject* found = nullptr;
    for (engine::Transform* child : scene.PetObject().GetTransform().GetChildren()) {
        if (child->GetGameObject().GetComponent<game::Costume>() != nullptr &&
            !child->GetGameObject().IsDestroyed()) {
            EXPECT_EQ(found, nullptr) << "one costume at a time";
            found = &child->GetGameObject();
        }
    }
    return found;
}

TEST(Costumes, TheModelFitsTheEquippedPet) {
    // The wide cut depends on pet and costume together: pet 1 needs it for costume 3 but not for
    // costume 5, while pet 13 needs it for costume 5. Costume 9 gives the empty model.
    const struct {
        int pet;
        int costume;
        const char* model;
    } cases[] = {{1, 3, "CostumePirateWide"},
                 {7, 3, "CostumePirate"},
                 {13, 5, "CostumeDiscoWide"},
                 {1, 5, "CostumeDisco"},
                 {1, 9, "CostumeEmpty"}};
    for (const auto& c : cases) {
        // The pet is given to the constructor because it must be the equipped one when the game
        // starts.
        PetTestScene scene(PetTestScene::Room, {}, c.pet);
        scene.Pet().SetCostume(c.costume);
        scene.game.RunFrames(1);
        engine::GameObject* costume = CostumeChild(scene);
        ASSERT_NE(costume, nullptr);
        EXPECT_EQ(costume->GetName(), c.model) << "pet " << c.pet << ", costume " << c.costume;
        EXPECT_EQ(costume->GetTransform().GetLocalPosition(), glm::vec3(0.0f));
        EXPECT_EQ(costume->GetTransform().GetLocalScale(), glm::vec3(1.0f));
    }
}

TEST(Costumes, ACostumeStartsInStepWithTheBodyAndFollowsIt) {
    PetTestScene scene;
    scene.Pet().SetState(S::Tired);
    // Takes the body well into its clip; a costume that started from the beginning would then be
    // visibly out of step.
    scene.game.Wait(1.0);
    scene.Pet().SetCostume(2);
    const engine::Animator& costume = *scene.Pet().GetCostume()->GetComponent<game::Costume>()->GetAnimator();
    scene.game.RunFrames(1);
    EXPECT_EQ(costume.GetCurrentStateInfo().name, "tired");
    EXPECT_NEAR(costume.GetCurrentStateInfo().normalizedTime,
                scene.Animator().GetCurrentStateInfo().normalizedTime, 1e-4f);
    scene.Tap(scene.OnPet());
    EXPECT_EQ(scene.State(), S::TiredTouch);
    // The tap has to reach both animators: the costume must be fading to the same clip as the
    // body.
    ASSERT_TRUE(costume.IsInTransition());
    EXPECT_EQ(costume.GetNextStateInfo()->name, "tiredTouch");
}

TEST(Costumes, CostumeZeroOnlyTakesTheCostumeOff) {
    PetTestScene scene;
    scene.Pet().SetCostume(4);
    // Lets the first costume settle before it is replaced, so the next check is about removing a
    // costume that was really worn.
    scene.game.RunFrames(1);
    scene.Pet().SetCostume(1);
    scene.game.RunFrames(1);
    ASSERT_NE(CostumeChild(scene), nullptr);
    EXPECT_EQ(CostumeChild(scene)->GetName(), "CostumeHeadphones") << "the earlier costume is gone";
    scene.Pet().SetCostume(0);
    scene.game.RunFrames(1);
    EXPECT_EQ(CostumeChild(scene), nullptr);
    EXPECT_EQ(scene.Pet().GetCostume(), nullptr);
    // Zero must leave nothing behind, not even the empty model that an unfitting number gives.
    EXPECT_EQ(scene.game.App().GetSceneManager().FindByName("CostumeEmpty", true), nullptr);
}

TEST(Costumes, TheSelfieCostumeSitsWithTheLoweredModel) {
    PetTestScene scene("scn_misc_selfie");
    scene.Pet().SetCostume(6);
    // The same -0.27 by which the selfie's model is lowered; with any other value the clothes
    // would sit off the body.
    EXPECT_EQ(scene.Pet().GetCostume()->GetTransform().GetLocalPosition(), glm::vec3(0.0f, -0.27f, 0.0f));
}

TEST(Invisibility, HidesTheBodyAndTheCostumeAndShowsThemAgain) {
    PetTestScene scene;
    scene.Pet().SetCostume(7);
    scene.game.RunFrames(1);
    engine::GameObject& costumeArt = *scene.Pet().GetCostume()->FindDescendant("costume");
    const auto visible = [&](bool expected) {
        // Each child's own flag is checked, so switching off only the model above them would not
        // pass.
        for (engine::Transform* child : scene.Pet().pombleModel->GetTransform().GetChildren()) {
            EXPECT_EQ(child->GetGameObject().IsActiveSelf(), expected) << child->GetGameObject().GetName();
        }
        EXPECT_EQ(costumeArt.IsActiveSelf(), expected);
    };
    scene.Pet().SetInvisible(true);
    visible(false);
    scene.Pet().SetInvisible(false);
    visible(true);
}

// The tongue comes out with the eating clip's events and stays out only while tongue-out.

TEST(Tongue, ShowsWhileTheEatingClipSaysSo) {
    PetTestScene scene;
    engine::GameObject& tongue = *scene.Pet().tongue;
    EXPECT_FALSE(tongue.IsActiveSelf()) << "hidden at creation";
    scene.Pet().SetState(S::Eating);
    const float length = scene.LengthOf("eat");
    // The waits add up to 10 and then 40 percent of the clip, so the tongue must come out before
    // the first point and go back in before the second.
    scene.game.Wait(0.1 * length);
    EXPECT_TRUE(tongue.IsActiveSelf());
    EXPECT_EQ(scene.LogCount("AnimationEvent - TongueOut"), 1);
    scene.game.Wait(0.3 * length);
    EXPECT_FALSE(tongue.IsActiveSelf());
    EXPECT_EQ(scene.LogCount("AnimationEvent - TongueIn"), 1);

    scene.Pet().SetState(S::TongueOutSit);
    scene.game.Wait(0.5);
    EXPECT_TRUE(tongue.IsActiveSelf()) << "tongue-out keeps it out";
    scene.Pet().SetState(S::IdleSit);
    // No frame runs in between: entering the state must hide the tongue by itself, since no eating
    // clip is there to send TongueIn.
    EXPECT_FALSE(tongue.IsActiveSelf()) << "any other loop state tucks it in";
}

TEST(Crumbs, BurstWhenTheARPetStartsEating) {
    PetTestScene scene(PetTestScene::AR);
    EXPECT_FALSE(scene.Pet().crumbs->IsPlaying());
    scene.Pet().SetState(S::EatingAR);
    // Checked without running a frame, so the burst has to start inside SetState.
    EXPECT_TRUE(scene.Pet().crumbs->IsPlaying());
}

TEST(Mouth, FoodMustReachThePointJustInFrontOfTheMouth) {
    PetTestScene scene;
    // Moves the pet away from the origin, so that a mouth position that ignored the pet's own
    // place would be wrong on every axis.
    scene.PetObject().GetTransform().SetPosition({3.0f, -1.0f, 2.0f});
    const glm::vec3 mouth = scene.Pet().GetValidMouthPosition();
    const engine::Transform& crumbs = scene.Pet().crumbs->GetTransform();
    // The step of 0.125 is taken in the space of the crumbs' parent, so it grows and turns with
    // the pet before it becomes a world position.
    const glm::vec3 expected =
        crumbs.GetParent()->TransformPoint(crumbs.GetLocalPosition() + glm::vec3(0, 0, -0.125f));
    EXPECT_NEAR(glm::distance(mouth, expected), 0.0f, 1e-4f);
    const float scale = scene.PetObject().GetTransform().GetLocalScale().x;
    // The mouth lies (480 - 300) / 512, about 0.352, of the pet's scale above its origin. At a
    // scale of 2 that would be -1 + 0.703, or about -0.297.
    EXPECT_NEAR(mouth.y, -1.0f + scale * (480.0f - 300.0f) / 512.0f, 1e-3f) << "at the drawn mouth";
    EXPECT_LT(mouth.z, 2.0f) << "towards the camera";
}

TEST(Turning, EasesToTheTargetAndStops) {
    PetTestScene scene(PetTestScene::AR);
    engine::Transform& pet = scene.PetObject().GetTransform();
    scene.Pet().RotateTo({0.0f, 180.0f, 0.0f}, 3.0f);
    scene.game.RunFrames(6);
    const float early = pet.GetLocalEulerAngles().y;
    // After six frames the angle must have left 0 but not come near 180, which rules out both a
    // pet that has not started and one that snaps.
    EXPECT_GT(early, 20.0f);
    EXPECT_LT(early, 90.0f);
    scene.game.Wait(5.0);
    EXPECT_NEAR(pet.GetLocalEulerAngles().y, 180.0f, 1e-3f);
    // Pushes the finished pet 10 degrees off its target. A turn that was still active would pull
    // it back towards 180 in the next frame.
    pet.SetLocalEulerAngles({0.0f, 170.0f, 0.0f});
    scene.game.RunFrames(1);
    EXPECT_NEAR(pet.GetLocalEulerAngles().y, 170.0f, 1e-3f) << "the turn is over";
}

} // namespace
