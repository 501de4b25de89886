#include <benchmark/benchmark.h>

#include "engine/platform/TestCameraService.h"
#include "engine/time/Time.h"

namespace {

// The test camera paints a whole picture each frame the selfie and AR scenes run.
void BM_TestCameraFrame(benchmark::State& state) {
    engine::Time time;
    engine::TestCameraService cameras(time);
    cameras.StartPreview(0, nullptr);
    for (auto _ : state) {
        cameras.BeginFrame();
        benchmark::DoNotOptimize(cameras.CurrentFrame());
    }
}
BENCHMARK(BM_TestCameraFrame);

} // namespace
