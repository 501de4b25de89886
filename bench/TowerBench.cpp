#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>

#include "bench/MinigameBench.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/Minigame/Tower/TowerGameController.h"
#include "game/Minigame/Tower/TowerGamePiece.h"
#include "game/Scenes/TowerScene.h"

namespace {

// A press and release on the play area over two frames.
void Tap(app::HeadlessDriver& driver) {
    driver.RunFrame([](engine::Input& input) { input.FeedPointerDown({540.0f, 700.0f}); });
    driver.RunFrame([](engine::Input& input) { input.FeedPointerUp({540.0f, 700.0f}); });
}

// One frame of the stacking tower in play, logic and physics with no drawing: the block slides,
// the world scrolls, and whenever the block is over the tower it is dropped, so landings, new
// blocks and the clearing of blocks far below all come round.
void BM_FrameWibbetTower(benchmark::State& state) {
    std::ostringstream out;
    auto session = bench_support::OpenMinigame(game::TowerScene::Name, out);
    engine::GameObject* object =
        session->GetApplication().GetSceneManager().FindWithTag(game::MiniGameController::Tag);
    auto* tower = object != nullptr ? object->GetComponent<game::TowerGameController>() : nullptr;
    if (tower == nullptr) {
        state.SkipWithError("the tower scene did not load");
        return;
    }
    app::HeadlessDriver driver(*session, out, out);
    Tap(driver);
    for (auto _ : state) {
        const game::TowerGamePiece* piece = tower->GetCurrentPiece();
        const float offset = piece->GetTransform().GetLocalPosition().x - tower->GetStack().GetTopX();
        if (std::abs(offset) < 0.05f) {
            Tap(driver);
        } else {
            driver.RunFrame();
        }
    }
    state.counters["landings"] = tower->GetStack().GetScore();
}
BENCHMARK(BM_FrameWibbetTower);

} // namespace
