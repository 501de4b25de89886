#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/MinigameBench.h"
#include "engine/core/GameObject.h"
#include "game/Minigame/TacoToss/TacoTossGameController.h"
#include "game/Minigame/TacoToss/TacoTossGameTaco.h"

namespace {

game::TacoTossGameController& Controller(app::GameSession& session) {
    engine::GameObject* object =
        session.GetApplication().GetSceneManager().FindWithTag(game::MiniGameController::Tag);
    return *object->GetComponent<game::TacoTossGameController>();
}

// One frame of the taco toss in play: the wind, the pinwheel, the leaves and a Bullet step, with
// a taco in the air most of the time (each one in hand is thrown straight up at once, and a run
// that ends starts again).
void BM_FrameTacoToss(benchmark::State& state) {
    std::ostringstream out;
    auto session = bench_support::OpenMinigame("scn_minigame_taco-toss", out);
    app::HeadlessDriver driver(*session, out, out);
    game::TacoTossGameController& controller = Controller(*session);
    driver.Execute("tap 540 1100");
    for (auto _ : state) {
        if (!controller.IsRunning()) {
            controller.Restart();
        }
        const game::TacoTossGameTaco* taco = controller.GetCurrentTaco();
        if (taco != nullptr && taco->IsKinematic() && !controller.IsSwiping()) {
            driver.Execute("press 540 366");
            driver.Execute("move 540 666");
            driver.Execute("release");
        } else {
            driver.RunFrame();
        }
    }
}
BENCHMARK(BM_FrameTacoToss);

} // namespace
