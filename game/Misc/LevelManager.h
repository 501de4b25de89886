#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/store/Store.h"
#include "game/Utils/Constants.h"

namespace game {

// The player's level (1 to 20), the XP towards the next one, and what each level pays out
// and unlocks.
class LevelManager final : public engine::Component {
public:
    using UnlockTriple = std::array<int, 3>; // pet id, bestie id, costume id; -1 for none
    static constexpr int FirstLevel = 1;

    LevelManager();

    // Creates the level keys and brings a stored level outside the tables back into them.
    void InitialiseLevelKeys();
    void UpdateXP(int value);
    // The tables by level read 0 (the unlock array: nothing) for a level they do not hold.
    int GetLevelXP(int level) const;
    int GetCurrentPlayerLevel() const;
    int GetCurrentXP() const;
    int GetTopLevel() const { return static_cast<int>(levels.size()); }
    const std::map<int, UnlockTriple>& GetUnlocks() const { return Unlocks; }
    std::vector<int> GetPombleUnlockInfo() const { return UnlockColumn(0); }
    std::vector<int> GetBestieUnlockInfo() const { return UnlockColumn(1); }
    std::vector<int> GetCostumeUnlockInfo() const { return UnlockColumn(2); }
    const UnlockTriple& GetUnlockArray(int lvl) const;
    int GetIceCreamReward(int level) const;
    int GetCandyReward(int level) const;

    bool updateLevel = false;
    bool delayUpdatingCandyIceCream = false;

private:
    static int ValueAt(const std::map<int, int>& table, int level);
    void ClampStoredLevel();
    std::vector<int> UnlockColumn(std::size_t column) const;

    std::map<int, int> levels;
    std::map<int, int> iceCreamReward;
    std::map<int, int> candyReward;
    std::map<int, UnlockTriple> Unlocks;
    // The level ring reads these every frame.
    const engine::Store::Key levelKey{Constants::PLAYER_LEVEL};
    const engine::Store::Key xpKey{Constants::CURRENT_XP};
};

} // namespace game
