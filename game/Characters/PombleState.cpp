/*
 * Holds a constant table with one row per pet state: the animation it plays, whether it can be
 * squished, its posture, whether it loops and where it ends. A row is found by using the state's
 * number as the index, so the table and the enumeration must keep the same order, which a
 * compile-time check enforces. Callers get a pointer into the table, valid for the whole run of
 * the program, or null for a number outside it.
 */
#include "game/Characters/PombleState.h"

#include <array>

namespace game {
namespace {

using S = PombleState;
// Names for the three bool columns, so that a row reads without counting. The columns share one
// type, so two swapped values would still compile.
constexpr bool Standing = true;
constexpr bool Sitting = false;
constexpr bool Loop = true;
constexpr bool Once = false;
constexpr bool Squishy = true;
constexpr bool Firm = false;

// Loop states end nowhere; their last column repeats the state itself.
constexpr std::array<PombleStateInfo, PombleStateInfo::Count> Table{{
    {S::Idle, "Idle", "idle", Squishy, Standing, Loop, S::Idle},
    {S::Squishing, "Squishing", "squashStruggle", Squishy, Standing, Loop, S::Squishing},
    {S::Happy, "Happy", "happy", Firm, Standing, Once, S::Idle},
    {S::Unhappy, "Unhappy", "unhappyStart", Firm, Standing, Once, S::UnhappyLoop},
    {S::Tired, "Tired", "tired", Squishy, Standing, Loop, S::Tired},
    {S::Eating, "Eating", "eat", Firm, Standing, Once, S::Idle},
    {S::Full, "Full", "full", Firm, Standing, Once, S::Idle},
    {S::WakingUp, "WakingUp", "awake", Firm, Sitting, Once, S::IdleSit},
    {S::IdleSit, "IdleSit", "sitIdle", Squishy, Sitting, Loop, S::IdleSit},
    {S::HappySit, "HappySit", "happySit", Firm, Sitting, Once, S::IdleSit},
    {S::Sleeping, "Sleeping", "sleeping", Firm, Sitting, Loop, S::Sleeping},
    {S::UnhappyLoop, "UnhappyLoop", "unhappyLoop", Squishy, Standing, Loop, S::UnhappyLoop},
    {S::JumpAR, "JumpAR", "jumpAR", Firm, Standing, Once, S::Idle},
    {S::WrongAR, "WrongAR", "wrongAR", Firm, Standing, Once, S::Idle},
    {S::WaveAR, "WaveAR", "waveAR", Firm, Standing, Once, S::Idle},
    {S::EatSit, "EatSit", "eatSit", Firm, Sitting, Once, S::IdleSit},
    {S::EatingAR, "EatingAR", "AREating", Firm, Standing, Once, S::Idle},
    {S::FallingAsleep, "FallingAsleep", "fallingAsleep", Firm, Sitting, Once, S::Sleeping},
    {S::TiredSit, "TiredSit", "tiredSit", Squishy, Sitting, Loop, S::TiredSit},
    {S::ThrowAR, "ThrowAR", "throwAR", Firm, Standing, Once, S::Idle},
    {S::Hungry, "Hungry", "hungry", Squishy, Standing, Loop, S::Hungry},
    {S::HungrySit, "HungrySit", "hungrySit", Squishy, Sitting, Loop, S::HungrySit},
    {S::UnhappySit, "UnhappySit", "unhappySit", Squishy, Sitting, Loop, S::UnhappySit},
    {S::SquishingSit, "SquishingSit", "struggleSit", Squishy, Sitting, Loop, S::SquishingSit},
    {S::TongueOutSit, "TongueOutSit", "tongueOutSit", Firm, Sitting, Loop, S::TongueOutSit},
    {S::HappyLoopSit, "HappyLoopSit", "happyLoopSit", Firm, Sitting, Loop, S::HappyLoopSit},
    {S::Dance1, "Dance1", "dancePomble", Firm, Standing, Once, S::Idle},
    {S::LootBox, "LootBox", "lootBox", Firm, Standing, Once, S::Idle},
    {S::HungryTouch, "HungryTouch", "hungryTouch", Firm, Standing, Once, S::Idle},
    {S::TiredTouch, "TiredTouch", "tiredTouch", Firm, Standing, Once, S::Idle},
    {S::UnhappyTouch, "UnhappyTouch", "unhappyTouch", Firm, Standing, Once, S::Idle},
    {S::Wardrobe, "Wardrobe", "wardrobe1", Firm, Standing, Once, S::Idle},
    {S::WrongSit, "WrongSit", "wrongSit", Firm, Sitting, Once, S::Idle},
    {S::HungrySitTouch, "HungrySitTouch", "hungrySitTouch", Firm, Sitting, Once, S::Idle},
    {S::TiredSitTouch, "TiredSitTouch", "tiredSitTouch", Firm, Sitting, Once, S::Idle},
    {S::UnhappySitTouch, "UnhappySitTouch", "unhappySitTouch", Firm, Sitting, Once, S::Idle},
}};

// Compares each row's state with its position: UnhappyLoop is 11 and must therefore be Table[11].
// A forgotten row is caught too, because the array fills up with zeroed rows whose state is 0,
// which does not match a last index of 35.
constexpr bool RowsInEnumOrder() {
    for (int i = 0; i < PombleStateInfo::Count; ++i) {
        if (static_cast<int>(Table[static_cast<std::size_t>(i)].state) != i) {
            return false;
        }
    }
    return true;
}
static_assert(RowsInEnumOrder(), "the table is indexed by the state's value");

} // namespace

const PombleStateInfo* PombleStateInfo::Of(PombleState state) {
    // The enumeration has int as its base, so a cast can give it a number such as -1 or 36. Both
    // ends are checked before the number is used as an index.
    const int index = static_cast<int>(state);
    if (index < 0 || index >= Count) {
        return nullptr;
    }
    return &Table[static_cast<std::size_t>(index)];
}

} // namespace game
