#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The process's table of live objects and components that handles look up. Each one takes a
// slot when it is made and frees it when it is destroyed; freeing bumps the slot's generation,
// so an id taken before reads nothing, even once the slot holds a new object. Main thread only:
// the engine makes and destroys its objects there.
class ObjectSlots {
public:
    // Index 0 is never taken: the zero id means none.
    struct Id {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;

        bool operator==(const Id&) const = default;
    };

    static Id Take(void* target);
    static void Free(Id id);
    // The target of a live id; nullptr for none or once the target was freed.
    static void* Find(Id id) {
        const Slot& slot = _slots[id.index];
        return slot.generation == id.generation ? slot.target : nullptr;
    }

private:
    struct Slot {
        void* target = nullptr;
        std::uint32_t generation = 0;
    };

    static std::vector<Slot>& Table();
    static std::vector<std::uint32_t>& FreeIndices();

    static Slot _none;
    // The table's storage, kept current as it grows; the zero id's slot until the first take.
    static Slot* _slots;
};

} // namespace engine
