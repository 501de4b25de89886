/*
 * Deals cards from a fixed pool in pairs, judges each turned card and tracks chances, score and
 * cones. After a miss or a bonus card it refuses further turns until TurnCardsBackOver is called.
 * CheckBoard reports a finished board or a stopped run, and the caller then answers with
 * StartNextBoard, KeepPlaying or Restart. A card is known by its index in the pool throughout,
 * while the layout lists those indices in grid order.
 */
#include "game/Minigame/Memory/MemoryDeck.h"

#include <algorithm>
#include <numeric>

#include "engine/random/Random.h"

namespace game {

MemoryDeck::MemoryDeck(engine::Random& random)
    : _random(random) {}

// The flip lock, the pause between boards and the growth direction are not touched here; Restart
// is what puts them back to their first state.
void MemoryDeck::StartRun() {
    _score = 0;
    _cones = 0;
    _completedLevels = 0;
    _numCardsPerRow = initialAmountOfColumns;
    _numCardsPerColumn = initialAmountOfRows;
    StartNewBoard();
}

void MemoryDeck::StartNewBoard() {
    _combo = 0;
    _isRunning = true;
    _turnedCards.clear();
    _pairsFound = 0;
    ResetCards();
    const int cardCount = _numCardsPerRow * _numCardsPerColumn;
    // A 3 by 3 grid has 9 cards: 4 pairs, 5 chances and one bonus card. The largest grid, 5 by 4,
    // needs 10 pairs, which uses up every picture and the whole pool.
    _amountOfPairs = cardCount / 2;
    _numberOfChances = _amountOfPairs + 1;
    _cardTypeList.resize(PictureTypes);
    std::iota(_cardTypeList.begin(), _cardTypeList.end(), 1);
    for (int pair = 0; pair < _amountOfPairs; ++pair) {
        const int cardType = DrawCardType();
        DealCard(cardType);
        DealCard(cardType);
    }
    if (cardCount % 2 != 0) {
        DealCard(BonusType);
    }
    LayOutInRandomOrder();
}

void MemoryDeck::ResetCards() {
    std::fill(_cards.begin(), _cards.end(), MemoryCard{});
    _layout.clear();
}

int MemoryDeck::DrawCardType() {
    const int pick = _random.Range(0, static_cast<int>(_cardTypeList.size()));
    const int cardType = _cardTypeList[static_cast<std::size_t>(pick)];
    // A drawn picture leaves the list, so no picture is dealt as two pairs on one board.
    _cardTypeList.erase(_cardTypeList.begin() + pick);
    return cardType;
}

int MemoryDeck::DrawFreeCard() {
    for (int draw = 0; draw < FreeCardDraws; ++draw) {
        const int index = _random.Range(0, PoolSize);
        if (!_cards[static_cast<std::size_t>(index)].inPlay) {
            return index;
        }
    }
    // Practically never: take the first free one rather than a card already dealt.
    const auto free =
        std::find_if(_cards.begin(), _cards.end(), [](const MemoryCard& c) { return !c.inPlay; });
    return static_cast<int>(free - _cards.begin());
}

void MemoryDeck::DealCard(int cardType) {
    MemoryCard& card = _cards[static_cast<std::size_t>(DrawFreeCard())];
    card.cardType = cardType;
    card.inPlay = true;
}

void MemoryDeck::LayOutInRandomOrder() {
    std::vector<int> undealt;
    for (int index = 0; index < PoolSize; ++index) {
        if (_cards[static_cast<std::size_t>(index)].inPlay) {
            undealt.push_back(index);
        }
    }
    while (!undealt.empty()) {
        const int pick = _random.Range(0, static_cast<int>(undealt.size()));
        _layout.push_back(undealt[static_cast<std::size_t>(pick)]);
        undealt.erase(undealt.begin() + pick);
    }
}

MemoryTurn MemoryDeck::TurnCard(int index) {
    if (index < 0 || index >= PoolSize || !AcceptsTurns()) {
        return MemoryTurn::Refused;
    }
    MemoryCard& card = _cards[static_cast<std::size_t>(index)];
    if (!card.inPlay || card.pairing || card.foundPair) {
        return MemoryTurn::Refused;
    }
    card.faceShown = true;
    card.pairing = true;
    // The bonus card has no partner, so it is found at once and never joins the turned cards. A
    // card already waiting for its partner does not survive it: it stops pairing and goes face
    // down with the next TurnCardsBackOver.
    if (card.cardType == BonusType) {
        _combo = 0;
        card.foundPair = true;
        card.pairing = false;
        ++_numberOfChances;
        StopFlipping();
        return MemoryTurn::Bonus;
    }
    if (_turnedCards.empty()) {
        _turnedCards.push_back(index);
        return MemoryTurn::First;
    }
    const MemoryCard& turned = _cards[static_cast<std::size_t>(_turnedCards.front())];
    if (turned.cardType == card.cardType) {
        Match(index);
        return MemoryTurn::Match;
    }
    Mismatch(index);
    return MemoryTurn::Mismatch;
}

void MemoryDeck::Match(int index) {
    ++_combo;
    ++_score;
    UpdateCones();
    _turnedCards.push_back(index);
    for (const int turned : _turnedCards) {
        MemoryCard& card = _cards[static_cast<std::size_t>(turned)];
        card.foundPair = true;
        card.pairing = false;
    }
    ++_pairsFound;
    _turnedCards.clear();
}

void MemoryDeck::Mismatch(int index) {
    _combo = 0;
    --_numberOfChances;
    // Both missed cards stay listed and face up until TurnCardsBackOver, which needs the list to
    // know what to turn.
    _turnedCards.push_back(index);
    StopFlipping();
}

void MemoryDeck::StopFlipping() {
    _canFlipCard = false;
    for (const int turned : _turnedCards) {
        _cards[static_cast<std::size_t>(turned)].pairing = false;
    }
}

std::vector<int> MemoryDeck::TurnCardsBackOver() {
    std::vector<int> turnedBack(_turnedCards.rbegin(), _turnedCards.rend());
    for (const int index : turnedBack) {
        MemoryCard& card = _cards[static_cast<std::size_t>(index)];
        card.faceShown = false;
        card.pairing = false;
    }
    _turnedCards.clear();
    _canFlipCard = true;
    return turnedBack;
}

// Each outcome is reported once, because the flag set with it makes later calls answer Nothing.
// Only pairs count toward clearing, so a bonus card may still be face down when the board ends.
MemoryBoardCheck MemoryDeck::CheckBoard() {
    if (_isRestarting || !_isRunning) {
        return MemoryBoardCheck::Nothing;
    }
    if (_pairsFound >= _amountOfPairs) {
        _isRestarting = true;
        ++_completedLevels;
        UpdateCones();
        return MemoryBoardCheck::BoardCleared;
    }
    if (_numberOfChances <= 0) {
        _isRunning = false;
        return MemoryBoardCheck::OutOfChances;
    }
    return MemoryBoardCheck::Nothing;
}

void MemoryDeck::UpdateCones() {
    // Recomputed from the totals, so repeated calls add nothing: one cleared board and a score of
    // 3 give 1 + 4 / 2 = 3 cones.
    _cones = _completedLevels + (_score + 1) / 2;
}

void MemoryDeck::StartNextBoard() {
    _isRestarting = false;
    if (_completedLevels % BoardsPerGrowth == 1) {
        GrowGrid();
    }
    StartNewBoard();
}

// Growth alternates between the two directions, and the turn passes on even when a side is already
// full. From 2 across and 2 down the grid becomes 2 x 3, 3 x 3, 3 x 4, 4 x 4, stays 4 x 4 once,
// then reaches 5 x 4.
void MemoryDeck::GrowGrid() {
    if (_increaseColumns) {
        if (_numCardsPerColumn <= MaxCardsDown - 1) {
            ++_numCardsPerColumn;
        }
    } else if (_numCardsPerRow <= MaxCardsAcross - 1) {
        ++_numCardsPerRow;
    }
    _increaseColumns = !_increaseColumns;
}

// Found pairs, face-up cards and the flip lock stay as they are, so the board continues where it
// stopped.
void MemoryDeck::KeepPlaying() {
    _combo = 0;
    _numberOfChances = _amountOfPairs + 1;
    _isRunning = true;
}

// Score and cones keep their last values until StartRun clears them.
void MemoryDeck::Restart() {
    _numCardsPerRow = initialAmountOfColumns;
    _numCardsPerColumn = initialAmountOfRows;
    _increaseColumns = true;
    ResetCards();
    _turnedCards.clear();
    _canFlipCard = true;
    _isRunning = false;
    _isRestarting = false;
}

} // namespace game
