#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/MinigameBench.h"

namespace {

// A level lasts 20 seconds (1200 frames); the run is replayed, untimed, before it ends.
constexpr int FramesPerRun = 1100;

void StartRun(app::HeadlessDriver& driver) {
    driver.Execute("tap 540 1400");
}

// One frame of squish-a-Pomble in play: the figures rising and sinking, the timer, a new figure
// now and then.
void BM_FrameSquishAPomble(benchmark::State& state) {
    std::ostringstream out;
    auto session = bench_support::OpenMinigame("scn_minigame_squish-a-pomble", out);
    app::HeadlessDriver driver(*session, out, out);
    StartRun(driver);
    int frame = 0;
    for (auto _ : state) {
        driver.RunFrame();
        if (++frame % FramesPerRun == 0) {
            state.PauseTiming();
            driver.Execute("wait 2");
            driver.Execute("click replayButton");
            StartRun(driver);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FrameSquishAPomble);

} // namespace
