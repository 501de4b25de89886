#pragma once

#include <cstdint>

namespace engine {

// Colliders sit on one of 32 layers; ray casts and overlap queries take a mask of the layers they
// look at. Layer 0 is the default; layer 2 holds what ray casts ignore unless they ask for it.
struct LayerMask {
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr std::uint32_t Everything = 0xffffffffu;
    static constexpr std::uint32_t DefaultRaycastLayers = Everything & ~(1u << IgnoreRaycast);

    static constexpr std::uint32_t Of(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
    static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Of(layer)) != 0; }
};

} // namespace engine
