/*
 * Runs the same contact scenarios through the 2D and the 3D physics world and expects identical
 * reports from both. World2D and World3D offer the same static functions, so a typed test builds
 * its ground and ball through TypeParam without knowing the dimension. The tests then let the ball
 * fall and read what a ContactRecorder on it wrote down, which uses the same words for both
 * worlds.
 */
#include <gtest/gtest.h>

#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTestApp.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

// What both worlds tell their listeners comes from one place; each case runs in 2D and in 3D.

namespace {

using physics_test::ContactRecorder;
using physics_test::PhysicsTestApp;

struct World2D {
    static engine::BoxCollider2D& Ground(PhysicsTestApp& test) {
        auto& ground = test.Create("Ground", {0, -0.5f, 0}).AddComponent<engine::BoxCollider2D>();
        ground.SetSize({20, 1});
        return ground;
    }
    static engine::GameObject& Ball(PhysicsTestApp& test, float height) {
        engine::GameObject& ball = test.Create("Ball", {0, height, 0});
        ball.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
        ball.AddComponent<engine::Rigidbody2D>();
        return ball;
    }
};

struct World3D {
    static engine::BoxCollider& Ground(PhysicsTestApp& test) {
        auto& ground = test.Create("Ground", {0, -0.5f, 0}).AddComponent<engine::BoxCollider>();
        ground.SetSize({20, 1, 20});
        return ground;
    }
    static engine::GameObject& Ball(PhysicsTestApp& test, float height) {
        engine::GameObject& ball = test.Create("Ball", {0, height, 0});
        ball.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        ball.AddComponent<engine::Rigidbody>();
        return ball;
    }
};

// On its first contact, switches another component off.
struct Silencer final : engine::Component, engine::CollisionListener, engine::CollisionListener2D {
    // Checked before use, so a silencer without a target does nothing.
    engine::Handle<engine::Component> target;
    void OnCollisionEnter(const engine::Collision&) override { Silence(); }
    void OnCollisionEnter2D(const engine::Collision2D&) override { Silence(); }
    void Silence() {
        if (target) {
            target->SetEnabled(false);
        }
    }
};

template <class World> class SharedContactsTest : public ::testing::Test {
protected:
    // Tests reach it as this->test, because a name in a base class that depends on a template
    // parameter is not found without it.
    PhysicsTestApp test;
};

using Worlds = ::testing::Types<World2D, World3D>;
TYPED_TEST_SUITE(SharedContactsTest, Worlds);

TYPED_TEST(SharedContactsTest, AListenerSwitchedOffByAnEarlierOneHearsNothingMore) {
    TypeParam::Ground(this->test);
    engine::GameObject& ball = TypeParam::Ball(this->test, 2.0f);
    // Added before the recorder, which makes it the earlier listener; the other way round the
    // recorder would hear the contact before being switched off.
    auto& silencer = ball.AddComponent<Silencer>();
    auto& recorder = ball.AddComponent<ContactRecorder>();
    silencer.target = &recorder;
    this->test.RunSeconds(1.5f);
    EXPECT_FALSE(recorder.IsEnabled());
    // front() is evaluated just when the check fails, which means the list has an entry.
    EXPECT_TRUE(recorder.heard.empty()) << recorder.heard.front();
}

TYPED_TEST(SharedContactsTest, AContactThatTurnsIntoATriggerEndsAndStartsAnOverlap) {
    auto& ground = TypeParam::Ground(this->test);
    // The ball's underside starts 0.1 above the ground, so it lands well within the first second.
    engine::GameObject& ball = TypeParam::Ball(this->test, 0.6f);
    auto& recorder = ball.AddComponent<ContactRecorder>();
    this->test.RunSeconds(1.0f);
    ASSERT_EQ(recorder.heard, std::vector<std::string>{"collision enter Ground"});

    // The bodies still touch, so one step must report both the end of the contact and the start of
    // the overlap, in that order.
    ground.SetTrigger(true);
    this->test.RunFrames(1);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"collision enter Ground", "collision exit Ground",
                                                        "trigger enter Ground"}));
    // To leave the ground the centre must drop from 0.5 to -1.5. Falling 2 units takes about 0.64
    // s, so one second is enough.
    this->test.RunSeconds(1.0f);
    EXPECT_EQ(recorder.heard.back(), "trigger exit Ground") << "it fell through";
}

} // namespace
