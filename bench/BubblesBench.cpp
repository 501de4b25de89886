#include <benchmark/benchmark.h>

#include <sstream>

#include "app/GameSession.h"
#include "app/HeadlessDriver.h"
#include "bench/MinigameBench.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "game/Minigame/Bubbles/BubblesAim.h"
#include "game/Minigame/Bubbles/BubblesGameBubble.h"
#include "game/Minigame/Bubbles/BubblesGameController.h"
#include "game/Minigame/Bubbles/BubblesGrid.h"
#include "game/Minigame/Bubbles/BubblesGridLayout.h"
#include "game/Minigame/Bubbles/BubblesShotPath.h"

namespace {

using game::BubblesCell;
using game::BubblesGrid;

constexpr int Colours = 4;
const game::BubblesGridLayout Layout(1.0f, 1.0f, {-3.5f, 4.0f});
constexpr game::BubblesField Field{-4.0f, 4.0f, 4.5f, 0.5f, 1.0f};

// Every cell holds a bubble of a seeded colour: the most a match check and a flight can see.
BubblesGrid MakeFullGrid() {
    engine::Random random(42);
    BubblesGrid grid;
    for (int row = 0; row < BubblesGrid::ROWS; ++row) {
        for (int column = 0; column < BubblesGrid::COLUMNS; ++column) {
            grid.Set({row, column}, random.Range(0, Colours), true);
        }
    }
    return grid;
}

// The hit on the full grid that drops the most, then pops the most: a shot of the hit bubble's
// colour with no free cell left, which pops its group and drops what hung from it.
BubblesCell FindHeaviestHit(const BubblesGrid& full) {
    BubblesCell heaviest{0, 0};
    int mostDropped = -1;
    int mostPopped = -1;
    for (int row = 0; row < BubblesGrid::ROWS; ++row) {
        for (int column = 0; column < BubblesGrid::COLUMNS; ++column) {
            const BubblesCell hit{row, column};
            BubblesGrid grid = full;
            const game::BubblesShot shot =
                grid.AddBubble(full.GetType(hit), hit, Layout.CellPosition(hit), Layout);
            const int dropped = static_cast<int>(shot.match.dropped.size());
            const int popped = static_cast<int>(shot.match.popped.size());
            if (dropped > mostDropped || (dropped == mostDropped && popped > mostPopped)) {
                heaviest = hit;
                mostDropped = dropped;
                mostPopped = popped;
            }
        }
    }
    return heaviest;
}

// One shot settling on a full seeded grid: the sticking search, the flood fill of the popped
// group, the hanging search and the emptying of every cell that falls.
void BM_BubblesShot(benchmark::State& state) {
    const BubblesGrid full = MakeFullGrid();
    const BubblesCell hit = FindHeaviestHit(full);
    const int type = full.GetType(hit);
    const glm::vec2 bulletPosition = Layout.CellPosition(hit);
    for (auto _ : state) {
        BubblesGrid grid = full;
        benchmark::DoNotOptimize(grid.AddBubble(type, hit, bulletPosition, Layout));
    }
    BubblesGrid grid = full;
    const game::BubblesMatch match = grid.AddBubble(type, hit, bulletPosition, Layout).match;
    state.counters["popped"] = static_cast<double>(match.popped.size());
    state.counters["dropped"] = static_cast<double>(match.dropped.size());
}
BENCHMARK(BM_BubblesShot);

// One frame of a flying shot over a full grid with nothing touched yet: every bubble is tested.
void BM_BubblesShotFrame(benchmark::State& state) {
    BubblesGrid grid = MakeFullGrid();
    for (int column = 0; column < BubblesGrid::COLUMNS; ++column) {
        grid.Set({BubblesGrid::ROWS - 1, column}, 0, false);
    }
    const game::BubblesShotPath path(Field, Layout);
    const float frameDistance = game::BubblesShotPath::ShotSpeed / 60.0f;
    const game::BubblesFlight start{{0.0f, -4.0f}, game::BubblesAim::UpDirection(30.0f)};
    for (auto _ : state) {
        game::BubblesFlight flight = start;
        benchmark::DoNotOptimize(path.Advance(flight, frameDistance, grid));
        benchmark::DoNotOptimize(flight);
    }
}
BENCHMARK(BM_BubblesShotFrame);

// Plays as a quick player would: aims for a moment as soon as a bubble is loaded, then shoots,
// sweeping the aim across the grid from one shot to the next.
class QuickPlayer {
public:
    static constexpr int AimFrames = 12;

    explicit QuickPlayer(game::BubblesGameController& controller)
        : _controller(controller) {}

    void Feed(engine::Input& input) {
        const game::BubblesGameBubble* loaded = _controller.currentBubble.Get();
        if (loaded == nullptr || loaded->HasLaunched() || !_controller.GetGame().CanShoot()) {
            return;
        }
        const glm::vec2 aim{140.0f + static_cast<float>((_shots * 170) % 800), 1300.0f};
        if (_aimFrame == 0) {
            input.FeedPointerDown(aim);
        } else if (_aimFrame < AimFrames) {
            input.FeedPointerMove(aim);
        } else {
            input.FeedPointerUp(aim);
            ++_shots;
            _aimFrame = 0;
            return;
        }
        ++_aimFrame;
    }

    int GetShots() const { return _shots; }

private:
    game::BubblesGameController& _controller;
    int _aimFrame = 0;
    int _shots = 0;
};

// One frame of the bubble shooter in play, logic and physics, with no drawing: aiming, shots in
// flight, pops, drops, falling effects and level changes, averaged over whole runs. A run that
// ends is replayed at once, as a player would.
void BM_FrameBubbles(benchmark::State& state) {
    std::ostringstream out;
    const auto session = bench_support::OpenMinigame(game::BubblesGameController::SceneName, out);
    engine::Application& app = session->GetApplication();
    engine::GameObject* object = app.GetSceneManager().FindWithTag(game::MiniGameController::Tag);
    auto* controller = object != nullptr ? object->GetComponent<game::BubblesGameController>() : nullptr;
    if (controller == nullptr) {
        state.SkipWithError("the bubble shooter's scene did not open");
        return;
    }
    app::HeadlessDriver driver(*session, out, out);
    QuickPlayer player(*controller);
    int runs = 1;
    for (auto _ : state) {
        const engine::GameObject* complete = controller->miniGameCompleteScreen.Get();
        if (complete != nullptr && complete->IsActiveInHierarchy()) {
            controller->Restart();
            ++runs;
        }
        driver.RunFrame([&player](engine::Input& input) { player.Feed(input); });
    }
    state.counters["shots"] = player.GetShots();
    state.counters["runs"] = runs;
}
BENCHMARK(BM_FrameBubbles);

} // namespace
