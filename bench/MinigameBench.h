#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/HeadlessDriver.h"
#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"

namespace bench_support {

// A game past its tutorial that has left the home for the minigame scene `sceneName` and run its
// first frames, so that each driver.RunFrame() after it is one frame of the game with no drawing.
// `registerScene` registers a scene the game does not ship; `settings` are "name=value" lines.
inline std::unique_ptr<app::GameSession>
OpenMinigame(const std::string& sceneName, std::ostringstream& out,
             const std::function<void(engine::SceneManager&)>& registerScene = {},
             const std::vector<std::string>& settings = {}) {
    app::LaunchOptions options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / "pomble-bench" / sceneName;
    options.clock = "2026-01-05 09:00:00";
    options.utcOffsetGiven = true;
    options.seed = 1;
    options.settingOverrides = {"analytics_url=http://127.0.0.1:1"};
    options.settingOverrides.insert(options.settingOverrides.end(), settings.begin(), settings.end());
    std::filesystem::remove_all(options.dataDir);
    std::string error;
    {
        auto first = app::GameSession::Create(options, error);
        app::HeadlessDriver driver(*first, out, out);
        driver.Execute("store set TutorialCompleted string true");
        driver.Execute("store set SleepMeter int 100");
        driver.Execute("quit");
    }
    auto session = app::GameSession::Create(options, error);
    app::HeadlessDriver driver(*session, out, out);
    driver.Execute("wait 3");
    engine::SceneManager& scenes = session->GetApplication().GetSceneManager();
    if (registerScene) {
        registerScene(scenes);
    }
    scenes.LoadScene(sceneName);
    driver.RunFrames(2);
    return session;
}

// Times frames of `sceneName` in play, one an iteration: `startRun` starts a run, and every
// `framesPerRun` frames, untimed, `endRun` lets go of it and the run is replayed.
inline void TimeFramesOfPlay(benchmark::State& state, const std::string& sceneName, int framesPerRun,
                             const std::function<void(app::HeadlessDriver&)>& startRun,
                             const std::function<void(app::HeadlessDriver&)>& endRun) {
    std::ostringstream out;
    auto session = OpenMinigame(sceneName, out);
    app::HeadlessDriver driver(*session, out, out);
    startRun(driver);
    int frame = 0;
    for (auto _ : state) {
        driver.RunFrame();
        if (++frame % framesPerRun == 0) {
            state.PauseTiming();
            endRun(driver);
            driver.Execute("click replayButton");
            startRun(driver);
            state.ResumeTiming();
        }
    }
}

} // namespace bench_support
