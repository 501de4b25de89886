#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/MinigameBench.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/Minigame/MiniGameController.h"
#include "game/Minigame/Piano/PianoBoard.h"
#include "game/Minigame/Piano/PianoGameController.h"
#include "game/Minigame/Piano/PianoGamePiece.h"

namespace {

constexpr float BelowTheTopBar = 1600.0f;

// Taps the lowest tile of the board at its place on the screen, once it is below the top bar; a
// run that has ended starts again.
void TapLowestTile(app::HeadlessDriver& driver, engine::Application& app) {
    engine::GameObject* object = app.GetSceneManager().FindWithTag(game::MiniGameController::Tag);
    auto* controller = object != nullptr ? object->GetComponent<game::PianoGameController>() : nullptr;
    const engine::Camera* camera = engine::Camera::Main();
    if (controller == nullptr || camera == nullptr) {
        return;
    }
    const game::PianoBoard& board = *controller->GetBoard();
    if (board.IsGameOver()) {
        controller->Restart();
    }
    int lowest = -1;
    for (const int tile : board.GetUsedTiles()) {
        const game::PianoTile& piece = board.GetTiles()[static_cast<std::size_t>(tile)];
        if (piece.state == game::PianoTile::State::OnBoard &&
            (lowest < 0 || piece.y < board.GetTiles()[static_cast<std::size_t>(lowest)].y)) {
            lowest = tile;
        }
    }
    if (lowest < 0) {
        return;
    }
    const glm::vec3 at =
        controller->allPieces[static_cast<std::size_t>(lowest)]->GetTransform().GetPosition();
    const glm::vec3 screen = camera->WorldToScreenPoint(at);
    if (screen.y > BelowTheTopBar) {
        return;
    }
    driver.RunFrame([&](engine::Input& input) { input.FeedPointerDown({screen.x, screen.y}); });
    driver.RunFrame([&](engine::Input& input) { input.FeedPointerUp({screen.x, screen.y}); });
}

// One frame of a running piano board with no drawing: rows sliding down, new rows coming in and
// tapped tiles flying off under physics. The lowest tile is tapped every 20 frames (out of the
// timing), so some tiles are always in flight; a run that ends anyway starts again.
void BM_FramePiano(benchmark::State& state) {
    std::ostringstream out;
    auto session = bench_support::OpenMinigame("scn_minigame_piano", out);
    engine::Application& app = session->GetApplication();
    if (app.GetSceneManager().GetActiveSceneName() != "scn_minigame_piano") {
        state.SkipWithError("the piano scene did not load");
        return;
    }
    app::HeadlessDriver driver(*session, out, out);
    TapLowestTile(driver, app);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 20 == 0) {
            state.PauseTiming();
            TapLowestTile(driver, app);
            state.ResumeTiming();
        }
        driver.RunFrame();
    }
}
BENCHMARK(BM_FramePiano);

} // namespace
