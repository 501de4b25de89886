#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "app/GameSession.h"
#include "app/HeadlessDriver.h"

namespace {

std::filesystem::path FreshDataDir(const char* name) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pomble-bench" / name;
    std::filesystem::remove_all(dir);
    return dir;
}

std::unique_ptr<app::GameSession> Launch(const char* name) {
    app::LaunchOptions options;
    options.headless = true;
    options.dataDir = FreshDataDir(name);
    options.clock = "2026-01-05 09:00:00";
    options.seed = 1;
    std::string error;
    return app::GameSession::Create(options, error);
}

// One frame of the running game, past the splash, with every manager in place.
void BM_FrameIdle(benchmark::State& state) {
    const auto session = Launch("frame");
    std::ostringstream out;
    app::HeadlessDriver driver(*session, out, out);
    driver.Execute("wait 3");
    for (auto _ : state) {
        driver.RunFrame();
    }
}
BENCHMARK(BM_FrameIdle);

// A fresh start: the store opened, the start-up sequence and its flush.
void BM_Startup(benchmark::State& state) {
    for (auto _ : state) {
        const auto session = Launch("startup");
        benchmark::DoNotOptimize(session.get());
    }
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
