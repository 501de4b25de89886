/*
 * Lets a body fall for a second under its own scaled gravity and compares the speed it gains. The
 * component turns the body's built-in gravity off, and it adds a body when the object has none.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestApp.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/Utils/CustomGravity.h"

namespace {

TEST(CustomGravity, ReplacesTheBodysGravityByItsScaledOwn) {
    struct Case {
        float gravityScale;
        float velocityAfterOneSecond;
    };
    for (const Case& c :
         {Case{1.0f, -9.81f}, Case{0.25f, -9.81f * 0.25f}, Case{0.0f, 0.0f}, Case{-1.0f, 9.81f}}) {
        // A new world for each case, so no speed carries over.
        physics_test::PhysicsTestApp test;
        engine::GameObject& food = test.Create("Food", {0, 100, 0});
        food.AddComponent<engine::SphereCollider>();
        auto& gravity = food.AddComponent<game::CustomGravity>();
        gravity.gravityScale = c.gravityScale;
        auto* body = food.GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr) << "the component brings the body it needs";
        EXPECT_FALSE(body->GetUseGravity());
        test.RunFrames(1); // components start after the first frame's physics step
        // Measuring a difference cancels whatever speed was gained before this point.
        const float before = body->GetVelocity().y;
        test.RunSeconds(1.0f);
        // Speed gained is scale times -9.81 over one second, so 0.25 gives -2.4525 and -1 rises at
        // 9.81.
        EXPECT_NEAR(body->GetVelocity().y - before, c.velocityAfterOneSecond, 1e-3f) << c.gravityScale;
    }
}

TEST(CustomGravity, UsesTheBodyAlreadyThere) {
    physics_test::PhysicsTestApp test;
    engine::GameObject& food = test.Create("Food");
    auto& body = food.AddComponent<engine::Rigidbody>();
    food.AddComponent<game::CustomGravity>();
    // Comparing addresses proves that no second body was added.
    EXPECT_EQ(food.GetComponent<engine::Rigidbody>(), &body);
    EXPECT_FALSE(body.GetUseGravity());
}

} // namespace
