#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/GameSession.h"
#include "engine/net/HttpClient.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "support/AnalyticsCollector.h"

namespace {

using testing_support::AnalyticsCollector;

// The game booted headless and pointed at a local collector, its init answered.
struct AnalyticsRig {
    explicit AnalyticsRig(const AnalyticsCollector& collector) {
        app::LaunchOptions options;
        options.headless = true;
        options.dataDir = std::filesystem::temp_directory_path() / "pomble-bench-analytics";
        std::filesystem::remove_all(options.dataDir);
        options.clock = "2026-01-05 09:00:00";
        options.seed = 1;
        options.settingOverrides = collector.GameSettings();
        std::string error;
        session = app::GameSession::Create(options, error);
        http = session->GetApplication().GetSystem<engine::HttpClient>();
        http->WaitForRequests(5.0);
    }

    game::AnalyticsManager& Client() const { return game::AppManager::instance->GetAnalyticsManager(); }

    std::unique_ptr<app::GameSession> session;
    engine::HttpClient* http = nullptr;
};

// One report on the main thread: the body built, signed and handed to the web client. The
// answers are collected, untimed, after every batch of reports.
void BM_AnalyticsReport(benchmark::State& state) {
    AnalyticsCollector collector;
    const AnalyticsRig rig(collector);
    constexpr int Batch = 4; // the collector accepts only a few connections at a time
    int sent = 0;
    for (auto _ : state) {
        rig.Client().ReportLevelUp(2);
        if (++sent % Batch == 0) {
            state.PauseTiming();
            rig.http->WaitForRequests(5.0);
            state.ResumeTiming();
        }
    }
    rig.http->WaitForRequests(5.0);
}
BENCHMARK(BM_AnalyticsReport)->Iterations(4096)->Unit(benchmark::kMicrosecond);

// The frame in which an answer arrives: the answer read and logged on the main thread. The
// argument is the answer's length, up to the longest the client accepts.
void BM_AnalyticsAnswer(benchmark::State& state) {
    AnalyticsCollector collector;
    const std::size_t padding = static_cast<std::size_t>(state.range(0));
    collector.AnswerEventsWith(200, "{\"pad\":\"" + std::string(padding, 'x') + "\"}");
    const AnalyticsRig rig(collector);
    for (auto _ : state) {
        state.PauseTiming();
        rig.Client().ReportLevelUp(2);
        while (rig.http->InFlightCount() > 0) {
            // Let the answer come in on the worker thread, then time only its delivery.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            state.ResumeTiming();
            rig.http->DeliverAnswers();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AnalyticsAnswer)
    ->Arg(0)
    ->Arg(engine::HttpClient::MaxAnswerBytes - 16)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

} // namespace
