/*
 * Builds a closed room of six walls and fifty moving balls once, then times single fixed steps of
 * the 3D physics world. The steps are asked of the world directly, so no application frame is
 * timed with them. Each iteration goes on from where the last one left the balls.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Fifty balls bouncing for ever in a closed box without gravity: every body stays awake and
// touches something now and then, as in a busy throwing game.
void BM_PhysicsStep3DFiftyBodies(benchmark::State& state) {
    engine::Application app(
        engine::ApplicationConfig{std::make_unique<engine::ManualClock>(0.0, 0), {}, 1, {}});
    engine::SceneManager& scene = app.GetSceneManager();
    constexpr float Half = 5.0f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            engine::GameObject& wall = scene.CreateObject("Wall");
            glm::vec3 at(0.0f);
            // The centre lies half a wall's thickness beyond Half: 5.5 less 0.5 puts the inner
            // face at 5.
            at[axis] = side * (Half + 0.5f);
            wall.GetTransform().SetPosition(at);
            // Across, a wall spans 12 units, from -6 to 6, as far as its neighbours' outer faces,
            // so the corners have no gap.
            glm::vec3 size(2.0f * Half + 2.0f);
            size[axis] = 1.0f;
            auto& box = wall.AddComponent<engine::BoxCollider>();
            box.SetSize(size);
            box.SetBounciness(1.0f);
            box.SetFriction(0.0f);
        }
    }
    engine::Random& random = app.GetRandom();
    for (int i = 0; i < 50; ++i) {
        engine::GameObject& ball = scene.CreateObject("Ball");
        // A centre within 4 plus the radius 0.3 reaches 4.3, short of the walls at 5, so no ball
        // starts inside one.
        ball.GetTransform().SetPosition(
            {random.Range(-4.0f, 4.0f), random.Range(-4.0f, 4.0f), random.Range(-4.0f, 4.0f)});
        auto& sphere = ball.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(0.3f);
        sphere.SetBounciness(1.0f);
        sphere.SetFriction(0.0f);
        auto& body = ball.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        body.SetVelocity({random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f)});
    }
    engine::PhysicsWorld3D& world = engine::PhysicsWorld3D::For(app);
    for (auto _ : state) {
        world.FixedStep(engine::Time::DefaultFixedDeltaTime);
    }
}
BENCHMARK(BM_PhysicsStep3DFiftyBodies);

} // namespace
