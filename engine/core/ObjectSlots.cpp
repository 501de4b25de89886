#include "engine/core/ObjectSlots.h"

#include <cassert>
#include <limits>

namespace engine {

constinit ObjectSlots::Slot ObjectSlots::_none{};
constinit ObjectSlots::Slot* ObjectSlots::_slots = &ObjectSlots::_none;

std::vector<ObjectSlots::Slot>& ObjectSlots::Table() {
    // Never destroyed, so that objects destroyed during the program's exit still free theirs.
    static auto* table = new std::vector<Slot>(1);
    return *table;
}

std::vector<std::uint32_t>& ObjectSlots::FreeIndices() {
    static auto* freeIndices = new std::vector<std::uint32_t>();
    return *freeIndices;
}

ObjectSlots::Id ObjectSlots::Take(void* target) {
    std::vector<Slot>& table = Table();
    std::vector<std::uint32_t>& freeIndices = FreeIndices();
    std::uint32_t index = 0;
    if (freeIndices.empty()) {
        index = static_cast<std::uint32_t>(table.size());
        table.push_back(Slot{nullptr, 1});
        _slots = table.data();
    } else {
        index = freeIndices.back();
        freeIndices.pop_back();
    }
    Slot& slot = table[index];
    slot.target = target;
    return {index, slot.generation};
}

void ObjectSlots::Free(Id id) {
    Slot& slot = Table()[id.index];
    assert(id.index != 0 && slot.generation == id.generation);
    slot.target = nullptr;
    // Generation 0 stays unused, so a slot's ids never look like the zero id's.
    slot.generation = slot.generation == std::numeric_limits<std::uint32_t>::max() ? 1 : slot.generation + 1;
    FreeIndices().push_back(id.index);
}

} // namespace engine
