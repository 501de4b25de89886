#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/MinigameBench.h"
#include "game/Minigame/MiniGameController.h"
#include "game/Scenes/MinigameSceneKit.h"

namespace {

// The least a game can be: a run that counts its frames as score, so the top bar is written each
// frame as a real game's is.
class CountingGame final : public game::MiniGameController {
public:
    void Start() override { StartMinigame("Bubbles"); }
    void Update() override { SetScore(score + 1); }
};

void RegisterCountingGame(engine::SceneManager& scenes) {
    scenes.RegisterScene("scn_bench_minigame", [](engine::SceneManager& s) {
        auto& controller = s.CreateObject("CountingGame").AddComponent<CountingGame>();
        game::MinigameSceneKit::Build(s, controller);
    });
}

// One frame of a minigame scene with nothing but the shared screens: the framework's own cost.
void BM_FrameMinigameKit(benchmark::State& state) {
    std::ostringstream out;
    auto session = bench_support::OpenMinigame("scn_bench_minigame", out, RegisterCountingGame);
    if (session->GetApplication().GetSceneManager().GetActiveSceneName() != "scn_bench_minigame") {
        state.SkipWithError("the minigame scene did not load");
        return;
    }
    app::HeadlessDriver driver(*session, out, out);
    for (auto _ : state) {
        driver.RunFrame();
    }
}
BENCHMARK(BM_FrameMinigameKit);

} // namespace
