#include <benchmark/benchmark.h>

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
    bench_support::TimeFramesOfPlay(state, "scn_minigame_wibbet-jump", FramesPerRun, StartRun,
                                    [](app::HeadlessDriver& driver) { driver.Execute("release"); });
}
BENCHMARK(BM_FrameWibbetJump);

} // namespace
