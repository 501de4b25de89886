#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/MinigameBench.h"

namespace {

// Steering one way, the jumper soon misses a platform; every so often the run is replayed,
// untimed, so the frames measured are frames of play.
constexpr int FramesPerRun = 600;

void StartRun(app::HeadlessDriver& driver) {
    driver.Execute("release");
    driver.Execute("tap 540 1200");
    driver.Execute("press 190 170");
}

// One frame of Wibbet jump in play: placing and recycling the pools, the jumper's steering and
// a Box2D step with its trigger contacts.
void BM_FrameWibbetJump(benchmark::State& state) {
    std::ostringstream out;
    auto session = bench_support::OpenMinigame("scn_minigame_wibbet-jump", out);
    app::HeadlessDriver driver(*session, out, out);
    StartRun(driver);
    int frame = 0;
    for (auto _ : state) {
        driver.RunFrame();
        if (++frame % FramesPerRun == 0) {
            state.PauseTiming();
            driver.Execute("release");
            driver.Execute("click replayButton");
            StartRun(driver);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FrameWibbetJump);

} // namespace
