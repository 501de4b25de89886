/*
 * Runs the rules of a match-three board and reports what happened as steps for the caller to play
 * out. A swap moves the phase from Idle to Settling; Examine then looks for matches and either
 * starts a cascade, ends the run or returns to Idle, while DropAndRefill closes the holes and goes
 * back to Settling. Cleared pieces are first only marked out of play and keep their cells until
 * StartCascade empties them. Effects, bursts and moves gather in _step, which TakeStep hands over
 * and empties.
 */
#include "game/Minigame/Match3/Match3Board.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/random/Random.h"

namespace game {
namespace {

using Kind = Match3Tile::Kind;
using Effect = Match3Step::Effect;
using Sound = Match3Step::Sound;

constexpr int MaxConesPerLevel = 10;

// Goes column by column, each from row 0 up. FillBoard depends on this order, and it also decides
// which piece of a line the whole-board search meets first.
template <class Call> void ForEachCell(const Call& call) {
    for (int column = 0; column < Match3Board::xSize; ++column) {
        for (int row = 0; row < Match3Board::ySize; ++row) {
            call(Match3Cell{column, row});
        }
    }
}

void Append(Match3Step& all, Match3Step step) {
    all.effects.insert(all.effects.end(), step.effects.begin(), step.effects.end());
    all.bursts.insert(all.bursts.end(), step.bursts.begin(), step.bursts.end());
    all.moves.insert(all.moves.end(), step.moves.begin(), step.moves.end());
    // The counter grows with each cascade after a swap, so the largest value is the length of the
    // whole chain.
    all.comboCounter = std::max(all.comboCounter, step.comboCounter);
    all.leveledUp = all.leveledUp || step.leveledUp;
    all.gameOver = all.gameOver || step.gameOver;
}

} // namespace

Match3Board::Match3Board(engine::Random& random)
    : _random(random) {}

void Match3Board::StartGame() {
    FillBoard();
    BeginRun({});
}

void Match3Board::StartGame(const Tiles& layout, const Match3Run& run) {
    // At needs a piece in each cell while the board is being examined, so a layout with holes is
    // not accepted.
    assert(std::all_of(layout.begin(), layout.end(), [](const auto& tile) { return tile.has_value(); }));
    _tiles = layout;
    BeginRun(run);
}

void Match3Board::KeepPlaying() {
    _run.movesLeft = Match3Run::stdMovesLeft;
    // Only a stopped run needs waking; in other phases the moves are refilled and the phase goes
    // on as it was. Score, target and level are kept.
    if (_phase == Phase::Stopped) {
        _phase = Phase::Idle;
    }
}

std::optional<Match3Step> Match3Board::SwapPieces(Match3Cell first, Match3Cell second) {
    if (!CanSwap(first, second)) {
        return std::nullopt;
    }
    _comboCounter = 0;
    // The move is spent whether or not the swap makes a match, and the pieces are not swapped
    // back.
    --_run.movesLeft;
    std::swap(_tiles[IndexOf(first)], _tiles[IndexOf(second)]);
    _step.moves = {{first, second}, {second, first}};
    _recentlyMovedPiece = {};
    _phase = Phase::Settling;
    // The first piece is at the second cell now, and the other way round.
    ResolveSwap(second, first);
    return TakeStep();
}

Match3Step Match3Board::Examine() {
    if (_phase != Phase::Settling) {
        return {};
    }
    // The search runs even when a swap of specials or the leftovers have already set the flag, so
    // ordinary matches join the same cascade.
    FindMatches();
    if (_hasToNullSearch) {
        StartCascade();
    } else if (_run.movesLeft == 0 && _run.match3Score < _run.match3Target) {
        // GameOver may fire leftovers and stay in Settling, so this branch must not set Idle
        // itself.
        GameOver();
    } else {
        if (_run.match3Score >= _run.match3Target) {
            // The bonus has to be counted before NextLevel, which refills the moves. Reaching the
            // target on the last move still wins, with a bonus of 0.
            _run.score += moveBonus * _run.movesLeft;
            NextLevel();
        }
        _phase = Phase::Idle;
    }
    return TakeStep();
}

Match3Step Match3Board::DropAndRefill() {
    if (_phase != Phase::Cascading) {
        return {};
    }
    for (int column = 0; column < xSize; ++column) {
        DropColumn(column);
    }
    for (int column = 0; column < xSize; ++column) {
        RefillColumn(column);
    }
    // Without this reset the next Examine would start another cascade even with nothing matched,
    // and Settle would never end.
    _hasToNullSearch = false;
    _phase = Phase::Settling;
    return TakeStep();
}

Match3Step Match3Board::Settle() {
    Match3Step all;
    // Ends in Idle or Stopped. The moves of successive steps are joined in order, so one piece may
    // appear in several of them.
    while (_phase == Phase::Settling || _phase == Phase::Cascading) {
        Append(all, _phase == Phase::Settling ? Examine() : DropAndRefill());
    }
    return all;
}

int Match3Board::GetLevelDecoration() const {
    return std::min(_run.level, levelDecorations);
}

bool Match3Board::IsOnBoard(Match3Cell cell) {
    return cell.column >= 0 && cell.column < xSize && cell.row >= 0 && cell.row < ySize;
}

bool Match3Board::AreNeighbours(Match3Cell first, Match3Cell second) {
    // The distance is 0 for the same cell and 2 for a diagonal one, so both are refused.
    return std::abs(first.column - second.column) + std::abs(first.row - second.row) == 1;
}

std::optional<Match3Cell> Match3Board::DragNeighbour(Match3Cell from, const glm::vec2& drag) {
    Match3Cell to = from;
    // The longer axis wins: a drag of (3, -2) goes one column right. Equal lengths count as
    // vertical, and a zero drag goes one row down.
    if (std::abs(drag.x) > std::abs(drag.y)) {
        to.column += drag.x > 0.0f ? 1 : -1;
    } else {
        to.row += drag.y > 0.0f ? 1 : -1;
    }
    return IsOnBoard(to) ? std::optional<Match3Cell>(to) : std::nullopt;
}

bool Match3Board::CanSwap(Match3Cell first, Match3Cell second) const {
    // Requiring Idle keeps a second swap from starting while the board still settles or after the
    // run has stopped.
    return _phase == Phase::Idle && _run.movesLeft > 0 && IsOnBoard(first) && IsOnBoard(second) &&
           AreNeighbours(first, second);
}

// Specials swapped together, or the star, fire at once; other pieces wait to be examined where
// they arrive.
void Match3Board::ResolveSwap(Match3Cell movedFirst, Match3Cell movedSecond) {
    const Match3Tile& first = At(movedFirst);
    const Match3Tile& second = At(movedSecond);
    if (first.IsSpecialPieceButNotStar() && second.IsSpecialPieceButNotStar()) {
        SwapSpecials(movedFirst, movedSecond);
    } else if (first.IsStar()) {
        SwapStar(movedFirst, movedSecond);
    } else if (second.IsStar()) {
        SwapStar(movedSecond, movedFirst);
    } else {
        _recentlyMovedPiece = {movedFirst, movedSecond};
    }
}

Match3Tile& Match3Board::At(Match3Cell cell) {
    std::optional<Match3Tile>& tile = _tiles[IndexOf(cell)];
    assert(tile.has_value());
    return *tile;
}

bool Match3Board::HoldsInPlay(Match3Cell cell) const {
    const std::optional<Match3Tile>& tile = GetTile(cell);
    return tile.has_value() && tile->isInPlay;
}

int Match3Board::RandomizeType(int cantBe1, int cantBe2) {
    int colour = 0;
    // Passing -1 excludes nothing, since colours start at 0. Two different exclusions need a third
    // colour to draw, or the loop never ends.
    do {
        colour = _random.Range(0, colourCount);
    } while (colour == cantBe1 || colour == cantBe2);
    return colour;
}

// Each piece differs from the one to its left and the one below it, so no line of three exists.
void Match3Board::FillBoard() {
    _tiles = {};
    ForEachCell([&](Match3Cell cell) {
        // The left and lower neighbours are already filled because cells are visited by column and
        // then upwards; At would otherwise meet an empty cell.
        const int left = cell.column > 0 ? At({cell.column - 1, cell.row}).pieceColor : -1;
        const int below = cell.row > 0 ? At({cell.column, cell.row - 1}).pieceColor : -1;
        _tiles[IndexOf(cell)] = Match3Tile{RandomizeType(left, below)};
    });
}

void Match3Board::BeginRun(const Match3Run& run) {
    _run = run;
    _phase = Phase::Idle;
    _recentlyMovedPiece = {};
    _hasToNullSearch = false;
    _comboCounter = 0;
    _step = {};
}

// Two line pieces fire each its own line. With a bomb, their own effects give way to a bigger
// one centred on the first piece's new cell.
void Match3Board::SwapSpecials(Match3Cell first, Match3Cell second) {
    Match3Tile& firstPiece = At(first);
    Match3Tile& secondPiece = At(second);
    _hasToNullSearch = true;
    if (!firstPiece.IsBom() && !secondPiece.IsBom()) {
        SetOutOfPlay(first, true);
        SetOutOfPlay(second, true);
        return;
    }
    // Marked as already fired, so that both pieces leave with the area cleared below without
    // adding their own effects.
    firstPiece.appliedEffect = true;
    secondPiece.appliedEffect = true;
    if (firstPiece.IsBom() && secondPiece.IsBom()) {
        AddEffect(Effect::Kind::BigBomb, second, Sound::Bomb);
        // A reach of 2 covers up to 5 by 5 cells, which includes the neighbouring second piece.
        ClearSquare(first, 2, true);
        return;
    }
    const Match3Tile& line = firstPiece.IsBom() ? secondPiece : firstPiece;
    ClearLines(first, line.IsVer());
}

// The star takes every piece of the other's colour along, each as the special the other is; with
// another star, the whole board.
void Match3Board::SwapStar(Match3Cell star, Match3Cell other) {
    AddEffect(Effect::Kind::Star, star, Sound::Star);
    // A copy, so that the colour and kind compared against stay fixed while the loops below change
    // the board.
    const Match3Tile partner = At(other);
    const auto taken = [&](const Match3Tile& tile) {
        return partner.IsStar() || tile.pieceColor == partner.pieceColor;
    };
    if (partner.IsStar()) {
        AddEffect(Effect::Kind::Star, other, Sound::None);
    } else if (partner.IsSpecialPieceButNotStar()) {
        ForEachCell([&](Match3Cell cell) {
            Match3Tile& tile = At(cell);
            if (tile.isInPlay && taken(tile) && tile.kind == Kind::Regular) {
                // Regular pieces of the colour turn into the partner's kind and therefore fire
                // when the next loop clears them. Those that are already special keep their own
                // kind.
                tile.kind = partner.kind;
            }
        });
    }
    ForEachCell([&](Match3Cell cell) {
        if (HoldsInPlay(cell) && taken(At(cell))) {
            SetOutOfPlay(cell, true);
        }
    });
    // The star has no colour and so is missed by the loop when the partner is coloured. With two
    // stars it is already out and this call changes nothing.
    SetOutOfPlay(star, true);
    _hasToNullSearch = true;
}

void Match3Board::ClearSquare(Match3Cell centre, int reach, bool withCentre) {
    for (int column = centre.column - reach; column <= centre.column + reach; ++column) {
        for (int row = centre.row - reach; row <= centre.row + reach; ++row) {
            const Match3Cell cell{column, row};
            // Cells beyond the edge are skipped, so a reach of 1 without the centre clears 8
            // pieces inside the board but 3 in a corner.
            if (IsOnBoard(cell) && (withCentre || cell != centre)) {
                SetOutOfPlay(cell, true);
            }
        }
    }
}

// The three whole columns (or rows) through the centre that lie on the board.
void Match3Board::ClearLines(Match3Cell centre, bool columns) {
    std::vector<Match3Cell> lines;
    for (int offset = -1; offset <= 1; ++offset) {
        const Match3Cell through = columns ? Match3Cell{centre.column + offset, centre.row}
                                           : Match3Cell{centre.column, centre.row + offset};
        if (IsOnBoard(through)) {
            lines.push_back(through);
        }
    }
    // The effects of all the lines are added before anything is cleared, so they come ahead of
    // those set off by specials in the lines. Only the first carries a sound.
    for (const Match3Cell through : lines) {
        AddEffect(columns ? Effect::Kind::Column : Effect::Kind::Row, through,
                  through == lines.front() ? Sound::Combination : Sound::None);
    }
    for (const Match3Cell through : lines) {
        for (int i = 0; i < (columns ? ySize : xSize); ++i) {
            SetOutOfPlay(columns ? Match3Cell{through.column, i} : Match3Cell{i, through.row}, true);
        }
    }
}

// The pieces of the last plain swap first; when they found no like neighbour, the whole board.
void Match3Board::FindMatches() {
    int found = 0;
    for (std::optional<Match3Cell>& moved : _recentlyMovedPiece) {
        // The first piece's match may already have cleared the second, so each is checked again
        // just before its search.
        if (moved && HoldsInPlay(*moved)) {
            found += ClearAllMatches(*moved);
        }
        // Each moved cell is used for one search only; once pieces have dropped, the cell may hold
        // another piece, and the whole board is searched instead.
        moved.reset();
    }
    if (found > 0) {
        return;
    }
    ForEachCell([&](Match3Cell cell) {
        if (HoldsInPlay(cell)) {
            ClearAllMatches(cell);
        }
    });
}

// The lines of the piece's colour through it: three or more in a line clear. Returns the like
// pieces found beside it.
int Match3Board::ClearAllMatches(Match3Cell cell) {
    if (At(cell).IsStar()) {
        return 0; // it has no colour to match
    }
    const int left = CountLike(cell, -1, 0);
    const int right = CountLike(cell, 1, 0);
    const int up = CountLike(cell, 0, 1);
    const int down = CountLike(cell, 0, -1);
    const int inRow = left + right;
    const int inColumn = up + down;
    // The counts leave out the piece itself, so 2 means a line of three. A like neighbour on one
    // side and one on the other also add up to 2.
    if (inRow >= 2) {
        ClearRun(cell, -1, 0, left);
        ClearRun(cell, 1, 0, right);
    }
    if (inColumn >= 2) {
        ClearRun(cell, 0, 1, up);
        ClearRun(cell, 0, -1, down);
    }
    if (inRow >= 2 || inColumn >= 2) {
        LeaveSpecial(cell, inRow, inColumn);
        _hasToNullSearch = true;
    }
    return inRow + inColumn;
}

// Longer and crossing lines leave a special piece where the matched piece is; a plain line
// takes it along.
void Match3Board::LeaveSpecial(Match3Cell cell, int inRow, int inColumn) {
    // Checked from strongest to weakest: 4 others in a line, five in all, make a star; 2 in each
    // direction make a bomb; 3 in one direction, four in all, make a line piece. A row of 3 others
    // with a column of 2 is thus a bomb.
    if (inRow >= 4 || inColumn >= 4) {
        At(cell).kind = Kind::Star;
        At(cell).pieceColor = -1;
    } else if (inRow >= 2 && inColumn >= 2) {
        BecomeSpecial(cell, Kind::Bomb);
    } else if (inRow == 3) {
        BecomeSpecial(cell, Kind::Vertical);
    } else if (inColumn == 3) {
        BecomeSpecial(cell, Kind::Horizontal);
    } else {
        SetOutOfPlay(cell, true);
    }
}

// Pieces out of play that still hold their cells count.
int Match3Board::CountLike(Match3Cell from, int columnStep, int rowStep) const {
    const int colour = GetTile(from)->pieceColor;
    int count = 0;
    // Counting cleared pieces lets a second line that crosses one already cleared in this search
    // still match. Stars carry no colour, so they end the count.
    for (Match3Cell next{from.column + columnStep, from.row + rowStep};
         IsOnBoard(next) && GetTile(next).has_value() && GetTile(next)->pieceColor == colour;
         next = {next.column + columnStep, next.row + rowStep}) {
        ++count;
    }
    return count;
}

void Match3Board::ClearRun(Match3Cell from, int columnStep, int rowStep, int count) {
    // Starts one step away, because LeaveSpecial decides what becomes of the matched piece itself.
    for (int i = 1; i <= count; ++i) {
        SetOutOfPlay({from.column + i * columnStep, from.row + i * rowStep}, true);
    }
}

// A special that is already one fires its old effect first; one whose piece the match has
// meanwhile cleared fires at once.
void Match3Board::BecomeSpecial(Match3Cell cell, Kind kind) {
    if (At(cell).isInPlay && At(cell).IsSpecialPieceButNotStar()) {
        // Passing false fires the old effect but keeps the piece, and clears appliedEffect so that
        // the new kind can fire later. It must come before the kind is changed.
        SetOutOfPlay(cell, false);
    }
    Match3Tile& piece = At(cell);
    piece.kind = kind;
    // A special in the cleared lines may have swept this cell too. The piece is then already
    // leaving the board, and this is its last chance to fire.
    if (!piece.isInPlay) {
        piece.appliedEffect = true;
        UseSpecialPieceAt(cell, kind);
    }
}

// A special leaving play fires first; effects chain through the specials they clear.
void Match3Board::SetOutOfPlay(Match3Cell cell, bool reallyRemoveFromPlay) {
    Match3Tile& piece = At(cell);
    if (!piece.isInPlay) {
        return;
    }
    if (!piece.appliedEffect && piece.IsSpecialPieceButNotStar()) {
        // Set before firing to end the recursion: of two row pieces in one row, the first sets off
        // the second, whose own sweep reaches the first again and finds it already fired.
        piece.appliedEffect = true;
        UseSpecialPieceAt(cell, piece.kind);
    }
    if (reallyRemoveFromPlay) {
        piece.isInPlay = false;
    } else {
        piece.appliedEffect = false;
    }
}

void Match3Board::UseSpecialPieceAt(Match3Cell cell, Kind kind) {
    switch (kind) {
    case Kind::Horizontal:
        AddEffect(Effect::Kind::Row, cell, Sound::Line);
        for (int column = 0; column < xSize; ++column) {
            // The special's own cell is left out here and in the other cases, since the caller
            // settles whether that piece leaves.
            if (column != cell.column) {
                SetOutOfPlay({column, cell.row}, true);
            }
        }
        break;
    case Kind::Vertical:
        AddEffect(Effect::Kind::Column, cell, Sound::Line);
        for (int row = 0; row < ySize; ++row) {
            if (row != cell.row) {
                SetOutOfPlay({cell.column, row}, true);
            }
        }
        break;
    case Kind::Bomb:
        AddEffect(Effect::Kind::Bomb, cell, Sound::Bomb);
        ClearSquare(cell, 1, false);
        break;
    case Kind::Regular:
    // A star needs a colour to take, which SwapStar or FireStarAtGameOver supplies, so one swept
    // up by another special leaves without an effect.
    case Kind::Star:
        break;
    }
}

void Match3Board::AddEffect(Effect::Kind kind, Match3Cell cell, Sound sound) {
    _step.effects.push_back({kind, cell, sound});
}

void Match3Board::StartCascade() {
    ++_comboCounter;
    _step.comboCounter = _comboCounter;
    _phase = Phase::Cascading;
    ForEachCell([&](Match3Cell cell) {
        std::optional<Match3Tile>& tile = _tiles[IndexOf(cell)];
        if (tile.has_value() && !tile->isInPlay) {
            _step.bursts.push_back(cell);
            // The cells become empty only now, after the search, because CountLike and At still
            // rely on the cleared pieces being there.
            tile.reset();
        }
    });
}

// Each empty cell takes the nearest piece above it.
void Match3Board::DropColumn(int column) {
    for (int row = 0; row < ySize; ++row) {
        // The hole is tested on each pass, so the search stops once it is filled. With pieces at
        // rows 0 and 3 only, row 1 takes the one from row 3, and row 3 becomes a hole for pieces
        // higher up.
        for (int above = row + 1; !_tiles[IndexOf({column, row})] && above < ySize; ++above) {
            std::optional<Match3Tile>& falling = _tiles[IndexOf({column, above})];
            if (falling.has_value()) {
                _tiles[IndexOf({column, row})] = std::exchange(falling, std::nullopt);
                _step.moves.push_back({{column, above}, {column, row}});
            }
        }
    }
}

// New pieces come in from above the board, one row higher each, in the order they fill.
void Match3Board::RefillColumn(int column) {
    // After DropColumn the holes are the top cells. Two of them are filled from rows ySize and
    // ySize + 1, so both new pieces fall two rows.
    int fromRow = ySize;
    for (int row = 0; row < ySize; ++row) {
        std::optional<Match3Tile>& tile = _tiles[IndexOf({column, row})];
        if (!tile.has_value()) {
            tile = Match3Tile{RandomizeType(-1, -1)};
            _step.moves.push_back({{column, fromRow++}, {column, row}, true});
            // Points are given per refilled cell, which is one per destroyed piece, so Examine
            // sees the score of a cascade only after its refill.
            _run.score += pieceDestroyedReward;
            _run.match3Score += pieceDestroyedReward;
        }
    }
}

// Specials and stars left on the board fire before the run ends, and may win the level yet.
void Match3Board::GameOver() {
    // Clearing the leftovers earns points at the refill, after which Examine compares the score
    // with the target again. The run stops only when nothing is left to fire.
    if (FireLeftovers()) {
        _hasToNullSearch = true;
        _phase = Phase::Settling;
        return;
    }
    _phase = Phase::Stopped;
    _step.gameOver = true;
}

bool Match3Board::FireLeftovers() {
    bool fired = false;
    ForEachCell([&](Match3Cell cell) {
        // An earlier leftover may have swept up this one in its chain, in which case it has
        // already fired or gone.
        if (!HoldsInPlay(cell)) {
            return;
        }
        if (At(cell).IsSpecialPieceButNotStar()) {
            SetOutOfPlay(cell, true);
            fired = true;
        } else if (At(cell).IsStar()) {
            FireStarAtGameOver(cell);
            fired = true;
        }
    });
    return fired;
}

// A star with no partner takes a colour drawn at random.
void Match3Board::FireStarAtGameOver(Match3Cell star) {
    const int colour = _random.Range(0, colourCount);
    AddEffect(Effect::Kind::Star, star, Sound::Star);
    ForEachCell([&](Match3Cell cell) {
        // Specials of the drawn colour fire as they are cleared, while other stars are not taken
        // and get their own turn if still in play.
        if (HoldsInPlay(cell) && At(cell).pieceColor == colour) {
            SetOutOfPlay(cell, true);
        }
    });
    SetOutOfPlay(star, true);
}

void Match3Board::NextLevel() {
    ++_run.level;
    // The level has already been raised: reaching level 2 gives 4 cones, and from level 5 on the
    // gift stays at 10.
    _run.iceCreamCones += std::min(2 * _run.level, MaxConesPerLevel);
    _run.match3Target += targetIncrementer;
    // Points beyond the old target are not carried over to the new level; the total in score keeps
    // them.
    _run.match3Score = 0;
    _run.movesLeft = Match3Run::stdMovesLeft;
    _step.leveledUp = true;
}

Match3Step Match3Board::TakeStep() {
    // Leaves an empty step behind, so the next one reports only its own effects, bursts and moves.
    return std::exchange(_step, {});
}

} // namespace game
