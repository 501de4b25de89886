#include <benchmark/benchmark.h>

#include "bench/MinigameBench.h"

namespace {

// A level lasts 20 seconds (1200 frames); the run is replayed, untimed, before it ends.
constexpr int FramesPerRun = 1100;

// One frame of squish-a-Pomble in play: the figures rising and sinking, the timer, a new figure
// now and then.
void BM_FrameSquishAPomble(benchmark::State& state) {
    bench_support::TimeFramesOfPlay(
        state, "scn_minigame_squish-a-pomble", FramesPerRun,
        [](app::HeadlessDriver& driver) { driver.Execute("tap 540 1400"); },
        [](app::HeadlessDriver& driver) { driver.Execute("wait 2"); });
}
BENCHMARK(BM_FrameSquishAPomble);

} // namespace
