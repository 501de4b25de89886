#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <optional>

#include "game/Minigame/Match3/Match3Cell.h"
#include "game/Minigame/Match3/Match3Run.h"
#include "game/Minigame/Match3/Match3Step.h"
#include "game/Minigame/Match3/Match3Tile.h"

namespace engine {
class Random;
}

namespace game {

// The rules of match-three, without a scene: the 7 × 7 board of pieces, swaps, matches and the
// special pieces they leave, the effects of those pieces, cascades with their refills, scoring,
// moves and levels.
//
// The board decides; its controller shows and waits. A run goes idle (swaps accepted) → settling
// (the controller moves the pieces; once all have arrived it calls Examine) → cascading (the
// pieces burst; 0.3 s later the controller calls DropAndRefill) → settling … → idle again, or
// stopped when the run is over. Each operation returns what it did, as a Match3Step.
class Match3Board {
public:
    static constexpr int xSize = 7;
    static constexpr int ySize = 7;
    static constexpr int colourCount = 5; // the regular pictures
    static constexpr int pieceDestroyedReward = 10;
    static constexpr int targetIncrementer = 150;
    static constexpr int moveBonus = 50; // per move left when the target is reached
    static constexpr int levelDecorations = 5;

    enum class Phase { Stopped, Idle, Settling, Cascading };
    // Indexed by column × ySize + row.
    using Tiles = std::array<std::optional<Match3Tile>, xSize * ySize>;

    explicit Match3Board(engine::Random& random);

    // A new run on a new board in which no two neighbouring pieces share a colour.
    void StartGame();
    // A run from the given position, on a board laid out beforehand (every cell filled).
    void StartGame(const Tiles& layout, const Match3Run& run = {});
    // The second chance: fresh moves, and the run goes on.
    void KeepPlaying();

    // Swaps two neighbouring pieces for one move; refused (nothing happens) unless the board is
    // idle and moves are left. Specials swapped together, and the star, fire at once.
    std::optional<Match3Step> SwapPieces(Match3Cell first, Match3Cell second);
    // Once the moving pieces have arrived: finds the matches and either starts a cascade pass,
    // or ends the level, or ends the run, or goes idle.
    Match3Step Examine();
    // Once the bursts have played: pieces fall into the empty cells and new ones fill the board
    // from above, each worth pieceDestroyedReward.
    Match3Step DropAndRefill();
    // Examines and cascades until the board is idle or the run is over, with no time between:
    // all the steps in one.
    Match3Step Settle();

    Phase GetPhase() const { return _phase; }
    bool IsRunning() const { return _phase != Phase::Stopped; }
    // Whether taps and drags count: running with moves left.
    bool IsClickable() const { return IsRunning() && _run.movesLeft > 0; }
    const Match3Run& GetRun() const { return _run; }
    // Cascade passes since the last swap.
    int GetComboCounter() const { return _comboCounter; }
    // Which of the level decorations shows: 1 to levelDecorations.
    int GetLevelDecoration() const;
    const Tiles& GetTiles() const { return _tiles; }
    const std::optional<Match3Tile>& GetTile(Match3Cell cell) const { return _tiles[IndexOf(cell)]; }

    static bool IsOnBoard(Match3Cell cell);
    static bool AreNeighbours(Match3Cell first, Match3Cell second);
    // The neighbour a drag from the cell points at (the larger of its two parts picks the
    // direction), when it lies on the board.
    static std::optional<Match3Cell> DragNeighbour(Match3Cell from, const glm::vec2& drag);

private:
    static int IndexOf(Match3Cell cell) { return cell.column * ySize + cell.row; }

    Match3Tile& At(Match3Cell cell);
    bool HoldsInPlay(Match3Cell cell) const;
    int RandomizeType(int cantBe1, int cantBe2);
    void FillBoard();
    void BeginRun(const Match3Run& run);

    bool CanSwap(Match3Cell first, Match3Cell second) const;
    void ResolveSwap(Match3Cell movedFirst, Match3Cell movedSecond);
    void SwapSpecials(Match3Cell first, Match3Cell second);
    void SwapStar(Match3Cell star, Match3Cell other);
    void ClearSquare(Match3Cell centre, int reach, bool withCentre);
    void ClearLines(Match3Cell centre, bool columns);

    void FindMatches();
    int ClearAllMatches(Match3Cell cell);
    void LeaveSpecial(Match3Cell cell, int inRow, int inColumn);
    int CountLike(Match3Cell from, int columnStep, int rowStep) const;
    void ClearRun(Match3Cell from, int columnStep, int rowStep, int count);
    void BecomeSpecial(Match3Cell cell, Match3Tile::Kind kind);
    void SetOutOfPlay(Match3Cell cell, bool reallyRemoveFromPlay);
    void UseSpecialPieceAt(Match3Cell cell, Match3Tile::Kind kind);
    void AddEffect(Match3Step::Effect::Kind kind, Match3Cell cell, Match3Step::Sound sound);

    void StartCascade();
    void DropColumn(int column);
    void RefillColumn(int column);
    void GameOver();
    bool FireLeftovers();
    void FireStarAtGameOver(Match3Cell star);
    void NextLevel();
    Match3Step TakeStep();

    engine::Random& _random;
    Tiles _tiles;
    Match3Run _run;
    Phase _phase = Phase::Stopped;
    // The pieces of the last plain swap, examined first.
    std::array<std::optional<Match3Cell>, 2> _recentlyMovedPiece;
    bool _hasToNullSearch = false; // a cascade is due
    int _comboCounter = 0;
    Match3Step _step; // what the operation under way has done
};

} // namespace game
