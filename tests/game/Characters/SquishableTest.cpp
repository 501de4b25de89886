/*
 * Drags a simulated finger over the pet and checks how its squash weights, state, voice, costume
 * and the full-squish log line respond. The usual course is to build a scene, set any posture,
 * state or costume, take a screen point on the pet, press there and let PullTo drag the finger in
 * small steps. Hold then lets time pass, so that a weight is read after it has settled rather than
 * in mid-motion. Full squishes are counted through the lines they leave in the log.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkinnedMesh.h"
#include "game/Characters/PetTestScene.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Characters/Squishable.h"
#include "game/Costumes/Costume.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/MeterManager.h"

namespace {

using game::PombleState;
using game::Squishable;
using testing_support::PetTestScene;
using S = PombleState;

constexpr const char* FullSquishLine = "OnFullSquish";

// Pulls the finger down from where it pressed, a few screen units a frame, to `depth`. The body is
// about 600 units tall on the screen, so pulls of up to 250 from its centre stay on it.
void PullTo(PetTestScene& scene, glm::vec2 start, float depth, float step = 20.0f) {
    // The pull starts from the depth the finger is at now, so calls can be chained in either
    // direction. Screen y grows upwards, hence the subtraction: a finger 100 units below `start`
    // has a depth of 100.
    const float from = start.y - scene.game.App().GetInput().GetPointerPosition().y;
    const float direction = depth >= from ? 1.0f : -1.0f;
    for (float at = from; direction * (depth - at) > 0.0f;) {
        // Clamping lands the last step exactly on `depth` and ends the loop. From 0 to 250 in
        // steps of 20 the finger makes twelve moves to 240 and a thirteenth to 250; if it is
        // already there, it makes none.
        at = direction > 0.0f ? std::min(at + step, depth) : std::max(at - step, depth);
        scene.Move(start - glm::vec2(0.0f, at));
    }
}

void Hold(PetTestScene& scene, double seconds) {
    scene.game.Wait(seconds);
}

struct PullCase {
    const char* what;
    bool sitting;
    std::vector<float> depths; // pulled to each in turn, holding a moment at each
    int fullSquishes;
    float deepest; // the weight of the posture's shape at the end
};

class FullSquish : public testing::TestWithParam<PullCase> {};

TEST_P(FullSquish, CountsEachCrossingOfTheDepth) {
    const PullCase& c = GetParam();
    PetTestScene scene;
    // The state and the standing flag are set separately, and both must say sitting before the
    // press for the sitting shape to be the one that is pulled.
    if (c.sitting) {
        scene.Pet().SetState(S::IdleSit);
        scene.Squish().SetIsStanding(false);
    }
    const glm::vec2 start = scene.OnPet();
    scene.Press(start);
    for (const float depth : c.depths) {
        PullTo(scene, start, depth);
        // The second at each depth gives the weight time to catch up with the finger, so a
        // crossing is complete before the next pull begins.
        Hold(scene, 1.0);
    }
    EXPECT_EQ(scene.LogCount(FullSquishLine), c.fullSquishes) << c.what;
    const float weight = c.sitting ? scene.Squish().GetSquishFromTopWhileSittingBlend()
                                   : scene.Squish().GetSquishFromTopBlend();
    EXPECT_NEAR(weight, c.deepest, 0.5f) << c.what;
    scene.Release();
}

// The expected weights grow by 0.3 for each unit pulled: 120 gives 36 standing and 60 gives 18
// sitting. Deeper pulls stop at the cap, so 250 would give 75 but stays at 50 standing, and 200
// would give 60 but stays at 30 sitting. In the case that counts twice, easing back to 100 brings
// the weight to 30, below 40, which lets the next pull count again.
INSTANTIATE_TEST_SUITE_P(
    Pulls, FullSquish,
    testing::Values(PullCase{"standing: past 40 once", false, {250.0f}, 1, 50.0f},
                    PullCase{"standing: held deep counts once", false, {250.0f, 260.0f, 230.0f}, 1, 50.0f},
                    PullCase{"standing: not deep enough", false, {120.0f}, 0, 36.0f},
                    PullCase{
                        "standing: up to 40 and back down again", false, {250.0f, 100.0f, 250.0f}, 2, 50.0f},
                    PullCase{"standing: pushing up stays at 0", false, {-250.0f}, 0, 0.0f},
                    PullCase{"sitting: past 20, no deeper than 30", true, {200.0f}, 1, 30.0f},
                    PullCase{"sitting: not deep enough", true, {60.0f}, 0, 18.0f}));

TEST(Squish, APressThatSlidesOntoThePetStartsWhereItLands) {
    PetTestScene scene;
    const glm::vec2 above = scene.OnPet({0.0f, 600.0f});
    scene.Press(above);
    EXPECT_FALSE(scene.Squish().GetIsBeingTouched());
    glm::vec2 landed = above;
    // The second condition stops the search at the pet's centre, so a press that never takes hold
    // fails the assertion below instead of looping for ever.
    while (!scene.Squish().GetIsBeingTouched() && landed.y > scene.OnPet().y) {
        landed.y -= 20.0f;
        scene.Move(landed);
    }
    ASSERT_TRUE(scene.Squish().GetIsBeingTouched()) << "slid onto the pet";
    // Had the pull been measured from the press, high above the body, the weight would already be
    // large here.
    EXPECT_LT(scene.Squish().GetSquishFromTopBlend(), 5.0f) << "pulling starts where it lands";
    PullTo(scene, landed, 200.0f);
    Hold(scene, 0.5);
    EXPECT_EQ(scene.LogCount(FullSquishLine), 1);
}

TEST(Squish, SlidingOffThePetEndsThePressAndTheShapeRelaxes) {
    PetTestScene scene;
    const glm::vec2 start = scene.OnPet();
    scene.Press(start);
    PullTo(scene, start, 200.0f);
    Hold(scene, 0.3);
    // The finger stays down; leaving the pet is enough to end the touch.
    scene.Move(scene.BesidePet());
    EXPECT_FALSE(scene.Squish().GetIsBeingTouched());
    Hold(scene, 0.5);
    // The accepted band lies at and just below rest: a small swing past it is allowed, but any
    // squash that is left over fails.
    EXPECT_LE(scene.Squish().GetSquishFromTopBlend(), Squishable::RestBlend);
    EXPECT_GT(scene.Squish().GetSquishFromTopBlend(), Squishable::RestBlend - 10.0f) << "comes to rest";
}

TEST(Squish, ThePetStrugglesWhileSquashedAndThenRestsAgain) {
    // With the first meter at only 10 the pet falls back to Tired, so the last check tells a
    // return to its own default from a return to some fixed idle state.
    PetTestScene scene(PetTestScene::Room, {10, 50, 50});
    const glm::vec2 start = scene.OnPet();
    scene.Press(start);
    PullTo(scene, start, 200.0f);
    EXPECT_EQ(scene.State(), S::Squishing);
    EXPECT_GE(scene.VoiceStarts("/squish-"), 1) << "it squeaks";
    scene.Release();
    Hold(scene, 0.5);
    EXPECT_EQ(scene.State(), S::Tired) << "back to its default";
}

TEST(Squish, ASittingPetStrugglesSitting) {
    PetTestScene scene;
    scene.Pet().SetState(S::IdleSit);
    scene.Squish().SetIsStanding(false);
    scene.game.RunFrames(1);
    const glm::vec2 start = scene.OnPet();
    scene.Press(start);
    PullTo(scene, start, 100.0f);
    EXPECT_EQ(scene.State(), S::SquishingSit);
}

TEST(Squish, AStateThatCannotBeSquishedKeepsTheShapesAtRest) {
    PetTestScene scene;
    scene.Pet().SetState(S::Eating);
    EXPECT_FALSE(scene.Squish().GetCanSquish());
    // These comparisons are exact because no frame is run after SetState: the weights must already
    // be at rest, with no easing towards it.
    EXPECT_EQ(scene.Squish().GetSquishFromTopBlend(), Squishable::RestBlend);
    const engine::SkinnedMesh& mesh = *scene.PetObject().GetComponentInChildren<engine::SkinnedMesh>();
    EXPECT_EQ(mesh.GetBlendShapeWeight(0), Squishable::RestBlend) << "written at once";
    const glm::vec2 start = scene.OnPet();
    scene.Press(start);
    PullTo(scene, start, 250.0f);
    EXPECT_EQ(scene.Squish().GetSquishFromTopBlend(), Squishable::RestBlend);
    EXPECT_EQ(scene.Squish().GetSquishFromTopWhileSittingBlend(), Squishable::RestBlend);
    EXPECT_EQ(scene.LogCount(FullSquishLine), 0);
    EXPECT_EQ(scene.State(), S::Eating);
}

TEST(Squish, TheCostumeSquashesWithTheBody) {
    PetTestScene scene;
    scene.Pet().SetCostume(1);
    scene.game.RunFrames(1);
    const engine::SkinnedMesh& costume =
        *scene.Pet().GetCostume()->GetComponent<game::Costume>()->GetSkinnedMesh();
    const glm::vec2 start = scene.OnPet();
    scene.Press(start);
    PullTo(scene, start, 100.0f);
    Hold(scene, 0.3);
    // The lower bound matters as much as the comparison: two shapes both lying at rest would agree
    // with each other as well.
    EXPECT_GT(costume.GetBlendShapeWeight(0), 20.0f);
    EXPECT_NEAR(costume.GetBlendShapeWeight(0), scene.Squish().GetSquishFromTopBlend(), 5.0f);
}

TEST(Squish, AwayFromHomeAFullSquishDoesNotCheerThePetUp) {
    PetTestScene scene(PetTestScene::AR, {50, 50, 50});
    const glm::vec2 start = scene.OnPet();
    scene.Press(start);
    PullTo(scene, start, 250.0f);
    Hold(scene, 0.2);
    // The log line proves that the full squish took place, so the unchanged happiness is not just
    // the result of a pull that fell short.
    EXPECT_EQ(scene.LogCount(FullSquishLine), 1);
    EXPECT_EQ(game::AppManager::instance->GetMeterManager().GetPombleHappinessPercentage(), 50);
}

} // namespace
