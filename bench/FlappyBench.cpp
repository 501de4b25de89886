#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/MinigameBench.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Minigame/Flappy/FlappyGameController.h"
#include "game/Minigame/Flappy/FlappyGamePomble.h"
#include "game/Scenes/FlappyScene.h"

namespace {

constexpr float HalfPart = 3.95f;
constexpr float ClearBehind = 0.8f; // half a part and the pet's radius

// The middle of the next gap the pet at x is not clear of yet.
float NextGapMiddle(const game::FlappyCourse& course, float x) {
    float nearest = 1e9f;
    float middle = 0.0f;
    for (const game::FlappyGap& gap : course.GetGaps()) {
        if (course.WorldX(gap) + ClearBehind > x && course.WorldX(gap) < nearest) {
            nearest = course.WorldX(gap);
            middle = (gap.upY - HalfPart + gap.downY + HalfPart) / 2.0f;
        }
    }
    return middle;
}

// One frame of the flappy game in play, logic and physics with no drawing: an autopilot flaps
// the pet through the gaps, so obstacles pass, score and come round again, and the scenery is
// recycled; a run that ends anyway goes on with a second chance.
void BM_FrameFlappyPomble(benchmark::State& state) {
    std::ostringstream out;
    auto session = bench_support::OpenMinigame(game::FlappyScene::Name, out);
    engine::GameObject* object =
        session->GetApplication().GetSceneManager().FindWithTag(game::MiniGameController::Tag);
    auto* flappy = object != nullptr ? object->GetComponent<game::FlappyGameController>() : nullptr;
    if (flappy == nullptr) {
        state.SkipWithError("the flappy scene did not load");
        return;
    }
    app::HeadlessDriver driver(*session, out, out);
    game::FlappyGamePomble& pomble = *flappy->pomble;
    bool held = false;
    const auto press = [](engine::Input& input) { input.FeedPointerDown({540.0f, 700.0f}); };
    const auto release = [](engine::Input& input) { input.FeedPointerUp({540.0f, 700.0f}); };
    driver.RunFrame(press);
    driver.RunFrame(release);
    int secondChances = 0;
    for (auto _ : state) {
        if (!pomble.isAlive) {
            flappy->KeepPlaying();
            ++secondChances;
        }
        const glm::vec3 at = pomble.GetTransform().GetPosition();
        const bool low = at.y < NextGapMiddle(flappy->GetCourse(), at.x) - 0.6f;
        const bool flap = !held && low && pomble.rb->GetVelocity().y < 0.0f;
        if (flap) {
            driver.RunFrame(press);
        } else if (held) {
            driver.RunFrame(release);
        } else {
            driver.RunFrame();
        }
        held = flap;
    }
    state.counters["score"] = flappy->GetScore();
    state.counters["secondChances"] = secondChances;
}
BENCHMARK(BM_FrameFlappyPomble);

} // namespace
