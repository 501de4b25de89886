#include "engine/text/LineBreakRules.h"

#include "engine/text/Utf8.h"

namespace engine {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Scripts written without spaces between words, with their punctuation and full-width forms.
constexpr Range CloselySetRanges[] = {
    {0x2E80, 0x2FFF},   // radicals
    {0x3000, 0x303F},   // ideographic punctuation
    {0x3040, 0x30FF},   // hiragana, katakana
    {0x31C0, 0x31FF},   // strokes, small katakana extension
    {0x3400, 0x4DBF},   // ideographs, extension A
    {0x4E00, 0x9FFF},   // ideographs
    {0xF900, 0xFAFF},   // compatibility ideographs
    {0xFE30, 0xFE4F},   // vertical and compatibility forms
    {0xFF00, 0xFFEF},   // full-width and half-width forms
    {0x20000, 0x3FFFF}, // ideographs, later extensions
};

// Closing punctuation, small kana, iteration and prolonged marks: they belong to the character before.
constexpr std::u32string_view NeverStartsALine =
    U")]},.:;!?\u2010\u2013\u2019\u201D\u2025\u2026\u203C\u2047\u2048\u2049\u00B0\u2032\u2033\u2103"
    U"\u3001\u3002\u3003\u3005\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301B\u301C\u301E\u301F\u303B"
    U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096\u309B\u309C\u309D\u309E"
    U"\u30A0\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u30FB\u30FC\u30FD\u30FE"
    U"\u31F0\u31F1\u31F2\u31F3\u31F4\u31F5\u31F6\u31F7\u31F8\u31F9\u31FA\u31FB\u31FC\u31FD\u31FE\u31FF"
    U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60\uFF61\uFF63\uFF64\uFF65"
    U"\uFF67\uFF68\uFF69\uFF6A\uFF6B\uFF6C\uFF6D\uFF6E\uFF6F\uFF70\uFF9E\uFF9F";

// Opening brackets and quotes: they belong to the character after.
constexpr std::u32string_view NeverEndsALine =
    U"([{"
    U"\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D\uFF08\uFF3B\uFF5B\uFF5F\uFF62";

// No-break spaces and joiners hold their neighbours together.
constexpr std::u32string_view Glue = U"\u00A0\u2007\u202F\u2060\uFEFF";

bool IsCloselySet(char32_t point) {
    for (const Range& range : CloselySetRanges) {
        if (point >= range.first && point <= range.last) {
            return true;
        }
    }
    return false;
}

bool Contains(std::u32string_view set, char32_t point) {
    return set.find(point) != std::u32string_view::npos;
}

} // namespace

bool LineBreakRules::MayBreakBetween(char32_t before, char32_t after) {
    if (!IsCloselySet(before) && !IsCloselySet(after)) {
        return false;
    }
    return !Contains(NeverStartsALine, after) && !Contains(NeverEndsALine, before) &&
           !Contains(Glue, before) && !Contains(Glue, after);
}

std::vector<std::string_view> LineBreakRules::UnbreakablePieces(std::string_view run) {
    std::vector<std::string_view> pieces;
    std::size_t pieceStart = 0;
    std::size_t at = 0;
    char32_t previous = 0;
    while (at < run.size()) {
        const std::size_t pointStart = at;
        const char32_t point = Utf8::NextCodePoint(run, at);
        if (pointStart > 0 && MayBreakBetween(previous, point)) {
            pieces.push_back(run.substr(pieceStart, pointStart - pieceStart));
            pieceStart = pointStart;
        }
        previous = point;
    }
    if (pieceStart < run.size()) {
        pieces.push_back(run.substr(pieceStart));
    }
    return pieces;
}

bool LineBreakRules::SpacesSeparatePhrases(std::string_view paragraph) {
    std::size_t at = 0;
    char32_t previous = 0;
    while (at < paragraph.size()) {
        const char32_t point = Utf8::NextCodePoint(paragraph, at);
        if ((point == U' ' && IsCloselySet(previous)) || (previous == U' ' && IsCloselySet(point))) {
            return true;
        }
        previous = point;
    }
    return false;
}

bool LineBreakRules::BreaksBetweenCharacters(std::string_view paragraph) {
    if (SpacesSeparatePhrases(paragraph)) {
        return false;
    }
    std::size_t at = 0;
    while (at < paragraph.size()) {
        if (IsCloselySet(Utf8::NextCodePoint(paragraph, at))) {
            return true;
        }
    }
    return false;
}

} // namespace engine
