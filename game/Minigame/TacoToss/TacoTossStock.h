#pragma once

#include <vector>

namespace game {

// Which taco the next toss throws. A taco that lands in the basket is thrown again; one that
// misses is used up and the next spare one comes; with none left a miss ends the run.
class TacoTossStock {
public:
    static constexpr int None = -1;

    enum class Toss { GameOver, SameTacoAgain, NextTaco };

    explicit TacoTossStock(int tacoCount);

    // Every taco back among the spares, none in hand.
    void Refill();
    // The next toss after the current taco's (scored or not).
    Toss NextToss(bool currentScored);

    int GetCurrent() const { return current; }
    int GetSpareCount() const { return static_cast<int>(spares.size()); }

private:
    int tacoCount;
    std::vector<int> spares;
    int current = None;
};

} // namespace game
