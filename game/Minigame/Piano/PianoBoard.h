#pragma once

#include <vector>

#include "game/Minigame/Piano/PianoTap.h"
#include "game/Minigame/Piano/PianoTile.h"

namespace engine {
class Random;
}

namespace game {

// The rules of the piano game without a scene: rows of tiles in four lanes sliding down toward
// the pool, rows of one to three tiles as the score grows, taps that score and speed the game up,
// and the end at the first tile that reaches the pool or the first tap beside the tiles. Heights
// are in the board's own frame, in which rows are 2.4 apart; the controller shows each pooled
// tile as the board says and flies the tapped ones off.
class PianoBoard {
public:
    static constexpr float VERT_SPACING = 2.4f;
    static constexpr float PIECES_SPEED = 2.75f;
    static constexpr float PIECES_SPEED_INCREMENTER = 0.025f;
    static constexpr float HORI_SPACING = 1.86f;
    static constexpr float START_X = -2.8f;
    static constexpr int LaneCount = 4;
    static constexpr int FirstRows = 7;
    static constexpr int PointsPerTile = 10;
    static constexpr int TilesPerCone = 7;
    static constexpr float FlyingSeconds = 2.0f;
    // Tiles this close above the line go into the pool with the one that missed.
    static constexpr float SplashReach = 0.25f;
    static constexpr int FreeTileDraws = 1000;

    // minPieceY: the height at which a tile is missed.
    PianoBoard(engine::Random& random, int tileCount, float minPieceY);

    static float LaneX(int laneNum) { return static_cast<float>(laneNum) * HORI_SPACING + START_X; }
    // How many tiles a row gets, for the score and the tiles tapped so far: 1 + a draw in [0, m).
    static int RowSizeBound(int score, int tilesTapped);

    // Ready: the first rows laid out, waiting for the first tap.
    void SetupNewGame();
    // One frame of a running game: the tiles slide down and new rows come in. Answers the tiles
    // that went into the pool, which ends the game; none while it goes on.
    std::vector<int> Advance(float deltaTime);
    // Each frame, whatever the game does: tiles that have flown long enough go back to the pool.
    std::vector<int> UpdateFlyingTiles(float deltaTime);
    // A tap on a tile; with points it also starts a ready game, and is refused once it is over.
    PianoTap Tap(int tile, bool awardPoints);
    // A tap beside the tiles: ends a running game (answers true), else nothing.
    bool MistakenTap();
    // The second chance: the game runs again and every tile at or below topY flies off without
    // points; answers them.
    std::vector<int> KeepPlaying(float topY);

    bool IsRunning() const { return _running; }
    bool IsGameOver() const { return _gameOver; }
    int GetScore() const { return _score; }
    int GetCones() const { return _cones; }
    float GetSpeed() const { return _piecesSpeed; }
    int GetTilesTapped() const { return _piecesClicked; }
    float GetSpawningY() const { return _spawningY; }
    const std::vector<PianoTile>& GetTiles() const { return _tiles; }
    // Tiles on the board (sliding or flying), in the order they came.
    const std::vector<int>& GetUsedTiles() const { return _usedGamePieces; }

private:
    void SpawnNewLane(bool afterStart);
    int DrawFreeTile();
    void Recycle(int tile);
    void StartGameOver();
    std::vector<int> MissAt(int tile);
    PianoTile& At(int tile) { return _tiles[static_cast<std::size_t>(tile)]; }

    engine::Random& _random;
    const float _minPieceY;
    std::vector<PianoTile> _tiles;
    std::vector<int> _usedGamePieces;
    std::vector<int> _unusedGamePieces;
    bool _running = false;
    bool _gameOver = false;
    float _movementThresholdForNewPiece = 0.0f;
    float _lastPieceY = -VERT_SPACING;
    float _spawningY = 0.0f;
    float _piecesSpeed = PIECES_SPEED;
    int _piecesClicked = 0;
    int _score = 0;
    int _cones = 0;
};

} // namespace game
