#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

class Utf8 {
public:
    // Decodes the code point at `at` and moves past it; U+FFFD (one byte on) for a broken sequence.
    static char32_t NextCodePoint(std::string_view text, std::size_t& at);
};

} // namespace engine
