#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "app/GameSession.h"
#include "app/HeadlessDriver.h"
#include "engine/core/SceneManager.h"
#include "bench/OffscreenBench.h"

namespace {

app::LaunchOptions HomeOptions() {
    app::LaunchOptions options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / "pomble-bench" / "home";
    options.clock = "2026-01-05 09:00:00";
    options.utcOffsetGiven = true;
    options.seed = 1;
    options.settingOverrides = {"analytics_url=http://127.0.0.1:1"};
    return options;
}

// A game past its tutorial, in the home's play room with the pet, the bestie and the gauges.
std::unique_ptr<app::GameSession> OpenHome(std::ostringstream& out) {
    app::LaunchOptions options = HomeOptions();
    std::filesystem::remove_all(options.dataDir);
    std::string error;
    {
        auto first = app::GameSession::Create(options, error);
        app::HeadlessDriver driver(*first, out, out);
        driver.Execute("store set TutorialCompleted string true");
        driver.Execute("quit");
    }
    auto session = app::GameSession::Create(options, error);
    app::HeadlessDriver driver(*session, out, out);
    driver.Execute("wait 4");
    return session;
}

void BM_FrameHome(benchmark::State& state) {
    std::ostringstream out;
    auto session = OpenHome(out);
    app::HeadlessDriver driver(*session, out, out);
    for (auto _ : state) {
        driver.RunFrame();
    }
}
BENCHMARK(BM_FrameHome);

// Building the home scene: its rooms, the pet and the bestie, and its interface from the screen
// files, until its first frame has run.
void BM_LoadHome(benchmark::State& state) {
    std::ostringstream out;
    auto session = OpenHome(out);
    app::HeadlessDriver driver(*session, out, out);
    engine::SceneManager& scenes = session->GetApplication().GetSceneManager();
    for (auto _ : state) {
        scenes.LoadSceneNow("scn_master");
        driver.RunFrame();
    }
}
BENCHMARK(BM_LoadHome)->Unit(benchmark::kMillisecond);

// One off-screen frame of the home at 1080x1920, as a screenshot draws it.
void BM_RenderHome(benchmark::State& state) {
    std::ostringstream out;
    auto session = OpenHome(out);
    bench_support::DrawOffscreen(state, *session);
}
BENCHMARK(BM_RenderHome)->Unit(benchmark::kMillisecond);

} // namespace
