/*
 * Decodes UTF-8 one code point at a time, taking the sequence length from the lead byte.
 */
#include "engine/text/Utf8.h"

namespace engine {

// The caller keeps `at` below the text's size, as the lead byte is read unchecked.
char32_t Utf8::NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the lead's payload bits: E3 81 82 gives 3, then 0xC1, then 0x3042.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return point;
}

} // namespace engine
