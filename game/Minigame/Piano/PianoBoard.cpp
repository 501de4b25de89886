/*
 * Keeps the piano game's state in a fixed pool of tiles, each index held in either the used or the
 * unused list. SetupNewGame lays out the first rows and waits; the first scoring Tap starts the
 * run, and Advance then slides tiles and adds rows until a miss or MistakenTap ends it. Tapped
 * tiles stay in the used list while they fly, until UpdateFlyingTiles recycles them. KeepPlaying
 * resumes an ended run with its score, cones and speed intact.
 */
#include "game/Minigame/Piano/PianoBoard.h"

#include <algorithm>
#include <array>

#include "engine/random/Random.h"

namespace game {

PianoBoard::PianoBoard(engine::Random& random, int tileCount, float minPieceY)
    : _random(random)
    , _minPieceY(minPieceY)
    , _tiles(static_cast<std::size_t>(tileCount)) {}

int PianoBoard::RowSizeBound(int score, int tilesTapped) {
    const bool even = tilesTapped % 2 == 0;
    if (score < 100) {
        return 0;
    }
    if (score < 500) {
        return even ? 2 : 0;
    }
    // Multiples of three are tested before even counts: at 51 or 54 taps the bound is 3, at 52 it
    // is 2, and at 53 it is 0, which means a single tile.
    if (tilesTapped % 3 == 0) {
        return 3;
    }
    return even ? 2 : 0;
}

void PianoBoard::SetupNewGame() {
    _usedGamePieces.clear();
    _unusedGamePieces.clear();
    for (std::size_t tile = 0; tile < _tiles.size(); ++tile) {
        _tiles[tile] = PianoTile{};
        _unusedGamePieces.push_back(static_cast<int>(tile));
    }
    _score = 0;
    _cones = 0;
    _running = false;
    _gameOver = false;
    _movementThresholdForNewPiece = 0.0f;
    // One spacing below zero puts the first row at 0; seven rows then end at 14.4, which becomes
    // the height where later rows enter.
    _lastPieceY = -VERT_SPACING;
    _piecesSpeed = PIECES_SPEED;
    _piecesClicked = 0;
    for (int row = 0; row < FirstRows; ++row) {
        SpawnNewLane(false);
    }
    _spawningY = _lastPieceY;
}

void PianoBoard::SpawnNewLane(bool afterStart) {
    const int tileCount = 1 + _random.Range(0, RowSizeBound(_score, _piecesClicked));
    const float y = afterStart ? _spawningY : _lastPieceY + VERT_SPACING;
    std::array<int, LaneCount> lanes{0, 1, 2, 3};
    int lanesLeft = LaneCount;
    for (int i = 0; i < tileCount; ++i) {
        const int tile = DrawFreeTile();
        if (tile < 0) {
            break;
        }
        const int pick = _random.Range(0, lanesLeft);
        PianoTile& piece = At(tile);
        piece.laneNum = lanes[static_cast<std::size_t>(pick)];
        // Moves the taken lane out of the range still drawn from, so a row never uses a lane
        // twice: if lane 1 is drawn first, the array becomes 0, 3, 2, 1 and the next draw sees 0,
        // 3, 2.
        std::swap(lanes[static_cast<std::size_t>(pick)], lanes[static_cast<std::size_t>(lanesLeft - 1)]);
        --lanesLeft;
        piece.y = y;
        piece.state = PianoTile::State::OnBoard;
        piece.timeToDelete = 0.0f;
        _usedGamePieces.push_back(tile);
    }
    _lastPieceY = y;
}

int PianoBoard::DrawFreeTile() {
    const auto isFree = [this](int tile) { return At(tile).state == PianoTile::State::Hidden; };
    const int listed = static_cast<int>(_unusedGamePieces.size());
    for (int draw = 0; draw < FreeTileDraws && listed > 0; ++draw) {
        const int pick = _random.Range(0, listed);
        const int tile = _unusedGamePieces[static_cast<std::size_t>(pick)];
        if (isFree(tile)) {
            _unusedGamePieces.erase(_unusedGamePieces.begin() + pick);
            return tile;
        }
    }
    // If the random draws found nothing, an ordered search settles it; -1 means no tile is free,
    // and the row is cut short.
    const auto free = std::find_if(_unusedGamePieces.begin(), _unusedGamePieces.end(), isFree);
    if (free == _unusedGamePieces.end()) {
        return -1;
    }
    const int tile = *free;
    _unusedGamePieces.erase(free);
    return tile;
}

std::vector<int> PianoBoard::Advance(float deltaTime) {
    if (!_running) {
        return {};
    }
    const float step = deltaTime * _piecesSpeed;
    for (const int tile : _usedGamePieces) {
        PianoTile& piece = At(tile);
        if (piece.state != PianoTile::State::OnBoard) {
            continue;
        }
        piece.y -= step;
        if (piece.y <= _minPieceY) {
            // Returns at once because MissAt removes entries from the list this loop is walking.
            // Tiles later in the list have not moved this frame.
            return MissAt(tile);
        }
    }
    _movementThresholdForNewPiece += step;
    _lastPieceY -= step;
    if (_movementThresholdForNewPiece > VERT_SPACING) {
        SpawnNewLane(true);
        _movementThresholdForNewPiece = 0.0f;
    }
    return {};
}

std::vector<int> PianoBoard::MissAt(int missed) {
    std::vector<int> splashed{missed};
    for (const int tile : _usedGamePieces) {
        const PianoTile& piece = At(tile);
        // Tiles in the missed one's row may not have moved yet this frame and sit one step higher,
        // 0.055 at speed 2.75 and 0.02 s, so SplashReach takes them along.
        if (tile != missed && piece.state == PianoTile::State::OnBoard &&
            piece.y <= _minPieceY + SplashReach) {
            splashed.push_back(tile);
        }
    }
    for (const int tile : splashed) {
        Recycle(tile);
    }
    StartGameOver();
    return splashed;
}

std::vector<int> PianoBoard::UpdateFlyingTiles(float deltaTime) {
    std::vector<int> recycled;
    for (const int tile : _usedGamePieces) {
        PianoTile& piece = At(tile);
        if (piece.state == PianoTile::State::Flying) {
            piece.timeToDelete -= deltaTime;
            if (piece.timeToDelete <= 0.0f) {
                recycled.push_back(tile);
            }
        }
    }
    // Recycling waits for a second pass because it erases from the list walked above.
    for (const int tile : recycled) {
        Recycle(tile);
    }
    return recycled;
}

void PianoBoard::Recycle(int tile) {
    At(tile) = PianoTile{};
    // The tile has to be in the used list, since erase needs an iterator to a real element.
    _usedGamePieces.erase(std::find(_usedGamePieces.begin(), _usedGamePieces.end(), tile));
    _unusedGamePieces.push_back(tile);
}

PianoTap PianoBoard::Tap(int tile, bool awardPoints) {
    PianoTap tap;
    if (tile < 0 || tile >= static_cast<int>(_tiles.size()) || At(tile).state != PianoTile::State::OnBoard ||
        (awardPoints && _gameOver)) {
        return tap;
    }
    tap.accepted = true;
    At(tile).state = PianoTile::State::Flying;
    At(tile).timeToDelete = FlyingSeconds;
    if (!awardPoints) {
        return tap;
    }
    if (!_gameOver && !_running) {
        _running = true;
        tap.started = true;
    }
    if (_running) {
        ++_piecesClicked;
        _score += PointsPerTile;
        if (_piecesClicked % TilesPerCone == 0) {
            ++_cones;
        }
        // Worked out afresh from the count: 40 taps give 2.75 + 0.025 * 40 = 3.75.
        _piecesSpeed = PIECES_SPEED + PIECES_SPEED_INCREMENTER * static_cast<float>(_piecesClicked);
    }
    return tap;
}

bool PianoBoard::MistakenTap() {
    if (!_running) {
        return false;
    }
    StartGameOver();
    return true;
}

void PianoBoard::StartGameOver() {
    _running = false;
    _gameOver = true;
}

std::vector<int> PianoBoard::KeepPlaying(float topY) {
    _running = true;
    _gameOver = false;
    std::vector<int> flown;
    for (const int tile : std::vector<int>(_usedGamePieces)) {
        // Tiles above topY stay on the board and slide on into the resumed run.
        if (At(tile).state == PianoTile::State::OnBoard && At(tile).y <= topY) {
            Tap(tile, false);
            flown.push_back(tile);
        }
    }
    return flown;
}

} // namespace game
