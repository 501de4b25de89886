#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameSession.h"
#include "bench/OffscreenBench.h"

namespace {

// A headless game on a fresh store, run for a number of frames.
std::unique_ptr<app::GameSession> StartGame(long frames) {
    app::LaunchOptions options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / "pomble-bench" / "render";
    std::filesystem::remove_all(options.dataDir);
    options.clock = "2026-01-05 09:00:00";
    options.utcOffsetGiven = true;
    options.seed = 1;
    std::string error;
    std::unique_ptr<app::GameSession> session = app::GameSession::Create(options, error);
    for (long i = 0; i < frames; ++i) {
        session->GetApplication().RunFrame(session->GetFrameSeconds());
    }
    return session;
}

// Drawing the splash off screen, as a screenshot does.
void BM_RenderSplash(benchmark::State& state) {
    std::unique_ptr<app::GameSession> session = StartGame(1);
    bench_support::DrawOffscreen(state, *session);
}
BENCHMARK(BM_RenderSplash)->Unit(benchmark::kMillisecond);

// One headless frame of the home with nothing drawn: the path a day of game time runs.
void BM_HeadlessMasterFrame(benchmark::State& state) {
    std::unique_ptr<app::GameSession> session = StartGame(180);
    engine::Application& app = session->GetApplication();
    for (auto _ : state) {
        app.GetInput().BeginFrame();
        app.RunFrame(session->GetFrameSeconds());
    }
}
BENCHMARK(BM_HeadlessMasterFrame);

} // namespace
