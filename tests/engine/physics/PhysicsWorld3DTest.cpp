/*
 * Exercises the 3D world through its public calls: rays, scaled and moved colliders, scene
 * changes, landing, triggers, force modes, kinematic and child colliders, and changes made from
 * inside a callback. Sphere makes a collider without a body, Ball adds a body to it, and HitName
 * turns a ray's result into a name that a table can compare. Tests place their objects, step the
 * app where motion matters, and read transforms, velocities and the ContactRecorder. Several
 * queries run without a frame in between on purpose, because the world must then see the game's
 * latest changes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTestApp.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using physics_test::ContactRecorder;
using physics_test::PhysicsTestApp;

class PhysicsWorld3DTest : public ::testing::Test {
protected:
    PhysicsTestApp test;

    engine::PhysicsWorld3D& World() { return engine::PhysicsWorld3D::For(test.app); }

    // Without a body the sphere stays where it is; Ball builds on it.
    engine::SphereCollider& Sphere(const char* name, const glm::vec3& at, float radius = 0.5f) {
        auto& sphere = test.Create(name, at).AddComponent<engine::SphereCollider>();
        sphere.SetRadius(radius);
        return sphere;
    }
    engine::Rigidbody& Ball(const char* name, const glm::vec3& at, float radius = 0.5f) {
        engine::GameObject& ball = Sphere(name, at, radius).GetGameObject();
        return ball.AddComponent<engine::Rigidbody>();
    }
    // An empty name stands for a miss, so hits and misses fit in one column of a table.
    std::string HitName(const engine::Ray& ray, float maxDistance = engine::PhysicsWorld3D::MaxRayDistance,
                        std::uint32_t mask = engine::LayerMask::DefaultRaycastLayers, bool triggers = true) {
        const auto hit = World().Raycast(ray, maxDistance, mask, triggers);
        return hit ? hit->GetGameObject().GetName() : "";
    }
};

// Seen from the origin along z, Zone begins at 1.75, Hidden at 2.75, Near at 4.5 and Box at 7.
// Zone is a trigger and Hidden is on the layer that default rays skip.
TEST_F(PhysicsWorld3DTest, RayCastsFindTheNearestColliderTheyMayLookAt) {
    Sphere("Near", {0, 0, 5});
    test.Create("Box", {0, 0, 8}).AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    auto& hidden = Sphere("Hidden", {0, 0, 3}, 0.25f);
    hidden.SetLayer(engine::LayerMask::IgnoreRaycast);
    auto& zone = Sphere("Zone", {0, 0, 2}, 0.25f);
    zone.SetTrigger(true);
    const engine::Ray forward{{0, 0, 0}, {0, 0, 1}};

    struct Case {
        engine::Ray ray;
        float maxDistance;
        std::uint32_t mask;
        bool triggers;
        const char* expected;
    };
    // Each filter removes the nearest candidate and uncovers the next: without triggers the
    // default ray passes Zone and Hidden and finds Near. A reach of 4.4 ends just before Near at
    // 4.5. The ray from z = 20 meets Box from behind, and the one at x = 3 passes beside
    // everything. The last mask names a layer that none of these objects is on.
    for (const Case& c : {
             Case{forward, 100, engine::LayerMask::DefaultRaycastLayers, true, "Zone"},
             Case{forward, 100, engine::LayerMask::DefaultRaycastLayers, false, "Near"},
             Case{forward, 100, engine::LayerMask::Everything, false, "Hidden"},
             Case{forward, 4.4f, engine::LayerMask::DefaultRaycastLayers, false, ""},
             Case{{{0, 0, 20}, {0, 0, -2}}, 100, engine::LayerMask::DefaultRaycastLayers, false, "Box"},
             Case{{{3, 0, 0}, {0, 0, 1}}, 100, engine::LayerMask::Everything, true, ""},
             Case{forward, 100, engine::LayerMask::Of(5), true, ""},
         }) {
        EXPECT_EQ(HitName(c.ray, c.maxDistance, c.mask, c.triggers), c.expected)
            << c.ray.origin.z << " max " << c.maxDistance << " mask " << c.mask << " triggers " << c.triggers;
    }

    // The direction has length 3, yet the distance is 4.5 in world units, so it is normalised
    // first. The normal points back along the ray.
    const auto hit = World().Raycast(glm::vec3(0, 0, 0), glm::vec3(0, 0, 3), 100,
                                     engine::LayerMask::DefaultRaycastLayers, false);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit->rigidbody, nullptr);

    const auto all = World().RaycastAll(forward, 100, engine::LayerMask::Everything, true);
    std::vector<std::string> names;
    for (const auto& h : all) {
        names.push_back(h.GetGameObject().GetName());
    }
    // Sorted by distance, not by creation: Near was made first but comes third.
    EXPECT_EQ(names, (std::vector<std::string>{"Zone", "Hidden", "Near", "Box"}));
}

TEST_F(PhysicsWorld3DTest, CollidersFollowTheirObjectsAndTheirScale) {
    engine::GameObject& pet = Sphere("PombleWibbet", {0, 0, 5}).GetGameObject();
    const engine::Ray forward{{0, 0, 0}, {0, 0, 1}};
    EXPECT_NEAR(World().Raycast(forward)->distance, 4.5f, 1e-3f);
    // The radius becomes 0.5 · 4 = 2, so the surface moves from 4.5 to 5 - 2 = 3. At z = 10 it
    // lies at 8. Neither change is followed by a frame before the ray is cast.
    pet.GetTransform().SetLocalScale(glm::vec3(4.0f));
    EXPECT_NEAR(World().Raycast(forward)->distance, 3.0f, 1e-3f) << "radius 0.5 at scale 4";
    pet.GetTransform().SetPosition({0, 0, 10});
    EXPECT_NEAR(World().Raycast(forward)->distance, 8.0f, 1e-3f)
        << "the game moved it; the ray sees it there";
    pet.SetActive(false);
    EXPECT_FALSE(World().Raycast(forward).has_value()) << "an inactive object has no collider";
    pet.SetActive(true);
    test.app.GetSceneManager().Destroy(pet);
    // Destroying needs a frame to take effect, unlike SetActive above, which the next ray already
    // sees.
    test.RunFrames(1);
    EXPECT_FALSE(World().Raycast(forward).has_value()) << "a destroyed object takes its collider along";
}

TEST_F(PhysicsWorld3DTest, ASceneLoadTakesItsBodiesAlongAndKeepsTheWorld) {
    engine::SceneManager& scenes = test.app.GetSceneManager();
    scenes.RegisterScene("scn_minigame_taco-toss", [](engine::SceneManager& manager) {
        engine::GameObject& taco = manager.CreateObject("Taco");
        taco.AddComponent<engine::SphereCollider>();
        taco.AddComponent<engine::Rigidbody>();
    });
    scenes.RegisterScene("scn_master", [](engine::SceneManager&) {});
    scenes.LoadSceneNow("scn_minigame_taco-toss");
    test.RunFrames(1);
    // The pointer is kept so that the check after the scene change can tell the same world from a
    // new one.
    engine::PhysicsWorld3D* world = test.app.GetSystem<engine::PhysicsWorld3D>();
    ASSERT_NE(world, nullptr) << "made by the first collider";
    EXPECT_TRUE(world->Raycast({{0, -20, 0}, {0, 1, 0}}).has_value());
    scenes.LoadScene("scn_master");
    // Gives the requested scene change time to happen before the world is searched for the taco.
    test.RunFrames(2);
    EXPECT_EQ(test.app.GetSystem<engine::PhysicsWorld3D>(), world);
    EXPECT_FALSE(world->Raycast({{0, -200, 0}, {0, 1, 0}}).has_value());
}

TEST_F(PhysicsWorld3DTest, ABallFallsUnderGravityAndLandsOnTheGroundOnce) {
    test.Create("GroundPlane").AddComponent<engine::PlaneCollider>();
    engine::Rigidbody& ball = Ball("Ball", {0, 5, 0});
    auto& heard = ball.GetGameObject().AddComponent<ContactRecorder>();

    test.RunSeconds(0.5f);
    // Free fall: 5 - g t² / 2 after half a second, within the integrator's error of one step.
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 5.0f - 9.81f * 0.125f, 0.06f);
    // Gravity is constant, so the steps add up to g·t and the speed can be checked far more
    // tightly than the height.
    EXPECT_NEAR(ball.GetVelocity().y, -9.81f * 0.5f, 1e-3f);
    EXPECT_TRUE(heard.heard.empty());

    test.RunSeconds(2.0f);
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 0.5f, 0.02f) << "it rests on the plane";
    EXPECT_EQ(heard.heard, std::vector<std::string>{"collision enter GroundPlane"});
    ASSERT_EQ(heard.enters.size(), 1u);
    const engine::Collision& landing = heard.enters.front();
    // The centre drops 4.5 units, which gives about 9.4 m/s at the plane.
    EXPECT_GT(landing.relativeVelocity.y, 9.0f) << "the ground came up at it at about 10 m/s";
    ASSERT_FALSE(landing.contacts.empty());
    EXPECT_NEAR(landing.contacts.front().normal.y, 1.0f, 1e-3f) << "the normal points away from the ground";
    EXPECT_EQ(landing.rigidbody, nullptr);

    // Thrown up at 10 m/s the ball is still near y = 4.3 after half a second, so the exit is the
    // last thing heard and no second landing follows.
    ball.AddForce({0, 10, 0}, engine::ForceMode::VelocityChange);
    test.RunSeconds(0.5f);
    EXPECT_EQ(heard.heard.back(), "collision exit GroundPlane");
}

// The world keeps small pools of contacts; a crowd beyond them still lands and is heard.
TEST_F(PhysicsWorld3DTest, MoreTouchingPairsThanPooledStillCollide) {
    test.Create("GroundPlane").AddComponent<engine::PlaneCollider>();
    // 400 balls, 1.5 apart with a diameter of 1, so no ball touches a neighbour and the plane is
    // the one thing to be heard. Ball 45 goes to column 5 and row 2, that is x = 7.5 and z = 3.
    constexpr int Side = 20;
    std::vector<engine::Rigidbody*> balls;
    std::vector<ContactRecorder*> heard;
    for (int i = 0; i < Side * Side; ++i) {
        engine::Rigidbody& ball =
            Ball(("Ball" + std::to_string(i)).c_str(),
                 {static_cast<float>(i % Side) * 1.5f, 1.0f, static_cast<float>(i / Side) * 1.5f});
        balls.push_back(&ball);
        heard.push_back(&ball.GetGameObject().AddComponent<ContactRecorder>());
    }

    test.RunSeconds(1.5f);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        EXPECT_NEAR(balls[i]->GetTransform().GetPosition().y, 0.5f, 0.02f) << "ball " << i;
        EXPECT_EQ(heard[i]->heard, std::vector<std::string>{"collision enter GroundPlane"}) << "ball " << i;
    }
}

TEST_F(PhysicsWorld3DTest, TriggersReportEnterAndExitToBothSides) {
    auto& zone = test.Create("BasketSoundCheck", {0, 0, 5}).AddComponent<engine::BoxCollider>();
    // Spans z from 4.5 to 5.5. The taco of radius 0.25 moves at 5 per second, so it enters at 4.25
    // after 0.85 s and leaves at 5.75 after 1.15 s.
    zone.SetSize({2, 2, 1});
    zone.SetTrigger(true);
    auto& zoneHeard = zone.GetGameObject().AddComponent<ContactRecorder>();
    engine::Rigidbody& taco = Ball("Taco", {0, 0, 0}, 0.25f);
    taco.SetUseGravity(false);
    taco.SetVelocity({0, 0, 5});
    auto& tacoHeard = taco.GetGameObject().AddComponent<ContactRecorder>();

    test.RunSeconds(2.0f);
    EXPECT_EQ(tacoHeard.heard,
              (std::vector<std::string>{"trigger enter BasketSoundCheck", "trigger exit BasketSoundCheck"}));
    EXPECT_EQ(zoneHeard.heard, (std::vector<std::string>{"trigger enter Taco", "trigger exit Taco"}));
    EXPECT_NEAR(taco.GetVelocity().z, 5.0f, 1e-4f) << "a trigger does not push back";
    // At this speed one step covers 0.1, so the tolerance lets the result be one step off.
    EXPECT_NEAR(taco.GetTransform().GetPosition().z, 10.0f, 0.11f);
}

TEST_F(PhysicsWorld3DTest, ForceModesChangeVelocityAsTheySay) {
    struct Case {
        engine::ForceMode mode;
        float velocityAfterOneStep; // mass 2, a push of 10
    };
    // Force and Impulse are divided by the mass, the other two are not; Force and Acceleration act
    // for one step of 0.02 s, the other two at once. That gives 0.1, 0.2, 5 and 10.
    for (const Case& c :
         {Case{engine::ForceMode::Force, 10.0f / 2.0f * 0.02f},
          Case{engine::ForceMode::Acceleration, 10.0f * 0.02f},
          Case{engine::ForceMode::Impulse, 10.0f / 2.0f}, Case{engine::ForceMode::VelocityChange, 10.0f}}) {
        engine::Rigidbody& body = Ball("Body", {0, 0, 0});
        body.SetMass(2.0f);
        body.SetUseGravity(false);
        body.SetAngularDrag(0.0f);
        body.AddForce({10, 0, 0}, c.mode);
        test.RunFrames(1);
        EXPECT_NEAR(body.GetVelocity().x, c.velocityAfterOneStep, 1e-4f) << static_cast<int>(c.mode);
        // The next case starts at the same point and would be pushed by a leftover ball.
        test.app.GetSceneManager().Destroy(body.GetGameObject());
        test.RunFrames(1);
    }
}

TEST_F(PhysicsWorld3DTest, KinematicBodiesFollowTheGameAndIgnoreForces) {
    engine::Rigidbody& lift = Ball("Trampoline", {0, 0, 0});
    lift.SetKinematic(true);
    // Given while kinematic, so it must be dropped and not saved up for later.
    lift.AddForce({0, 100, 0}, engine::ForceMode::Impulse);
    test.RunSeconds(0.5f);
    EXPECT_EQ(lift.GetTransform().GetPosition(), glm::vec3(0, 0, 0)) << "no gravity, no push";
    // Set through the transform, not the body. The step must leave it in place, and the collider
    // must come along for the ray below.
    lift.GetTransform().SetPosition({3, 0, 0});
    test.RunFrames(1);
    EXPECT_EQ(lift.GetTransform().GetPosition(), glm::vec3(3, 0, 0));
    EXPECT_EQ(HitName({{3, 5, 0}, {0, -1, 0}}), "Trampoline");

    lift.SetKinematic(false);
    test.RunSeconds(0.5f);
    // Half a second of fall is about 1.2 units. A kept impulse would have sent it upward instead.
    EXPECT_LT(lift.GetTransform().GetPosition().y, -1.0f) << "once dynamic it falls";
}

TEST_F(PhysicsWorld3DTest, ChildCollidersArePartOfTheBodyAbove) {
    engine::Rigidbody& body = test.Create("Pet", {0, 10, 0}).AddComponent<engine::Rigidbody>();
    body.SetConstraints(engine::Rigidbody::FreezeRotation);
    // Added after the body already exists, and one unit above it, so the collider has to join a
    // body higher up in the hierarchy.
    engine::GameObject& mouth = test.Create("Mouth", {0, 11, 0}, &body.GetGameObject());
    mouth.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
    test.RunSeconds(0.5f);
    const float fell = 10.0f - body.GetTransform().GetPosition().y;
    EXPECT_GT(fell, 1.0f);
    const auto hit = World().Raycast({{0, 20, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->GetGameObject().GetName(), "Mouth");
    EXPECT_EQ(hit->rigidbody, &body);
    // The sphere's top starts at 11 + 0.25, and it must have dropped by exactly as much as the
    // body.
    EXPECT_NEAR(hit->point.y, 11.25f - fell, 1e-3f) << "the child moved with its body";
}

TEST_F(PhysicsWorld3DTest, ContactsNeedABodyThatMoves) {
    auto& rockHeard = Sphere("Rock", {0, 0, 0}).GetGameObject().AddComponent<ContactRecorder>();
    Sphere("OtherRock", {0, 0.5f, 0});
    // Overlaps Rock, and its centre is 1.0 from OtherRock, the sum of both radii, so it just
    // touches that one too.
    engine::Rigidbody& still = Ball("Still", {0, -0.5f, 0});
    auto& stillHeard = still.GetGameObject().AddComponent<ContactRecorder>();
    still.SetKinematic(true);
    test.RunFrames(5);
    EXPECT_TRUE(rockHeard.heard.empty()) << "static colliders touch neither each other nor kinematic bodies";
    EXPECT_TRUE(stillHeard.heard.empty());
    still.SetKinematic(false);
    // Turned dynamic in place and without gravity, so the contacts come from the change of kind
    // and not from a movement.
    still.SetUseGravity(false);
    test.RunFrames(1);
    EXPECT_EQ(rockHeard.heard, std::vector<std::string>{"collision enter Still"});
    EXPECT_EQ(stillHeard.heard,
              (std::vector<std::string>{"collision enter Rock", "collision enter OtherRock"}));
}

TEST_F(PhysicsWorld3DTest, AListenerMayDestroyWhatItTouches) {
    struct Eater final : engine::Component, engine::CollisionListener {
        int eaten = 0;
        void OnTriggerEnter(engine::Collider& other) override {
            ++eaten;
            // Takes the food's collider out while the world is still reporting the overlaps of the
            // same step. The reports that follow must cope with that.
            other.GetGameObject().SetActive(false);
        }
    };
    auto& mouth = Sphere("MouthCollider", {0, 0, 0}, 1.0f);
    mouth.SetTrigger(true);
    auto& eater = mouth.GetGameObject().AddComponent<Eater>();
    for (int i = 0; i < 3; ++i) {
        // The balls sit at z = 0, 0.1 and 0.2 with radius 0.1, all well inside the mouth's radius
        // of 1 from the start.
        Ball("Food", {0, 0, 0.1f * static_cast<float>(i)}, 0.1f).SetUseGravity(false);
    }
    test.RunFrames(3);
    // Three in total also means that no food is reported a second time in the later frames.
    EXPECT_EQ(eater.eaten, 3);
    // Triggers are left out so that the mouth itself can't answer the ray; a hit could come just
    // from food that is still there.
    EXPECT_FALSE(
        World().Raycast({{0, 0, -5}, {0, 0, 1}}, 100, engine::LayerMask::Everything, false).has_value());
}

TEST_F(PhysicsWorld3DTest, CapsulesStandOnTheirEnds) {
    test.Create("GroundPlane").AddComponent<engine::PlaneCollider>();
    engine::GameObject& walker = test.Create("Walker", {0, 3, 0});
    auto& capsule = walker.AddComponent<engine::CapsuleCollider>();
    // The height includes the round ends. The centre therefore rests at 1.0, where a height
    // without them would give 1.25.
    capsule.SetHeight(2.0f);
    capsule.SetRadius(0.25f);
    // An upright capsule would otherwise topple on its round end.
    walker.AddComponent<engine::Rigidbody>().SetConstraints(engine::Rigidbody::FreezeRotation);
    test.RunSeconds(2.0f);
    EXPECT_NEAR(walker.GetTransform().GetPosition().y, 1.0f, 0.02f);
}

} // namespace
