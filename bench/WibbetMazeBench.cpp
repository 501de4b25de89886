#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/MinigameBench.h"

namespace {

// One frame of the maze in play: the test camera's picture, the aim's ray into the maze, the
// walker's physics step against the walls. The view sweeps to and fro so the walker keeps
// walking.
void BM_FrameWibbetMaze(benchmark::State& state) {
    std::ostringstream out;
    auto session = bench_support::OpenMinigame("scn_minigame_wibbet-maze", out, {}, {"camera_source=test"});
    app::HeadlessDriver driver(*session, out, out);
    for (const char* line : {"look 0 -40", "wait 1.5", "click placeButton", "frames 2", "tap 540 700"}) {
        driver.Execute(line);
    }
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 120 == 0) {
            state.PauseTiming();
            driver.Execute((frame / 120) % 2 == 0 ? "look 6 0" : "look -6 0");
            state.ResumeTiming();
        }
        driver.RunFrame();
    }
}
BENCHMARK(BM_FrameWibbetMaze);

} // namespace
