#pragma once

namespace game {

// The pet's behaviour states, in their saved and compared order.
enum class PombleState : int {
    Idle = 0,
    Squishing = 1,
    Happy = 2,
    Unhappy = 3,
    Tired = 4,
    Eating = 5,
    Full = 6,
    WakingUp = 7,
    IdleSit = 8,
    HappySit = 9,
    Sleeping = 10,
    UnhappyLoop = 11,
    JumpAR = 12,
    WrongAR = 13,
    WaveAR = 14,
    EatSit = 15,
    EatingAR = 16,
    FallingAsleep = 17,
    TiredSit = 18,
    ThrowAR = 19,
    Hungry = 20,
    HungrySit = 21,
    UnhappySit = 22,
    SquishingSit = 23,
    TongueOutSit = 24,
    HappyLoopSit = 25,
    Dance1 = 26,
    LootBox = 27,
    HungryTouch = 28,
    TiredTouch = 29,
    UnhappyTouch = 30,
    Wardrobe = 31,
    WrongSit = 32,
    HungrySitTouch = 33,
    TiredSitTouch = 34,
    UnhappySitTouch = 35,
};

// One row of the state table: what a state plays and how it behaves.
struct PombleStateInfo {
    static constexpr int Count = 36;

    PombleState state;
    const char* name;      // the state's own name, for the log
    const char* animation; // the animator state it plays (variants are chosen by the pet)
    bool canSquish;
    bool isStanding;    // false: sitting
    bool isLoop;        // false: played once, then the pet moves on
    PombleState endsIn; // where a once state ends outside the home

    // Nothing for a value outside the enumeration.
    static const PombleStateInfo* Of(PombleState state);
};

} // namespace game
