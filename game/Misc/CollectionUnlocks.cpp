/*
 * A linear search through the level-indexed list finds an item's unlock level, and the lock test
 * compares the player's level with it.
 */
#include "game/Misc/CollectionUnlocks.h"

namespace game {

int FindUnlockLevel(const std::vector<int>& unlockInfo, int id) {
    for (std::size_t level = 0; level < unlockInfo.size(); ++level) {
        if (unlockInfo[level] == id) {
            return static_cast<int>(level);
        }
    }
    return -1;
}

bool IsLockedByLevel(const std::vector<int>& unlockInfo, int id, int currentLevel) {
    const int unlockLevel = FindUnlockLevel(unlockInfo, id);
    // With the list {5, 7, 9}, item 9 is locked at levels 0 and 1 and open from level 2.
    return unlockLevel >= 0 && currentLevel < unlockLevel;
}

} // namespace game
