#include <benchmark/benchmark.h>

#include <optional>
#include <sstream>
#include <utility>

#include "app/HeadlessDriver.h"
#include "bench/MinigameBench.h"
#include "engine/core/SceneManager.h"
#include "engine/random/Random.h"
#include "game/Minigame/Match3/Match3Board.h"
#include "game/Minigame/Match3/Match3Controller.h"
#include "game/Scenes/Match3Scene.h"

namespace {

using game::Match3Board;
using game::Match3Cell;
using game::Match3Tile;

constexpr std::uint64_t BoardSeed = 2024;
constexpr std::uint64_t RefillSeed = 7;

using Swap = std::pair<Match3Cell, Match3Cell>;

// The first swap, in the board's scan order, that makes a match.
std::optional<Swap> FirstMatchingSwap(const Match3Board& board) {
    for (int column = 0; column < Match3Board::xSize; ++column) {
        for (int row = 0; row < Match3Board::ySize; ++row) {
            for (const Match3Cell to : {Match3Cell{column + 1, row}, Match3Cell{column, row + 1}}) {
                Match3Board trial = board;
                if (trial.SwapPieces({column, row}, to) &&
                    (trial.Examine(), trial.GetPhase()) == Match3Board::Phase::Cascading) {
                    return Swap{{column, row}, to};
                }
            }
        }
    }
    return std::nullopt;
}

// One swap on a seeded board and every cascade pass it sets off, to the idle board.
void RunCascades(benchmark::State& state, const Match3Board& prepared, const Swap& swap,
                 engine::Random& random) {
    int passes = 0;
    for (auto _ : state) {
        random.Seed(RefillSeed);
        Match3Board board = prepared;
        board.SwapPieces(swap.first, swap.second);
        passes = board.Settle().comboCounter;
        benchmark::DoNotOptimize(board.GetRun().score);
    }
    state.counters["passes"] = passes;
}

void BM_Match3Cascade(benchmark::State& state) {
    engine::Random random(BoardSeed);
    Match3Board board(random);
    board.StartGame();
    const std::optional<Swap> swap = FirstMatchingSwap(board);
    if (!swap) {
        state.SkipWithError("the seeded board has no matching swap");
        return;
    }
    RunCascades(state, board, *swap, random);
}
BENCHMARK(BM_Match3Cascade);

// The most a swap can clear: two stars take the whole board, and all 49 pieces come new.
void BM_Match3CascadeWholeBoard(benchmark::State& state) {
    engine::Random random(BoardSeed);
    Match3Board board(random);
    board.StartGame();
    Match3Board::Tiles tiles = board.GetTiles();
    tiles[3 * Match3Board::ySize + 3] = Match3Tile{-1, Match3Tile::Kind::Star};
    tiles[3 * Match3Board::ySize + 4] = Match3Tile{-1, Match3Tile::Kind::Star};
    board.StartGame(tiles);
    RunCascades(state, board, {{3, 3}, {3, 4}}, random);
}
BENCHMARK(BM_Match3CascadeWholeBoard);

game::Match3Controller* FindController(app::GameSession& session) {
    engine::GameObject* object =
        session.GetApplication().GetSceneManager().FindWithTag(game::MiniGameController::Tag);
    return object != nullptr ? object->GetComponent<game::Match3Controller>() : nullptr;
}

// Keeps the board busy: a matching swap whenever it is idle, a new run when one ends.
void KeepPlaying(game::Match3Controller& controller) {
    const Match3Board& board = controller.GetBoard();
    if (!controller.IsRunning()) {
        controller.Restart();
    } else if (board.GetPhase() == Match3Board::Phase::Idle &&
               controller.GetUpdatingPositionCounter() == -1) {
        const std::optional<Swap> swap = FirstMatchingSwap(board);
        game::Match3Piece* first = swap ? controller.GetPieceAt(swap->first) : nullptr;
        game::Match3Piece* second = swap ? controller.GetPieceAt(swap->second) : nullptr;
        if (first != nullptr && second != nullptr) {
            controller.SwapPieces(*first, *second);
        }
    }
}

// One frame of the match-three scene in play, logic and physics with no drawing: pieces
// gliding, bursting and refilling, effects fading, the board examined as pieces arrive.
void BM_FrameMatch3(benchmark::State& state) {
    std::ostringstream out;
    const auto session = bench_support::OpenMinigame(game::Match3Scene::Name, out);
    app::HeadlessDriver driver(*session, out, out);
    driver.Execute("tap 540 800");
    game::Match3Controller* controller = FindController(*session);
    if (controller == nullptr || !controller->IsRunning()) {
        state.SkipWithError("the match-three run did not start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        KeepPlaying(*controller);
        state.ResumeTiming();
        driver.RunFrame();
    }
}
BENCHMARK(BM_FrameMatch3);

} // namespace
