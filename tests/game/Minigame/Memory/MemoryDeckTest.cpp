/*
 * Checks the rules of the memory game on the deck alone, without a scene. A helper looks up the
 * face-down cards by picture and turns them, so a test can ask for a pair, a miss or a cleared
 * board whatever the shuffle was. The deck must be started before it takes turns, and after a miss
 * the cards must be turned back over before the next one. A finished board is reported by
 * CheckBoard, and only then is the next one dealt. Tables of moves and grid sizes cover the
 * counting, and the remaining tests take single rules step by step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "game/Minigame/Memory/MemoryDeck.h"

namespace {

using game::MemoryBoardCheck;
using game::MemoryCard;
using game::MemoryDeck;
using game::MemoryTurn;

// Plays a deck by picture, whatever the seed dealt where.
class DeckPlayer {
public:
    // Keeps a reference, so the deck must outlive the player. Nothing is cached: each question
    // reads the deck's present state.
    explicit DeckPlayer(MemoryDeck& deck)
        : _deck(deck) {}

    // The cards of the board still face down, by picture.
    std::map<int, std::vector<int>> FaceDown() const {
        // The map is ordered by picture, so the first entry is the lowest picture number with a
        // card still face down.
        std::map<int, std::vector<int>> byType;
        for (const int index : _deck.GetLayout()) {
            // The layout holds indexes into the full list of cards, and those indexes are also
            // what TurnCard takes.
            const MemoryCard& card = _deck.GetCards()[static_cast<std::size_t>(index)];
            if (!card.foundPair && !card.faceShown) {
                byType[card.cardType].push_back(index);
            }
        }
        return byType;
    }

    std::vector<int> PairsLeft() const {
        std::vector<int> types;
        for (const auto& [type, cards] : FaceDown()) {
            // The bonus card has no partner. Asking for two cards also leaves out a picture that
            // already has one card face up.
            if (type != MemoryDeck::BonusType && cards.size() == 2) {
                types.push_back(type);
            }
        }
        return types;
    }

    void Match() {
        // At least one pair must be left, since front() on an empty list is undefined.
        const std::vector<int> cards = FaceDown().at(PairsLeft().front());
        EXPECT_EQ(_deck.TurnCard(cards[0]), MemoryTurn::First);
        EXPECT_EQ(_deck.TurnCard(cards[1]), MemoryTurn::Match);
    }

    void Mismatch() {
        const std::vector<int> types = PairsLeft();
        // A miss needs two different pictures, so it can't be played when a single pair is left.
        ASSERT_GE(types.size(), 2u);
        // Taken once before any turn, so the second lookup does not depend on what the first turn
        // changed.
        const auto faceDown = FaceDown();
        EXPECT_EQ(_deck.TurnCard(faceDown.at(types[0])[0]), MemoryTurn::First);
        EXPECT_EQ(_deck.TurnCard(faceDown.at(types[1])[0]), MemoryTurn::Mismatch);
        EXPECT_FALSE(_deck.AcceptsTurns());
        // Until this call the deck takes no more turns, so leaving it out would make the next move
        // of a test be refused.
        EXPECT_EQ(_deck.TurnCardsBackOver().size(), 2u);
    }

    void Bonus() {
        // Works only on a board with an odd number of cells. On others there is no bonus entry and
        // at() throws.
        EXPECT_EQ(_deck.TurnCard(FaceDown().at(MemoryDeck::BonusType).front()), MemoryTurn::Bonus);
        _deck.TurnCardsBackOver();
    }

    void ClearBoard() {
        // Only pairs count here: a bonus card still face down does not keep a board from being
        // cleared.
        while (!PairsLeft().empty()) {
            Match();
        }
        // CheckBoard comes before the next deal because it is the step that notices the cleared
        // board, and it reports that only once.
        ASSERT_EQ(_deck.CheckBoard(), MemoryBoardCheck::BoardCleared);
        _deck.StartNextBoard();
    }

private:
    MemoryDeck& _deck;
};

// A run played by moves: m a pair found, x a pair missed, b the bonus card, c the rest of the
// board cleared and the next board dealt.
struct RunCase {
    // Becomes part of the test's name, so it may hold letters and digits but no spaces.
    const char* name;
    std::string moves;
    // What is left after the moves. A board starts with one chance more than its pairs, a miss
    // takes one and the bonus card adds one: "ccccxb" ends on 5 - 1 + 1 = 5.
    int chances;
    int score;
    // One point for each pair found, over all boards of the run.
    int cones;
    // Each finished board also adds a cone to half the score rounded up. For "cmmm" the score is 2
    // + 3 = 5, which gives 3 cones, and one board makes 4. A board that is cleared but not yet
    // followed by the next one does not count, as in "xmm".
    int completedBoards;
    MemoryBoardCheck check; // the frame's look after the moves
};

class MemoryDeckRunTest : public testing::TestWithParam<RunCase> {};

TEST_P(MemoryDeckRunTest, ChancesScoreAndConesFollowTheMoves) {
    const RunCase& run = GetParam();
    engine::Random random(7);
    MemoryDeck deck(random);
    DeckPlayer player(deck);
    deck.StartRun();
    for (const char move : run.moves) {
        switch (move) {
        case 'm':
            player.Match();
            break;
        case 'x':
            player.Mismatch();
            break;
        case 'b':
            player.Bonus();
            break;
        case 'c':
            player.ClearBoard();
            break;
        default:
            // Ends the test at once, so a mistyped letter in the table can't pass as a move that
            // did nothing.
            FAIL() << "unknown move " << move;
        }
    }
    EXPECT_EQ(deck.GetChances(), run.chances);
    EXPECT_EQ(deck.GetScore(), run.score);
    EXPECT_EQ(deck.GetCones(), run.cones);
    EXPECT_EQ(deck.GetCompletedBoards(), run.completedBoards);
    // Asked once and after the counts, because the call changes the deck's state. IsRunning is
    // read last, since running out of chances ends the run while a cleared board does not.
    EXPECT_EQ(deck.CheckBoard(), run.check);
    EXPECT_EQ(deck.IsRunning(), run.check != MemoryBoardCheck::OutOfChances);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Situations, MemoryDeckRunTest, testing::Values(
    //       name                       moves      chances score cones boards check
    RunCase{"ThreeMissesEndTheFirstBoard", "xxx",  0,      0,    0,    0,     MemoryBoardCheck::OutOfChances},
    RunCase{"TwoMissesLeaveOneChance",   "xx",     1,      0,    0,    0,     MemoryBoardCheck::Nothing},
    RunCase{"APairOnTheLastChanceCounts", "xxm",   1,      1,    1,    0,     MemoryBoardCheck::Nothing},
    RunCase{"OnePairIsHalfAConeRoundedUp", "m",    3,      1,    1,    0,     MemoryBoardCheck::Nothing},
    RunCase{"TheLastPairClearsTheBoard", "xmm",    2,      2,    1,    0,     MemoryBoardCheck::BoardCleared},
    RunCase{"FivePairsOverTwoBoards",    "cmmm",   4,      5,    4,    1,     MemoryBoardCheck::BoardCleared},
    RunCase{"TheSecondBoardHasFourChances", "cxxxx", 0,    2,    2,    1,     MemoryBoardCheck::OutOfChances},
    RunCase{"TheBonusCardGivesAChance",  "ccccb",  6,      11,   10,   4,     MemoryBoardCheck::Nothing},
    RunCase{"TheBonusCardAfterAMiss",    "ccccxb", 5,      11,   10,   4,     MemoryBoardCheck::Nothing}
), [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(MemoryDeckTest, TheGridGrowsEveryThirdBoardUpToFiveByFour) {
    // The rows sit on both sides of a change: board 4 still has the grid of board 2, and board 5
    // is the first with 3 by 3. Board 30 shows that growth has stopped.
    struct Grid {
        int board; // counted from 1
        int across;
        int down;
        // Half the cells, rounded down: 3 by 3 has 9 cells, so 4 pairs and one cell for the bonus
        // card.
        int pairs;
    };
    // clang-format off
    const std::vector<Grid> grids = {
        {1, 2, 2, 2}, {2, 2, 3, 3}, {4, 2, 3, 3}, {5, 3, 3, 4}, {7, 3, 3, 4}, {8, 3, 4, 6},
        {10, 3, 4, 6}, {11, 4, 4, 8}, {16, 4, 4, 8}, {17, 5, 4, 10}, {30, 5, 4, 10},
    };
    // clang-format on
    engine::Random random(11);
    MemoryDeck deck(random);
    DeckPlayer player(deck);
    deck.StartRun();
    // Lives outside the loop, as one deck is played forward through all the rows. They must
    // therefore be in rising order.
    int board = 1;
    for (const Grid& grid : grids) {
        for (; board < grid.board; ++board) {
            player.ClearBoard();
        }
        SCOPED_TRACE(testing::Message() << "board " << grid.board);
        EXPECT_EQ(deck.GetCardsAcross(), grid.across);
        EXPECT_EQ(deck.GetCardsDown(), grid.down);
        EXPECT_EQ(deck.GetPairs(), grid.pairs);
        // Unused chances are not carried over: the first board is cleared with all 3 left, yet the
        // second starts with 4.
        EXPECT_EQ(deck.GetChances(), grid.pairs + 1);
        const auto faceDown = player.FaceDown();
        const bool odd = (grid.across * grid.down) % 2 != 0;
        EXPECT_EQ(faceDown.count(MemoryDeck::BonusType), odd ? 1u : 0u);
        EXPECT_EQ(deck.GetLayout().size(), static_cast<std::size_t>(grid.across * grid.down));
    }
}

TEST(MemoryDeckTest, EveryPictureOfABoardIsOnePairAndTheSameSeedDealsTheSameBoard) {
    // Builds its own generator and deck on each call, so two deals share nothing but the seed.
    const auto deal = [](std::uint64_t seed) {
        engine::Random random(seed);
        MemoryDeck deck(random);
        DeckPlayer player(deck);
        deck.StartRun();
        // Sixteen boards are cleared to reach the seventeenth, the first of 5 by 4.
        for (int board = 1; board < 17; ++board) {
            player.ClearBoard();
        }
        std::vector<int> types;
        for (const int index : deck.GetLayout()) {
            types.push_back(deck.GetCards()[static_cast<std::size_t>(index)].cardType);
        }
        return std::make_pair(deck.GetLayout(), types);
    };
    const auto [layout, types] = deal(3);
    // The 20 cells hold 10 pairs, so this passes only if the largest grid shows each picture
    // exactly once as a pair. Adding a picture type without a larger grid would break it.
    for (int type = 1; type <= MemoryDeck::PictureTypes; ++type) {
        EXPECT_EQ(std::count(types.begin(), types.end(), type), 2) << "picture " << type;
    }
    // Sorted so that a repeated index would lie next to its twin. The dealt order itself differs
    // by seed and can't be compared with a fixed list.
    std::vector<int> sorted = layout;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a card dealt twice";
    EXPECT_EQ(deal(3), deal(3));
    EXPECT_NE(deal(3).first, deal(4).first);
}

TEST(MemoryDeckTest, OnlyFaceDownCardsTurnAndOnlyWhileTheBoardWaitsForATurn) {
    engine::Random random(5);
    MemoryDeck deck(random);
    DeckPlayer player(deck);
    EXPECT_EQ(deck.TurnCard(0), MemoryTurn::Refused) << "waiting for the first tap";
    deck.StartRun();
    const auto faceDown = player.FaceDown();
    const std::vector<int> first = faceDown.begin()->second;
    // The first grid is 2 by 2 with two pictures and no bonus card, so the second entry exists and
    // is an ordinary pair.
    const std::vector<int> second = std::next(faceDown.begin())->second;
    // Looks for a card left out of the small first board, to show that a valid index alone is not
    // enough to turn a card.
    const auto notDealt = std::find_if(deck.GetCards().begin(), deck.GetCards().end(),
                                       [](const MemoryCard& card) { return !card.inPlay; });
    EXPECT_EQ(deck.TurnCard(static_cast<int>(notDealt - deck.GetCards().begin())), MemoryTurn::Refused);
    EXPECT_EQ(deck.TurnCard(first[0]), MemoryTurn::First);
    EXPECT_EQ(deck.TurnCard(first[0]), MemoryTurn::Refused) << "already face up";
    EXPECT_EQ(deck.TurnCard(second[0]), MemoryTurn::Mismatch);
    EXPECT_EQ(deck.TurnCard(first[1]), MemoryTurn::Refused) << "while the missed pair waits";
    EXPECT_EQ(deck.TurnCardsBackOver(), (std::vector<int>{second[0], first[0]})) << "last turned first";
    EXPECT_FALSE(deck.GetCards()[static_cast<std::size_t>(first[0])].faceShown);
    // The card was turned back over, so it counts as a first card again and can now find its
    // partner.
    EXPECT_EQ(deck.TurnCard(first[0]), MemoryTurn::First);
    EXPECT_EQ(deck.TurnCard(first[1]), MemoryTurn::Match);
    EXPECT_EQ(deck.TurnCard(first[1]), MemoryTurn::Refused) << "resolved";
    // Takes the one pair left, which makes the board ready to be reported as cleared.
    player.Match();
    EXPECT_EQ(deck.CheckBoard(), MemoryBoardCheck::BoardCleared);
    EXPECT_FALSE(deck.AcceptsTurns()) << "between boards";
    EXPECT_EQ(deck.CheckBoard(), MemoryBoardCheck::Nothing) << "the board ends once";
}

TEST(MemoryDeckTest, TheBonusCardStaysUpAndSendsBackACardTurnedBeforeIt) {
    engine::Random random(9);
    MemoryDeck deck(random);
    DeckPlayer player(deck);
    deck.StartRun();
    // Four cleared boards lead to the fifth, the first with an odd number of cells and so the
    // first with a bonus card.
    for (int board = 1; board < 5; ++board) {
        player.ClearBoard();
    }
    // Raises the combo to 1, so that the bonus card's reset to 0 can be seen.
    player.Match();
    EXPECT_EQ(deck.GetCombo(), 1);
    const auto faceDown = player.FaceDown();
    const int bonus = faceDown.at(MemoryDeck::BonusType).front();
    const int picture = faceDown.at(player.PairsLeft().front()).front();
    EXPECT_EQ(deck.TurnCard(picture), MemoryTurn::First);
    EXPECT_EQ(deck.TurnCard(bonus), MemoryTurn::Bonus);
    EXPECT_EQ(deck.GetCombo(), 0);
    // The fifth board starts with 4 + 1 = 5 chances, and the bonus card adds one. The interrupted
    // first card costs nothing.
    EXPECT_EQ(deck.GetChances(), 6);
    // Only the picture goes back: the bonus card counts as found and is missing from the list.
    EXPECT_EQ(deck.TurnCardsBackOver(), std::vector<int>{picture});
    const MemoryCard& bonusCard = deck.GetCards()[static_cast<std::size_t>(bonus)];
    EXPECT_TRUE(bonusCard.faceShown && bonusCard.foundPair);
    EXPECT_EQ(deck.TurnCard(bonus), MemoryTurn::Refused);
}

TEST(MemoryDeckTest, ASecondChanceRefillsTheBoardsChancesAndRestartWaitsOnTheFirstGrid) {
    engine::Random random(2);
    MemoryDeck deck(random);
    DeckPlayer player(deck);
    deck.StartRun();
    player.ClearBoard();
    // The second board has 3 pairs and 4 chances, so four misses use up exactly all of them.
    player.Mismatch();
    player.Mismatch();
    player.Mismatch();
    player.Mismatch();
    ASSERT_EQ(deck.CheckBoard(), MemoryBoardCheck::OutOfChances);
    EXPECT_FALSE(deck.AcceptsTurns());
    deck.KeepPlaying();
    // Refilled to the second board's own 4, not to the 3 of a new run.
    EXPECT_EQ(deck.GetChances(), 4);
    EXPECT_TRUE(deck.AcceptsTurns());
    EXPECT_EQ(deck.GetScore(), 2) << "the run goes on";
    deck.Restart();
    EXPECT_FALSE(deck.IsRunning());
    // The grid size is back to 2 by 2 at once, but no cards are dealt until StartRun.
    EXPECT_EQ(deck.GetCardsAcross() * deck.GetCardsDown(), 4);
    EXPECT_TRUE(deck.GetLayout().empty());
    deck.StartRun();
    EXPECT_EQ(deck.GetScore(), 0);
    EXPECT_EQ(deck.GetCones(), 0);
    EXPECT_EQ(deck.GetChances(), 3);
}

} // namespace
