/*
 * Checks that a particle effect switches its own object off, either when its particles have run
 * out or after a set time, and that it can be shown again. The effect is built in a small scene,
 * and time is moved on by the engine fixture, so each check happens at a known moment.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "game/Minigame/MiniGameParticle.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

struct ParticleCase {
    const char* name;
    // Zero sets no time, so the effect lasts as long as its particles.
    float timeToDisable;
    float shownFor; // seconds until it hides itself
};

class MiniGameParticleTest : public ::testing::TestWithParam<ParticleCase> {};

// A burst of 0.5 s emission whose particles live 1 s: done after 1.5 s unless a time is set.
TEST_P(MiniGameParticleTest, HidesItselfWhenDoneAndPlaysAgainWhenShown) {
    const ParticleCase& c = GetParam();
    EngineFixture engine;
    engine::GameObject* effect = nullptr;
    engine::ParticleSystem* particles = nullptr;
    engine.Load("effects", [&](engine::SceneManager& scenes) {
        effect = &scenes.CreateObject("Sparkles");
        particles = &effect->AddComponent<engine::ParticleSystem>();
        particles->burst = 6;
        particles->rate = 20.0f;
        particles->duration = 0.5f;
        particles->lifetime = 1.0f;
        effect->AddComponent<game::MiniGameParticle>().timeToDisable = c.timeToDisable;
    });
    // The second round starts from the SetActive at the end of the first, which shows that being
    // shown again restarts both the burst and the countdown.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        engine.RunFrames(1);
        EXPECT_TRUE(particles->IsEmitting());
        EXPECT_GE(particles->GetParticleCount(), 6);
        // The two waits bracket the moment of hiding: for 1.5 s the effect is still active at
        // about 1.4 s and gone by about 1.55 s.
        engine.Wait(c.shownFor - 0.1f);
        EXPECT_TRUE(effect->IsActiveSelf());
        engine.Wait(0.15f);
        EXPECT_FALSE(effect->IsActiveSelf());
        effect->SetActive(true);
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, MiniGameParticleTest,
                         ::testing::Values(ParticleCase{"WhenTheParticlesAreGone", 0.0f, 1.5f},
                                           ParticleCase{"AfterItsTime", 0.8f, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
