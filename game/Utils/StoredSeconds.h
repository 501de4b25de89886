#pragma once

#include <cstdint>

namespace engine {
class Store;
}

namespace game {

// Unix seconds in a store key. The key keeps the 32-bit integer of the save format, read and
// written as unsigned seconds: 1970 to 2106, so that a save made after 2038-01-19 still reads
// as the moment it was made.
class StoredSeconds {
public:
    static constexpr std::int64_t Latest = 4294967295; // 2106-02-07 06:28:15 UTC

    static std::int64_t Read(const engine::Store& store, const char* key);
    // Seconds before 1970 or after the latest are kept at the nearer end.
    static void Write(engine::Store& store, const char* key, std::int64_t seconds);
};

} // namespace game
