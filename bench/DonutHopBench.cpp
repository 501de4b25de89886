#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/MinigameBench.h"

namespace {

// One frame of the donut hop prototype: the hopper's pull and turn and a Bullet step.
void BM_FrameDonutHop(benchmark::State& state) {
    std::ostringstream out;
    auto session = bench_support::OpenMinigame("scn_minigame_donut-hop", out, {}, {"dev_mode=1"});
    app::HeadlessDriver driver(*session, out, out);
    for (auto _ : state) {
        driver.RunFrame();
    }
}
BENCHMARK(BM_FrameDonutHop);

} // namespace
