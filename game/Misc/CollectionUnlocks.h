#pragma once

#include <vector>

namespace game {

// Locks by level, for pets and besties alike. `unlockInfo` is the level registry's unlock list
// of the kind, indexed by level.

// The first level that names the item; -1 when no level does.
int FindUnlockLevel(const std::vector<int>& unlockInfo, int id);
// Locked while the player is below the item's unlock level; an item no level names never is.
bool IsLockedByLevel(const std::vector<int>& unlockInfo, int id, int currentLevel);

} // namespace game
