/*
 * Checks the two touch gestures on the pet in the selfie scene: pinching to scale it and dragging
 * it with one finger. Pinch feeds both fingers straight into the input, frame by frame, while the
 * drag tests use the scene's Press, Move and Release. Both gestures depend on where the touch
 * begins, so each has a test that starts beside the pet and expects no change at all.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/Characters/PetTestScene.h"
#include "game/Characters/PombleWibbet.h"

namespace {

using testing_support::PetTestScene;

// Two fingers that begin together and spread (or close) by `spread` screen units a frame.
void Pinch(PetTestScene& scene, glm::vec2 first, glm::vec2 second, float spread, int frames) {
    scene.game.Driver().RunFrame([&](engine::Input& input) {
        input.FeedTouchDown(0, first);
        input.FeedTouchDown(1, second);
    });
    // Kept outside the loop so that the fingers lift where they last were; lifting them elsewhere
    // would add a jump to the gesture.
    glm::vec2 apart(0.0f);
    for (int i = 1; i <= frames; ++i) {
        // Each finger takes half of the spread, so the gap changes by `spread` a frame: 100 units
        // apart with a spread of 30 becomes 250 after five frames.
        apart = glm::vec2(spread * static_cast<float>(i) / 2.0f, 0.0f);
        scene.game.Driver().RunFrame([&](engine::Input& input) {
            input.FeedTouchMove(0, first - apart);
            input.FeedTouchMove(1, second + apart);
        });
    }
    scene.game.Driver().RunFrame([&](engine::Input& input) {
        input.FeedTouchUp(0, first - apart);
        input.FeedTouchUp(1, second + apart);
    });
}

// One axis stands for the scale here; the checks at the limits compare all three.
float Scale(const PetTestScene& scene) {
    return scene.PetObject().GetTransform().GetLocalScale().x;
}

TEST(PinchZoom, APinchThatStartsOffThePetDoesNotZoom) {
    PetTestScene scene("scn_misc_selfie");
    const glm::vec2 beside = scene.BesidePet();
    Pinch(scene, beside, beside + glm::vec2(100.0f, 0.0f), 30.0f, 20);
    // The gap grows from 100 to 700 units, so the scale of 4 holds because of where the pinch
    // began, not because it was small.
    EXPECT_EQ(Scale(scene), 4.0f);
}

TEST(PinchZoom, SpreadingOnThePetEnlargesItUpToTheLimitAndClosingShrinksIt) {
    PetTestScene scene("scn_misc_selfie");
    const glm::vec2 onPet = scene.OnPet();
    Pinch(scene, onPet, onPet + glm::vec2(100.0f, 0.0f), 30.0f, 5);
    const float grown = Scale(scene);
    EXPECT_GT(grown, 4.0f);
    // Staying under 6 shows that this pinch was not cut off by the limit, so growth and clamping
    // are tested apart.
    EXPECT_LT(grown, 6.0f);
    Pinch(scene, onPet, onPet + glm::vec2(100.0f, 0.0f), 60.0f, 60);
    EXPECT_EQ(scene.PetObject().GetTransform().GetLocalScale(), glm::vec3(6.0f)) << "held at the limit";
    // The three pinches build on each other, this one starting from the scale of 6. The fingers
    // begin 600 units apart and close by 500, so they end 100 apart and never cross.
    Pinch(scene, onPet - glm::vec2(300.0f, 0.0f), onPet + glm::vec2(300.0f, 0.0f), -10.0f, 50);
    EXPECT_EQ(scene.PetObject().GetTransform().GetLocalScale(), glm::vec3(3.0f)) << "and at the lower one";
}

TEST(TouchAndDrag, AFingerCarriesThePetAtItsOwnDepth) {
    PetTestScene scene("scn_misc_selfie");
    engine::Transform& pet = scene.PetObject().GetTransform();
    const float depth = pet.GetPosition().z;
    const glm::vec2 start = scene.OnPet();
    scene.Press(start);
    const glm::vec2 end = start + glm::vec2(150.0f, -100.0f);
    scene.Move(start + glm::vec2(50.0f, -30.0f));
    scene.Move(end);
    // Only x and y are taken from this point, which lies under the finger 10 units from the
    // camera. The pet's z is compared with the depth it had before the press.
    const glm::vec3 expected = engine::Camera::Main()->ScreenToWorldPoint({end, 10.0f});
    EXPECT_NEAR(pet.GetPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(pet.GetPosition().y, expected.y, 1e-3f);
    EXPECT_EQ(pet.GetPosition().z, depth);
    scene.Release();
    const glm::vec3 dropped = pet.GetPosition();
    // The finger moves back to where it began, so a pet that was still held would visibly follow
    // it.
    scene.Move(start);
    EXPECT_EQ(pet.GetPosition(), dropped) << "let go";
}

TEST(TouchAndDrag, ATouchBesideThePetCarriesNothing) {
    PetTestScene scene("scn_misc_selfie");
    const glm::vec3 before = scene.PetObject().GetTransform().GetPosition();
    const glm::vec2 beside = scene.BesidePet();
    scene.Press(beside);
    scene.Move(beside + glm::vec2(-200.0f, 0.0f));
    scene.Release();
    EXPECT_EQ(scene.PetObject().GetTransform().GetPosition(), before);
}

} // namespace
