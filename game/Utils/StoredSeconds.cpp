/*
 * Converts between 64-bit seconds and the store's signed 32-bit integer.
 */
#include "game/Utils/StoredSeconds.h"

#include <algorithm>

#include "engine/store/Store.h"

namespace game {

std::int64_t StoredSeconds::Read(const engine::Store& store, const char* key) {
    // Going through unsigned first avoids sign extension: a stored -1 reads as 4294967295.
    return static_cast<std::uint32_t>(store.GetInt(key));
}

void StoredSeconds::Write(engine::Store& store, const char* key, std::int64_t seconds) {
    // Clamping comes before narrowing, which would otherwise wrap.
    const auto unsignedSeconds = static_cast<std::uint32_t>(std::clamp<std::int64_t>(seconds, 0, Latest));
    store.SetInt(key, static_cast<std::int32_t>(unsignedSeconds));
}

} // namespace game
