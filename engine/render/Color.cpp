/*
 * Reads the hex digits as one number and cuts a byte out of it for each channel.
 */
#include "engine/render/Color.h"

#include <charconv>

namespace engine {

Color Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') {
        hex.remove_prefix(1);
    }
    if (hex.size() != 6 && hex.size() != 8) {
        return White();
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Parsing stops at the first bad digit, so "12345G" is caught by the end check.
    if (error != std::errc() || end != hex.data() + hex.size()) {
        return White();
    }
    if (hex.size() == 6) {
        // FF8000 becomes FF8000FF, so both lengths share one layout.
        value = (value << 8) | 0xFFu;
    }
    const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace engine
