/*
 * Runs a particle effect on the fixture's clock and checks how many particles live, when emission
 * stops and how a particle falls, shrinks and fades. SetUp gives the effect round numbers from
 * which the expected values follow; Shown reads the result through the sprite renderers below the
 * effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Load("effects", [this](engine::SceneManager& scenes) {
            effect = &scenes.CreateObject("Sparkles");
            particles = &effect->AddComponent<engine::ParticleSystem>();
            particles->burst = 4;
            particles->rate = 60.0f;
            particles->duration = 0.5f;
            particles->lifetime = 1.0f;
            particles->maxParticles = 20;
            particles->startSize = 0.4f;
            particles->endSize = 0.0f;
            particles->speed = 0.0f;
            particles->gravity = {0.0f, -2.0f, 0.0f};
        });
    }

    std::vector<engine::SpriteRenderer*> Shown() const {
        return effect->GetComponentsInChildren<engine::SpriteRenderer>();
    }

    EngineFixture engine;
    engine::GameObject* effect = nullptr;
    engine::ParticleSystem* particles = nullptr;
};

TEST_F(ParticleSystemTest, EmitsForItsDurationWithinItsPoolThenDiesOut) {
    engine.Wait(0.4);
    EXPECT_TRUE(particles->IsEmitting());
    // By 0.4 s the burst of 4 and 60 a second would make 28, and none has reached its lifetime of
    // 1 s.
    EXPECT_EQ(particles->GetParticleCount(), 20) << "the pool caps a stream that outruns it";
    engine.Wait(0.2);
    EXPECT_FALSE(particles->IsEmitting());
    // The last particle is born by 0.5 s and gone by 1.5; this wait ends at 1.6.
    engine.Wait(1.0);
    EXPECT_EQ(particles->GetParticleCount(), 0);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ParticleSystemTest, ParticlesFallShrinkAndFade) {
    particles->rate = 0.0f;
    engine.RunFrames(1);
    const auto shown = Shown();
    ASSERT_FALSE(shown.empty());
    const engine::SpriteRenderer& first = *shown.front();
    engine.Wait(0.5);
    // Half a lifetime on, gravity alone has moved it down by about 2 * 0.5 * 0.5 / 2 = 0.25, and a
    // size going from 0.4 to 0 is at 0.2.
    EXPECT_LT(first.GetTransform().GetLocalPosition().y, -0.1f);
    EXPECT_NEAR(first.size.x, 0.2f, 0.03f);
    EXPECT_NEAR(first.color.a, 0.5f, 0.05f);
}

} // namespace
