/*
 * Turns one constant table into maps by level, and moves the player through them as XP arrives.
 * The player's level and XP live in the store, not in this object, so the getters read them
 * afresh. InitialiseLevelKeys prepares those keys and pulls a stored level back into range.
 * UpdateXP then raises the level: it compares the XP with the next level's threshold, writes the
 * level, the leftover XP and the rewards, and reports the new level.
 */
#include "game/Misc/LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Utils/Constants.h"

namespace game {
namespace {

// xpToReach counts from the level before and is not a running total, because UpdateXP takes it off
// the stored XP at each level-up. The rewards and unlocks of a row belong to reaching that level.
struct LevelRow {
    int level;
    int xpToReach;
    int cones;
    int candy;
    LevelManager::UnlockTriple unlocks;
};

constexpr int None = -1;
constexpr LevelManager::UnlockTriple NoUnlocks = {None, None, None};

// Level 0 exists only for the unlock lists, which are indexed by level.
constexpr LevelRow LevelTable[] = {
    {1, 50, 10, 2, {None, None, None}},  {2, 75, 10, 2, {None, None, None}},
    {3, 100, 10, 2, {None, 3, None}},    {4, 150, 10, 2, {7, 13, None}},
    {5, 200, 10, 2, {None, 7, None}},    {6, 300, 10, 2, {None, 1, None}},
    {7, 475, 10, 2, {None, 7, None}},    {8, 700, 10, 2, {None, 6, None}},
    {9, 900, 10, 2, {None, 11, None}},   {10, 1150, 15, 3, {6, None, None}},
    {11, 1400, 15, 3, {None, 8, None}},  {12, 1650, 15, 3, {None, 16, None}},
    {13, 1900, 15, 3, {None, 18, None}}, {14, 2250, 15, 3, {None, 14, None}},
    {15, 2750, 15, 3, {3, None, None}},  {16, 3000, 15, 3, {None, 19, None}},
    {17, 3250, 15, 3, {None, 9, None}},  {18, 3500, 15, 3, {None, 15, None}},
    {19, 4000, 15, 3, {None, 2, None}},  {20, 4500, 15, 5, {None, 5, None}},
};

} // namespace

LevelManager::LevelManager() {
    // Level 0 goes into the unlock map alone. GetTopLevel counts the entries of levels, so that
    // map must hold 1 to the top without gaps or extras.
    Unlocks[0] = NoUnlocks;
    for (const LevelRow& row : LevelTable) {
        levels[row.level] = row.xpToReach;
        iceCreamReward[row.level] = row.cones;
        candyReward[row.level] = row.candy;
        Unlocks[row.level] = row.unlocks;
    }
}

void LevelManager::InitialiseLevelKeys() {
    engine::Store& store = App().GetStore();
    if (!store.HasKey(Constants::PLAYER_LEVEL)) {
        store.SetInt(Constants::PLAYER_LEVEL, 1);
    }
    if (!store.HasKey(Constants::CURRENT_XP)) {
        store.SetInt(Constants::CURRENT_XP, 0);
    }
    ClampStoredLevel();
}

// A damaged save may hold any number as the level; the tables know only 1 to the top.
void LevelManager::ClampStoredLevel() {
    engine::Application& app = App();
    engine::Store& store = app.GetStore();
    const int level = store.GetInt(Constants::PLAYER_LEVEL);
    // A stored 0 becomes 1 and a stored 57 becomes 20; the constructor has filled the tables by
    // now, so the upper bound is not below the lower one.
    const int clamped = std::clamp(level, FirstLevel, GetTopLevel());
    if (clamped == level) {
        return;
    }
    app.GetLog().Warn("[LevelManager] PlayerLevel " + std::to_string(level) + " is outside " +
                      std::to_string(FirstLevel) + " to " + std::to_string(GetTopLevel()) + ": set to " +
                      std::to_string(clamped));
    store.SetInt(Constants::PLAYER_LEVEL, clamped);
}

void LevelManager::UpdateXP(int value) {
    engine::Application& app = App();
    engine::Store& store = app.GetStore();
    app.GetLog().Write("[LevelManager] - UpdateXP: Added " + std::to_string(value));
    // Read into the tables' range, so that a level written since the start cannot overflow.
    const int level = std::clamp(store.GetInt(Constants::PLAYER_LEVEL), FirstLevel, GetTopLevel());
    const int xp = store.GetInt(Constants::CURRENT_XP);
    if (level == GetTopLevel()) {
        store.SetInt(Constants::CURRENT_XP, xp + value);
        return;
    }
    // Below the top level here, so the next level has a row and the threshold is not the 0 of a
    // missing one.
    const int next = level + 1;
    const int threshold = GetLevelXP(next);
    // Reaching the threshold exactly is enough. A call gains at most one level and carries the
    // rest over: 70 XP at level 1 plus 10 passes the 75 of level 2 and leaves 5.
    if (xp + value < threshold) {
        store.SetInt(Constants::CURRENT_XP, xp + value);
        return;
    }
    // UpdateXP raises both flags and does not lower them; the rewards themselves are in the store
    // before the call returns.
    updateLevel = true;
    delayUpdatingCandyIceCream = true;
    store.SetInt(Constants::PLAYER_LEVEL, next);
    store.SetInt(Constants::CURRENT_XP, xp + value - threshold);
    store.SetInt(Constants::ICECREAM, store.GetInt(Constants::ICECREAM) + GetIceCreamReward(next));
    store.SetInt(Constants::CANDY, store.GetInt(Constants::CANDY) + GetCandyReward(next));
    AppManager::instance->GetAnalyticsManager().ReportLevelUp(next);
}

int LevelManager::GetCurrentPlayerLevel() const {
    return App().GetStore().GetInt(levelKey);
}

int LevelManager::GetCurrentXP() const {
    return App().GetStore().GetInt(xpKey);
}

int LevelManager::GetLevelXP(int level) const {
    return ValueAt(levels, level);
}

// Returns a reference into the map or to the constant, both of which outlive the call, so a
// missing level needs no copy.
const LevelManager::UnlockTriple& LevelManager::GetUnlockArray(int lvl) const {
    const auto found = Unlocks.find(lvl);
    return found != Unlocks.end() ? found->second : NoUnlocks;
}

int LevelManager::GetIceCreamReward(int level) const {
    return ValueAt(iceCreamReward, level);
}

int LevelManager::GetCandyReward(int level) const {
    return ValueAt(candyReward, level);
}

int LevelManager::ValueAt(const std::map<int, int>& table, int level) {
    const auto found = table.find(level);
    return found != table.end() ? found->second : 0;
}

// The unlock map runs from level 0 up, so its order is the index.
std::vector<int> LevelManager::UnlockColumn(std::size_t column) const {
    // The result has 21 entries, level 0 included, so ids[4] of column 0 is 7, the pet of level 4.
    // The column must be 0 to 2; it is not checked.
    std::vector<int> ids;
    ids.reserve(Unlocks.size());
    for (const auto& [level, unlocks] : Unlocks) {
        ids.push_back(unlocks[column]);
    }
    return ids;
}

} // namespace game
