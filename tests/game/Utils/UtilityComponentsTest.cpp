/*
 * Puts small helper components on fresh objects in a running game and checks what they have done
 * after a known number of frames or seconds. Most expected values follow from frames of 1/60
 * second, so 60 frames stand for one second.
 */
#include <gtest/gtest.h>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/Utils/HorizontalOnEnable.h"
#include "game/Utils/KillObjectInXSecs.h"
#include "game/Utils/LerpTo.h"
#include "game/Utils/MoveToTargetSceneOnAwake.h"
#include "game/Utils/QuadraticLerpTo.h"
#include "game/Utils/RotateComponent.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

constexpr float Frame = 1.0f / 60.0f;

engine::GameObject& Spawn(GameHarness& game, const std::string& name) {
    return game.App().GetSceneManager().CreateObject(name);
}

bool Exists(GameHarness& game, const std::string& name) {
    return game.App().GetSceneManager().FindByName(name, true) != nullptr;
}

TEST(KillObjectInXSecsTest, DestroysItsObjectOnceItsTimeIsUp) {
    GameHarness game;
    Spawn(game, "Now").AddComponent<game::KillObjectInXSecs>().seconds = 0.0f;
    Spawn(game, "Soon").AddComponent<game::KillObjectInXSecs>().seconds = 0.5f;
    game.RunFrames(1);
    EXPECT_FALSE(Exists(game, "Now"));
    EXPECT_TRUE(Exists(game, "Soon"));
    // One frame and 0.45 seconds make about 0.467, still short of 0.5; the next 0.1 goes past it.
    game.Wait(0.45);
    EXPECT_TRUE(Exists(game, "Soon"));
    game.Wait(0.1);
    EXPECT_FALSE(Exists(game, "Soon"));
}

TEST(QuadraticLerpToTest, FliesAlongItsCurveToANearbyTargetAndStops) {
    GameHarness game;
    engine::GameObject& parent = Spawn(game, "Basket");
    // The parent stands away from the origin, so a mix-up of local and world positions would show
    // in startPos.
    parent.GetTransform().SetPosition({10, 0, 0});
    engine::GameObject& picture =
        game.App().GetSceneManager().CreateObject("Picture", &parent.GetTransform());
    picture.GetTransform().SetPosition({10, 2, 1});
    auto& flight = picture.AddComponent<game::QuadraticLerpTo>();
    const glm::vec3 target{300, 50, 1};
    flight.Init(target);

    EXPECT_EQ(flight.startPos, glm::vec3(10, 2, 1));
    // Init shifts the target's x at random within the spread, so later checks use flight.targetPos
    // and not the requested target.
    EXPECT_LE(std::abs(flight.targetPos.x - target.x), game::QuadraticLerpTo::TargetSpreadX);
    EXPECT_EQ(glm::vec2(flight.targetPos.y, flight.targetPos.z), glm::vec2(target.y, target.z));
    EXPECT_EQ(flight.midPos.x, flight.targetPos.x);
    EXPECT_EQ(flight.midPos.z, flight.targetPos.z);
    EXPECT_GE(flight.midPos.y, 2.1f);
    EXPECT_LE(flight.midPos.y, 2.3f);
    EXPECT_LE(std::abs(flight.rotSpeed), game::QuadraticLerpTo::MaxRotSpeed);

    game.RunFrames(30);
    // Thirty frames are half a second, so the picture should be at 0.5 along the curve.
    const glm::vec3 halfway =
        game::QuadraticLerpTo::PointOnCurve(flight.startPos, flight.midPos, flight.targetPos, 30 * Frame);
    const glm::vec3 at = picture.GetTransform().GetPosition();
    EXPECT_NEAR(at.x, halfway.x, 1e-2f);
    EXPECT_NEAR(at.y, halfway.y, 1e-3f);
    // The turn may be negative while the angle read back is not, so 360 is added before fmod: -45
    // becomes 315.
    EXPECT_NEAR(picture.GetTransform().GetEulerAngles().z,
                std::fmod(flight.rotSpeed * 30 * Frame + 360.0f, 360.0f), 1e-2f);

    // Makes 62 frames in all, just over the second the flight takes, after which the component
    // disables itself.
    game.RunFrames(32);
    EXPECT_FALSE(flight.move);
    EXPECT_FALSE(flight.IsEnabled());
    const glm::vec3 landed = picture.GetTransform().GetPosition();
    EXPECT_NEAR(landed.x, flight.targetPos.x, 1e-2f);
    EXPECT_NEAR(landed.y, flight.targetPos.y, 1e-3f);
}

TEST(QuadraticLerpToTest, TheSameSeedFliesTheSameWay) {
    const auto flightFor = [](std::uint64_t seed) {
        GameHarness::Options options;
        options.seed = seed;
        GameHarness game(options);
        auto& flight = Spawn(game, "Picture").AddComponent<game::QuadraticLerpTo>();
        flight.Init({0, 0, 0});
        // Returns copies, because the flight is gone once the harness ends with this function.
        return std::make_tuple(flight.targetPos, flight.midPos, flight.rotSpeed);
    };
    EXPECT_EQ(flightFor(11), flightFor(11));
    EXPECT_NE(flightFor(11), flightFor(12));
}

TEST(LerpToTest, EasesTowardsItsTargetFasterAsTimeGoesOn) {
    GameHarness game;
    engine::GameObject& object = Spawn(game, "Mover");
    auto& lerp = object.AddComponent<game::LerpTo>();
    lerp.Init({60, 0, 0}, 1.0f);
    game.RunFrames(1);
    // The first step covers 1/60 of the 60 units, so the object is at 1.
    EXPECT_NEAR(object.GetTransform().GetPosition().x, 60.0f * Frame, 1e-3f);
    game.RunFrames(60);
    EXPECT_NEAR(object.GetTransform().GetPosition().x, 60.0f, 1e-3f);
    // Unlike the curved flight, this one keeps its move flag set after arriving.
    EXPECT_TRUE(lerp.move);
}

TEST(RotateComponentTest, TurnsAtItsSpeed) {
    GameHarness game;
    engine::GameObject& object = Spawn(game, "Spinner");
    object.AddComponent<game::RotateComponent>().rotateSpeed = {0, 0, 45};
    game.RunFrames(60);
    EXPECT_NEAR(object.GetTransform().GetEulerAngles().z, 45.0f, 1e-2f);
}

TEST(HorizontalOnEnableTest, ShowingItRebuildsTheRow) {
    GameHarness game;
    engine::GameObject& object = Spawn(game, "Row");
    // The row is hidden while its parts are added, so the group is already assigned when showing
    // it enables the component.
    object.SetActive(false);
    auto& group = object.AddComponent<engine::HorizontalLayoutGroup>();
    object.AddComponent<game::HorizontalOnEnable>().group = &group;
    object.SetActive(true);
    // Showing the row switches the group off, and it comes back on within 0.05 seconds.
    EXPECT_FALSE(group.IsEnabled());
    game.Wait(0.05);
    EXPECT_TRUE(group.IsEnabled());
}

TEST(MoveToTargetSceneOnAwakeTest, LoadsItsSceneWhenCreated) {
    GameHarness game;
    game.Wait(2.5);
    // The scene name goes in as a constructor argument because the component acts on creation, too
    // early for a field set afterwards.
    Spawn(game, "Back").AddComponent<game::MoveToTargetSceneOnAwake>("scn_splash");
    game.RunFrames(1);
    EXPECT_EQ(game.Command("scene"), "scn_splash\n");
}

} // namespace
