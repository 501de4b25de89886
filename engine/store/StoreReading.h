#pragma once

#include <cstdint>

#include "engine/store/Store.h"

namespace engine {

// A value worked out from what a store holds, kept until the store is next written: for readers
// that ask in every frame for what changes only now and then.
template <class T> class StoreReading {
public:
    template <class Read> const T& Get(const Store& store, Read read) {
        if (const std::uint64_t version = store.GetVersion(); version != _readAt) {
            _value = read();
            _readAt = version;
        }
        return _value;
    }

private:
    T _value{};
    std::uint64_t _readAt = 0; // no store's version
};

} // namespace engine
