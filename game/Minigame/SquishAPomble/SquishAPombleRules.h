#pragma once

namespace game {

// The numbers of a squish run, apart from the scene: how many pets a level asks for, what a
// squish does to that count, how long until the next figure pops up, and how time is shown.
struct SquishAPombleRules {
    static constexpr float minTimeNextMole = 1.0f;
    static constexpr float maxTimeNextMole = 2.5f;
    static constexpr float nextMoleAccelMult = 0.1325f;
    static constexpr float shortestTimeNextMole = 0.1f;
    static constexpr float defaultLevelTime = 20.0f;
    static constexpr int remainingPomblesDefault = 4;
    static constexpr float firstMoleDelay = 0.15f;
    static constexpr float petChance = 0.85f;
    static constexpr int baddyPenalty = 2;

    // Pets to squish to clear the level: 4 at level 1, two more each level.
    static int PetsToSquish(int level);
    // The count left after squishing a pet (one fewer) or a baddy (two more).
    static int AfterSquish(int remaining, bool baddy);
    static bool IsLevelCleared(int remaining) { return remaining <= 0; }
    // The wait before the next figure, from a draw in [minTimeNextMole, maxTimeNextMole]: shorter
    // each level, never below a tenth of a second.
    static float NextMoleDelay(int level, float draw);
    // The time left as the timer shows it: whole seconds, halves to the even neighbour.
    static int ShownSeconds(float timeLeft);
};

} // namespace game
