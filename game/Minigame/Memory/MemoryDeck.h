#pragma once

#include <vector>

#include "game/Minigame/Memory/MemoryBoardCheck.h"
#include "game/Minigame/Memory/MemoryCard.h"
#include "game/Minigame/Memory/MemoryTurn.h"

namespace engine {
class Random;
}

namespace game {

// The rules of the memory game without a scene: a pool of cards dealt onto a grid in pairs of
// pet pictures (and a bonus card when the grid is odd), turns, chances, boards that grow, score
// and cones. The controller shows the cards as the deck says and keeps the pauses: it turns the
// missed cards back and deals the next board when their time comes.
class MemoryDeck {
public:
    static constexpr int PoolSize = 20;
    static constexpr int PictureTypes = 10;
    static constexpr int BonusType = 0;
    static constexpr int initialAmountOfRows = 2;
    static constexpr int initialAmountOfColumns = 2;
    static constexpr int MaxCardsDown = 4;
    static constexpr int MaxCardsAcross = 5;
    // Every this many boards (after the first, fourth, seventh …) the grid may grow.
    static constexpr int BoardsPerGrowth = 3;
    static constexpr int FreeCardDraws = 1000;

    explicit MemoryDeck(engine::Random& random);

    // A tap while waiting: a run from the first 2 × 2 board.
    void StartRun();
    // Deals the grid's cards: pairs of different pictures, a bonus card on an odd grid, in a
    // random order (GetLayout).
    void StartNewBoard();
    // A press on a card of the pool.
    MemoryTurn TurnCard(int index);
    // The missed cards go face down again, last turned first; answers them in that order.
    std::vector<int> TurnCardsBackOver();
    // Each frame.
    MemoryBoardCheck CheckBoard();
    // The pause after a cleared board is over: the grid may grow, then a new board.
    void StartNextBoard();
    // The second chance: the board's chances again, and the run goes on.
    void KeepPlaying();
    // Back to waiting for the first tap, with the first grid.
    void Restart();

    // Not between boards, running and not waiting to turn cards back.
    bool AcceptsTurns() const { return !_isRestarting && _isRunning && _canFlipCard; }
    bool IsRunning() const { return _isRunning; }
    int GetCardsAcross() const { return _numCardsPerRow; }
    int GetCardsDown() const { return _numCardsPerColumn; }
    int GetPairs() const { return _amountOfPairs; }
    int GetChances() const { return _numberOfChances; }
    int GetCombo() const { return _combo; }
    int GetCompletedBoards() const { return _completedLevels; }
    int GetScore() const { return _score; }
    int GetCones() const { return _cones; }
    const std::vector<MemoryCard>& GetCards() const { return _cards; }
    // The cards of the board in grid order: slot k is column k mod across, row k / across.
    const std::vector<int>& GetLayout() const { return _layout; }

private:
    void ResetCards();
    int DrawFreeCard();
    int DrawCardType();
    void DealCard(int cardType);
    void LayOutInRandomOrder();
    void StopFlipping();
    void Mismatch(int index);
    void Match(int index);
    void UpdateCones();
    void GrowGrid();

    engine::Random& _random;
    std::vector<MemoryCard> _cards = std::vector<MemoryCard>(PoolSize);
    std::vector<int> _cardTypeList;
    std::vector<int> _turnedCards;
    std::vector<int> _layout;
    int _amountOfPairs = PictureTypes;
    int _pairsFound = 0;
    int _numCardsPerRow = initialAmountOfColumns;
    int _numCardsPerColumn = initialAmountOfRows;
    bool _isRunning = false;
    bool _isRestarting = false;
    bool _canFlipCard = true;
    bool _increaseColumns = true;
    int _numberOfChances = 20;
    int _completedLevels = 0;
    int _combo = 0;
    int _score = 0;
    int _cones = 0;
};

} // namespace game
