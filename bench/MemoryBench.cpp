#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/MinigameBench.h"

namespace {

// One frame of a running memory board with no drawing; every other frame presses a card, which
// is turned once and then refused, so the frames measure the presses' hit tests too.
void BM_FrameMemoryWibbet(benchmark::State& state) {
    std::ostringstream out;
    auto session = bench_support::OpenMinigame("scn_minigame_memory", out);
    if (session->GetApplication().GetSceneManager().GetActiveSceneName() != "scn_minigame_memory") {
        state.SkipWithError("the memory scene did not load");
        return;
    }
    app::HeadlessDriver driver(*session, out, out);
    driver.Execute("tap 540 300");
    const glm::vec2 card{335.0f, 704.0f};
    bool pressed = false;
    for (auto _ : state) {
        driver.RunFrame(
            [&](engine::Input& input) { pressed ? input.FeedPointerUp(card) : input.FeedPointerDown(card); });
        pressed = !pressed;
    }
}
BENCHMARK(BM_FrameMemoryWibbet);

} // namespace
