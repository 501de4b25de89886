/*
 * Exercises the 2D world from the outside: ray and point queries, falling and landing, triggers,
 * forces, constraints, kinematic bodies, child colliders, unit scale and shape building. The
 * fixture's helpers place objects at z = 0; Box and Floor make colliders without a body, while
 * Disc adds one that moves. Tests then step the shared app and compare positions, velocities and
 * recorded contacts with values worked out by hand. Tests that loop over cases with a body destroy
 * it and run a frame before the next round, so cases don't collide with each other. Spawner covers
 * a 3D body being made in the middle of a 2D contact.
 */
#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsTestApp.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

namespace {

using physics_test::ContactRecorder;
using physics_test::PhysicsTestApp;

class PhysicsWorld2DTest : public ::testing::Test {
protected:
    PhysicsTestApp test;

    engine::PhysicsWorld2D& World() { return engine::PhysicsWorld2D::For(test.app); }

    // Has no body and so stands still, unless the test adds a Rigidbody2D to its object.
    engine::BoxCollider2D& Box(const char* name, const glm::vec2& at, const glm::vec2& size = {1, 1}) {
        auto& box = test.Create(name, {at, 0}).AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        return box;
    }
    engine::Rigidbody2D& Disc(const char* name, const glm::vec2& at, float radius = 0.5f) {
        engine::GameObject& disc = test.Create(name, {at, 0});
        disc.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
        return disc.AddComponent<engine::Rigidbody2D>();
    }
    engine::EdgeCollider2D& Floor(float y = 0.0f) {
        auto& floor = test.Create("Floor", {0, y, 0}).AddComponent<engine::EdgeCollider2D>();
        floor.SetPoints({{-50, 0}, {50, 0}});
        return floor;
    }
    glm::vec2 Position(const engine::Rigidbody2D& body) const {
        const glm::vec3 p = body.GetTransform().GetPosition();
        return {p.x, p.y};
    }
};

TEST_F(PhysicsWorld2DTest, RayCastsFindTheNearestColliderTheyMayLookAt) {
    Box("Piece", {0, 0});
    Box("Right", {1, 0});
    Box("Far", {3, 0});
    auto& hidden = Box("Hidden", {0, 2});
    hidden.SetLayer(engine::LayerMask::IgnoreRaycast);
    auto& zone = Box("Zone", {-2, 0});
    zone.SetTrigger(true);

    struct Case {
        glm::vec2 origin;
        glm::vec2 direction;
        float distance;
        std::uint32_t mask;
        bool triggers;
        const char* expected;
        float hitDistance;
    };
    constexpr auto Default = engine::LayerMask::DefaultRaycastLayers;
    // A ray that starts inside a box reports distance 0. From x = 1.6 Far begins at 2.5, so the
    // distance is 0.9, also with direction (2, 0): the direction's length doesn't count. With a
    // reach of 0.5 the same ray stops at 2.1 and misses. From y = 5 the default mask passes
    // through Hidden to Piece at 4.5, while Everything stops at Hidden after 2.5.
    for (const Case& c : {
             Case{{0, 0}, {1, 0}, 10, Default, true, "Piece", 0.0f}, // starts inside the piece
             Case{{0.6f, 0}, {1, 0}, 10, Default, true, "Right", 0.0f},
             Case{{-0.6f, 0}, {-1, 0}, 10, Default, true, "Zone", 0.9f},
             Case{{-0.6f, 0}, {-1, 0}, 10, Default, false, "", 0.0f},
             Case{{1.6f, 0}, {2, 0}, 10, Default, true, "Far", 0.9f},
             Case{{1.6f, 0}, {1, 0}, 0.5f, Default, true, "", 0.0f},
             Case{{0, 5}, {0, -1}, 10, Default, true, "Piece", 4.5f},
             Case{{0, 5}, {0, -1}, 10, engine::LayerMask::Everything, true, "Hidden", 2.5f},
         }) {
        const auto hit = World().Raycast(c.origin, c.direction, c.distance, c.mask, c.triggers);
        EXPECT_EQ(hit ? hit->GetGameObject().GetName() : "", c.expected) << c.origin.x << "," << c.origin.y;
        if (hit) {
            EXPECT_NEAR(hit->distance, c.hitDistance, 1e-4f) << c.expected;
        }
    }

    std::vector<std::string> names;
    // Nearest first, with the box around the origin included at distance 0. Zone lies behind the
    // ray.
    for (const auto& hit : World().RaycastAll({0, 0}, {1, 0}, 10)) {
        names.push_back(hit.GetGameObject().GetName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Piece", "Right", "Far"}))
        << "a piece can skip itself among all hits";

    ASSERT_NE(World().OverlapPoint({3.2f, 0.3f}), nullptr);
    EXPECT_EQ(World().OverlapPoint({3.2f, 0.3f})->GetGameObject().GetName(), "Far");
    EXPECT_EQ(World().OverlapPoint({5, 5}), nullptr);
    EXPECT_TRUE(zone.OverlapPoint({-2.4f, 0.4f}));
    EXPECT_FALSE(zone.OverlapPoint({-2.6f, 0.4f}));
}

TEST_F(PhysicsWorld2DTest, ABoxFallsOntoTheFloorAndHearsItOnce) {
    Floor();
    engine::GameObject& crate = Box("Crate", {0, 3}).GetGameObject();
    auto& body = crate.AddComponent<engine::Rigidbody2D>();
    auto& heard = crate.AddComponent<ContactRecorder>();
    test.RunSeconds(0.5f);
    // 0.125 is t²/2 for half a second. Steps of 0.02 s differ from the exact curve by about
    // g·t·dt/2 = 0.049, which the tolerance of 0.06 allows.
    EXPECT_NEAR(Position(body).y, 3.0f - 9.81f * 0.125f, 0.06f);
    test.RunSeconds(2.0f);
    EXPECT_NEAR(Position(body).y, 0.5f, 0.02f);
    EXPECT_EQ(heard.heard, std::vector<std::string>{"collision enter Floor"});
    ASSERT_EQ(heard.enters2D.size(), 1u);
    ASSERT_FALSE(heard.enters2D.front().contacts.empty());
    // The normal points from the floor towards the crate.
    EXPECT_NEAR(heard.enters2D.front().contacts.front().normal.y, 1.0f, 1e-4f);
    // Measured as the floor's motion seen from the crate, hence positive. Falling 2.5 units gives
    // about 7 m/s, so 5 leaves room.
    EXPECT_GT(heard.enters2D.front().relativeVelocity.y, 5.0f);
}

TEST_F(PhysicsWorld2DTest, TriggersReportEnterAndExitToBothSides) {
    auto& platform = Box("Platform", {0, 3}, {4, 0.5f});
    platform.SetTrigger(true);
    auto& platformHeard = platform.GetGameObject().AddComponent<ContactRecorder>();
    // Flies upward at 5 per second through a platform that spans 2.75 to 3.25. With radius 0.25 it
    // enters at y = 2.5 after 0.5 s and leaves at 3.5 after 0.7 s, well before the run ends.
    engine::Rigidbody2D& player = Disc("Player", {0, 0}, 0.25f);
    player.SetGravityScale(0.0f);
    player.SetVelocity({0, 5});
    auto& playerHeard = player.GetGameObject().AddComponent<ContactRecorder>();
    test.RunSeconds(1.5f);
    EXPECT_EQ(playerHeard.heard,
              (std::vector<std::string>{"trigger enter Platform", "trigger exit Platform"}));
    EXPECT_EQ(platformHeard.heard, (std::vector<std::string>{"trigger enter Player", "trigger exit Player"}));
    // Unchanged speed shows that the overlap didn't push back.
    EXPECT_NEAR(player.GetVelocity().y, 5.0f, 1e-4f);
}

TEST_F(PhysicsWorld2DTest, ForcesAndTorquesActAsTheirModeSays) {
    struct Case {
        engine::ForceMode2D mode;
        float velocity;         // mass 2, a push of 10 across
        float degreesPerSecond; // a twist of 1 on a disc of radius 0.5
    };
    // A solid disc has m·r²/2 = 0.25. A twist of 1 as an impulse gives 1 / 0.25 = 4 rad/s, about
    // 229 degrees per second; as a force it acts for one step of 0.02 s and gives 0.08 rad/s,
    // about 4.6 degrees per second.
    const float inertia = 2.0f * 0.5f * 0.5f / 2.0f;
    for (const Case& c :
         {Case{engine::ForceMode2D::Force, 10.0f / 2.0f * 0.02f, glm::degrees(0.02f / inertia)},
          Case{engine::ForceMode2D::Impulse, 10.0f / 2.0f, glm::degrees(1.0f / inertia)}}) {
        engine::Rigidbody2D& body = Disc("Piece", {0, 0});
        body.SetMass(2.0f);
        body.SetGravityScale(0.0f);
        // Drag would already slow the spin within the measured step.
        body.SetAngularDrag(0.0f);
        body.AddForce({10, 0}, c.mode);
        body.AddTorque(1.0f, c.mode);
        test.RunFrames(1);
        EXPECT_NEAR(body.GetVelocity().x, c.velocity, 1e-4f);
        EXPECT_NEAR(body.GetAngularVelocity(), c.degreesPerSecond, 1e-2f);
        // The next case puts its disc in the same place, so this one has to be gone first; the
        // frame lets the removal take effect.
        test.app.GetSceneManager().Destroy(body.GetGameObject());
        test.RunFrames(1);
    }
}

TEST_F(PhysicsWorld2DTest, GravityScaleAndConstraintsShapeTheFall) {
    struct Case {
        float gravityScale;
        unsigned constraints;
        glm::vec2 push;
        glm::vec2 velocityAfterOneSecond;
    };
    // After one second the fall speed is the gravity scale times 9.81. A frozen axis drops both
    // the push and gravity along it: freezing X loses the 3 sideways, freezing Y loses the fall
    // but keeps the 3.
    for (const Case& c : {Case{1.0f, engine::Rigidbody2D::None, {0, 0}, {0, -9.81f}},
                          Case{2.0f, engine::Rigidbody2D::None, {0, 0}, {0, -19.62f}},
                          Case{0.0f, engine::Rigidbody2D::None, {3, 0}, {3, 0}},
                          Case{1.0f, engine::Rigidbody2D::FreezePositionX, {3, 0}, {0, -9.81f}},
                          Case{1.0f, engine::Rigidbody2D::FreezePositionY, {3, 0}, {3, 0}}}) {
        engine::Rigidbody2D& body = Disc("Pomble", {0, 0});
        body.SetGravityScale(c.gravityScale);
        body.SetConstraints(c.constraints);
        body.SetVelocity(c.push);
        test.RunSeconds(1.0f);
        EXPECT_NEAR(body.GetVelocity().x, c.velocityAfterOneSecond.x, 1e-3f)
            << c.gravityScale << " " << c.constraints;
        EXPECT_NEAR(body.GetVelocity().y, c.velocityAfterOneSecond.y, 1e-3f)
            << c.gravityScale << " " << c.constraints;
        if ((c.constraints & engine::Rigidbody2D::FreezePositionX) != 0) {
            // Compared exactly, since a frozen axis must not drift even by a rounding error.
            EXPECT_EQ(Position(body).x, 0.0f);
        }
        test.app.GetSceneManager().Destroy(body.GetGameObject());
        test.RunFrames(1);
    }
}

TEST_F(PhysicsWorld2DTest, TurnsAreWrittenBackAboutZAndKeepTheRestOfTheRotation) {
    engine::Rigidbody2D& body = Disc("Tile", {0, 0});
    body.GetTransform().SetEulerAngles({0, 180, 0}); // a mirrored picture
    body.SetGravityScale(0.0f);
    body.SetAngularDrag(0.0f);
    body.SetAngularVelocity(90.0f);
    test.RunSeconds(1.0f);
    // 90 degrees per second for one second is a quarter turn counter-clockwise in the world. The
    // object faces the other way, so its own z angle runs backwards: 0 - 90 reads as 270.
    EXPECT_NEAR(body.GetRotation(), 270.0f, 0.01f) << "a mirrored object's z angle counts the other way";
    const glm::vec3 up = body.GetTransform().Up();
    EXPECT_NEAR(up.x, -1.0f, 1e-4f) << "turned a quarter counter-clockwise";
    const glm::vec3 forward = body.GetTransform().Forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-4f) << "still mirrored";

    // Freezing comes before the new spin is set, so the second run must leave the angle at 270.
    body.SetFreezeRotation(true);
    body.SetAngularVelocity(90.0f);
    test.RunSeconds(1.0f);
    EXPECT_NEAR(body.GetRotation(), 270.0f, 0.01f);
}

TEST_F(PhysicsWorld2DTest, KinematicBodiesMoveWhereTheyAreSentAndPushDynamicOnes) {
    engine::Rigidbody2D& paddle = Disc("Paddle", {0, 0});
    paddle.SetKinematic(true);
    // Both discs have radius 0.5, so the gap is 0.2 and the paddle touches the ball on its way to
    // x = 1.
    engine::Rigidbody2D& ball = Disc("Ball", {1.2f, 0});
    ball.SetGravityScale(0.0f);
    for (int i = 1; i <= 10; ++i) {
        // A new target for each frame, 0.1 further on; one jump to the end would be a different
        // movement.
        paddle.MovePosition({0.1f * static_cast<float>(i), 0});
        test.RunFrames(1);
    }
    EXPECT_NEAR(Position(paddle).x, 1.0f, 1e-4f);
    EXPECT_EQ(paddle.GetVelocity(), glm::vec2(0.0f)) << "MovePosition leaves no velocity behind";
    // With the paddle at 1.0 the ball's centre belongs at 2.0 or beyond; 1.9 allows for a slight
    // overlap that the solver leaves.
    EXPECT_GT(Position(ball).x, 1.9f) << "the ball was pushed out of the way";
    paddle.AddForce({0, 1000}, engine::ForceMode2D::Impulse);
    test.RunFrames(5);
    EXPECT_NEAR(Position(paddle).y, 0.0f, 1e-6f) << "forces do not reach a kinematic body";
}

TEST_F(PhysicsWorld2DTest, ChildCollidersArePartOfTheBodyAbove) {
    Floor();
    engine::GameObject& block = test.Create("Block", {0, 5, 0});
    auto& body = block.AddComponent<engine::Rigidbody2D>();
    // The box hangs below the body's origin; without this it could tip on landing and the height
    // would no longer be 1 + 0.25.
    body.SetFreezeRotation(true);
    engine::GameObject& picture = test.Create("Picture", {0, 4, 0}, &block);
    picture.AddComponent<engine::BoxCollider2D>().SetSize({2, 0.5f});
    test.RunSeconds(3.0f);
    EXPECT_NEAR(Position(body).y, 1.25f, 0.02f)
        << "the child's box stands on the floor, one unit below the block";
    const auto hit = World().Raycast({0, 10}, {0, -1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->GetGameObject().GetName(), "Picture");
    // The hit names the object that carries the collider, but the body is the one found above it.
    EXPECT_EQ(hit->rigidbody, &body);
}

TEST_F(PhysicsWorld2DTest, CanvasUnitsScaleEverythingTheGameSees) {
    // One metre is 100 units here, so the disc of radius 50 is half a metre and starts 3 metres
    // up. The tolerances grow by the same factor: 6 units are the 0.06 allowed in metres.
    World().SetUnitsPerMetre(100.0f);
    EXPECT_NEAR(World().GetGravity().y, -981.0f, 1e-3f);
    auto& floor = test.Create("Floor", {0, 0, 0}).AddComponent<engine::EdgeCollider2D>();
    floor.SetPoints({{-5000, 0}, {5000, 0}});
    engine::Rigidbody2D& bubble = Disc("Bubble", {0, 300}, 50.0f);
    test.RunSeconds(0.5f);
    EXPECT_NEAR(Position(bubble).y, 300.0f - 981.0f * 0.125f, 6.0f);
    EXPECT_NEAR(bubble.GetVelocity().y, -981.0f * 0.5f, 0.1f);
    test.RunSeconds(2.0f);
    EXPECT_NEAR(Position(bubble).y, 50.0f, 2.0f);
    const auto hit = World().Raycast({0, 1000}, {0, -1});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->point.y, Position(bubble).y + 50.0f, 0.01f);

    bubble.SetGravityScale(0.0f);
    bubble.SetVelocity({0, 100});
    // Changed while the bubble is moving, so its stored speed has to be converted for the game to
    // read 100 again.
    World().SetUnitsPerMetre(1.0f);
    EXPECT_NEAR(bubble.GetVelocity().y, 100.0f, 1e-3f) << "changing the scale keeps what the game sees";
}

TEST_F(PhysicsWorld2DTest, ShapesTurnAndMirrorWithTheirObjects) {
    auto& wedge = test.Create("Wedge").AddComponent<engine::PolygonCollider2D>();
    wedge.SetPoints({{0, 0}, {1, 0}, {0, 1}});
    struct Case {
        glm::vec3 eulerAngles;
        glm::vec3 scale;
        glm::vec2 inside;
        glm::vec2 outside;
    };
    for (const Case& c : {Case{{0, 0, 0}, {1, 1, 1}, {0.2f, 0.2f}, {-0.2f, 0.2f}},
                          Case{{0, 180, 0}, {1, 1, 1}, {-0.2f, 0.2f}, {0.2f, 0.2f}},
                          Case{{0, 0, 90}, {1, 1, 1}, {-0.2f, 0.2f}, {0.2f, 0.2f}},
                          Case{{0, 0, 0}, {-2, 1, 1}, {-1.5f, 0.2f}, {0.2f, 0.2f}}}) {
        // No frame runs between the change and the query, so the query itself must take up the new
        // transform.
        wedge.GetTransform().SetEulerAngles(c.eulerAngles);
        wedge.GetTransform().SetLocalScale(c.scale);
        EXPECT_TRUE(wedge.OverlapPoint(c.inside))
            << c.eulerAngles.y << " " << c.eulerAngles.z << " " << c.scale.x;
        EXPECT_FALSE(wedge.OverlapPoint(c.outside))
            << c.eulerAngles.y << " " << c.eulerAngles.z << " " << c.scale.x;
    }
}

TEST_F(PhysicsWorld2DTest, ShapesThatCannotBeBuiltAreLoggedAndLeftOut) {
    auto& line = test.Create("Sliver", {0, 0, 0}).AddComponent<engine::PolygonCollider2D>();
    // Three corners on one line enclose no area, so no polygon can be made of them.
    line.SetPoints({{0, 0}, {1, 0}, {2, 0}});
    auto& dot = test.Create("Dot", {5, 0, 0}).AddComponent<engine::EdgeCollider2D>();
    // Both points coincide, which leaves no edge.
    dot.SetPoints({{0, 0}, {0, 0}});
    auto& wedge = test.Create("Wedge", {10, 0, 0}).AddComponent<engine::PolygonCollider2D>();
    wedge.SetPoints({{0, 0}, {1, 0}, {0.2f, 0.2f}, {0, 1}}); // not convex: its hull is used
    test.RunFrames(1);
    EXPECT_TRUE(test.app.GetLog().Contains("[Physics2D] Sliver: the polygon needs 3 to 8 corners"));
    EXPECT_TRUE(test.app.GetLog().Contains("[Physics2D] Dot: the edges need 2 points apart"));
    EXPECT_FALSE(line.OverlapPoint({1, 0}));
    // Lies at (0.45, 0.45) from the wedge's origin, beyond the dented side but within the hull's
    // slanted side, where x + y is 1.
    EXPECT_TRUE(wedge.OverlapPoint({10.45f, 0.45f}));
}

} // namespace

namespace {

// A contact that makes the game's first 3D body, as a tap on a 2D piece could.
struct Spawner final : engine::Component, engine::CollisionListener2D {
    engine::GameObject* spawned = nullptr;
    void OnCollisionEnter2D(const engine::Collision2D&) override {
        // Keeps it to one prize, however many contacts begin.
        if (spawned == nullptr) {
            // Runs while the 2D world is reporting contacts, so the 3D world joins the app's
            // systems in the middle of a frame.
            spawned = &GetGameObject().GetSceneManager().CreateObject("Prize");
            spawned->AddComponent<engine::SphereCollider>();
            spawned->AddComponent<engine::Rigidbody>();
        }
    }
};

TEST_F(PhysicsWorld2DTest, AContactMayBringTheFirst3DBodyIntoTheGame) {
    Floor();
    test.app.AddSystem(std::make_unique<engine::FrameSystem>()); // the 2D world is not the last system
    // The disc starts 0.1 above the floor and lands after about 0.14 s. The prize then has some
    // 0.36 s to fall from the origin, roughly 0.6 units, which is past the -0.5 checked below.
    engine::Rigidbody2D& piece = Disc("Piece", {0, 0.6f});
    auto& spawner = piece.GetGameObject().AddComponent<Spawner>();
    test.RunSeconds(0.5f);
    ASSERT_NE(spawner.spawned, nullptr);
    EXPECT_NE(test.app.GetSystem<engine::PhysicsWorld3D>(), nullptr);
    EXPECT_LT(spawner.spawned->GetTransform().GetPosition().y, -0.5f) << "the new world steps from then on";
}

} // namespace
