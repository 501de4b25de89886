/*
 * Checks how TextLayout::Compute breaks, spaces and sizes text. A made-up font with simple widths
 * stands in for a real one, so each expected line and size can be worked out by hand and does not
 * depend on installed fonts. The tests run tables of text, box and expected result through it.
 */
#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"

namespace {

// Every character is half the size wide; lines are the size apart.
class FixedWidthFont final : public engine::FontMetrics {
public:
    float Width(std::string_view text, int size) const override {
        std::size_t characters = 0;
        for (const char c : text) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. "あ" has
            // three bytes but counts once, so it is 10 wide at size 20, like a Latin letter.
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        return static_cast<float>(characters) * static_cast<float>(size) * 0.5f;
    }
    float LineHeight(int size) const override { return static_cast<float>(size); }
};

std::vector<std::string> Lines(const engine::TextLayout& layout) {
    std::vector<std::string> lines;
    for (const engine::TextLine& line : layout.lines) {
        lines.push_back(line.text);
    }
    return lines;
}

TEST(TextLayoutTest, TextBreaksIntoLinesForItsBox) {
    // A line may fill the width exactly: "sleepy pet" is ten characters, 100 wide, and stays
    // whole, while "wants a nap" would be 110 and gives up its last word. The space at a break
    // belongs to neither line. Eleven Japanese characters would break as ten and one, so that case
    // expects six and five.
    struct Case {
        const char* name;
        const char* text;
        bool wrap;
        float width;
        std::vector<std::string> expected;
    };
    const FixedWidthFont font;
    // At size 20 a character is 10 wide: a 100-wide box holds ten.
    const Case cases[] = {
        {"fits on one line", "feed me", true, 100, {"feed me"}},
        {"wraps between words", "sleepy pet wants a nap", true, 100, {"sleepy pet", "wants a", "nap"}},
        {"keeps line breaks", "one\ntwo", true, 100, {"one", "two"}},
        {"keeps empty lines", "a\n\nb", true, 100, {"a", "", "b"}},
        {"breaks a word longer than a line", "abcdefghijklmno", true, 100, {"abcdefghij", "klmno"}},
        {"breaks text without spaces between characters",
         "\xE3\x81\x8A\xE3\x81\xAA\xE3\x81\x8B\xE3\x81\x99\xE3\x81\x84\xE3\x81\x9F",
         true,
         30,
         {"\xE3\x81\x8A\xE3\x81\xAA\xE3\x81\x8B", "\xE3\x81\x99\xE3\x81\x84\xE3\x81\x9F"}},
        {"does not wrap when told not to", "sleepy pet wants a nap", false, 100, {"sleepy pet wants a nap"}},
        {"keeps a Latin word inside Japanese whole",
         "あいうえおかきくけcandyをたべる",
         true,
         100,
         {"あいうえおかきくけ", "candyをたべる"}},
        {"breaks Japanese that spaces its phrases at the spaces",
         "あいう えおかき くけこ",
         true,
         100,
         {"あいう えおかき", "くけこ"}},
        {"breaks a spaced Japanese phrase longer than a line between characters",
         "あいう かきくけこさしすせそたち",
         true,
         100,
         {"あいう かきくけこさ", "しすせそたち"}},
        {"takes the character before a closing mark down with it",
         "あいうえおかきくけこ。さ",
         true,
         100,
         {"あいうえおかきくけ", "こ。さ"}},
        {"keeps closing marks off the line start",
         "あいうえおかきくけこ！」",
         true,
         100,
         {"あいうえおかきくけ", "こ！」"}},
        {"keeps a small kana with the one before",
         "あいうえおかきくけきょう",
         true,
         100,
         {"あいうえおかきくけ", "きょう"}},
        {"keeps the prolonged mark with the one before",
         "あいうえおかきくけコーヒー",
         true,
         100,
         {"あいうえおかきくけ", "コーヒー"}},
        {"keeps an opening bracket off the line end",
         "あいうえおかきくけ「こ」",
         true,
         100,
         {"あいうえおかきくけ", "「こ」"}},
        {"keeps ASCII closing marks after Japanese",
         "あいうえおかきくけこ!さし",
         true,
         100,
         {"あいうえおかきくけ", "こ!さし"}},
        {"keeps a stray syllable off the last line of Japanese",
         "あいうえおかきくけこさ",
         true,
         100,
         {"あいうえおか", "きくけこさ"}},
        {"leaves a short last line of English as it is",
         "sleepy pet a",
         true,
         100,
         {"sleepy pet", "a"}},
        {"breaks a Latin word longer than a line inside Japanese",
         "あいabcdefghijklmnoう",
         true,
         100,
         {"あい", "abcdefghij", "klmnoう"}},
        {"never breaks at a narrow no-break space", "on a gagné\u202F!", true, 100, {"on a", "gagné\u202F!"}},
        {"never breaks at a no-break space",
         "gagne 100\u00A0pièces",
         true,
         100,
         {"gagne", "100\u00A0pièces"}},
        {"never breaks Japanese at a no-break space",
         "あいうえおかきくけ\u00A0こ",
         true,
         100,
         {"あいうえおかきく", "け\u00A0こ"}},
    };
    for (const Case& c : cases) {
        engine::TextLayout::Settings settings;
        settings.fontSize = 20;
        settings.wrap = c.wrap;
        // The box is 1000 high, far more than these few lines of 20 need, so only the width
        // decides.
        const engine::TextLayout layout =
            engine::TextLayout::Compute(font, c.text, settings, {c.width, 1000});
        EXPECT_EQ(Lines(layout), c.expected) << c.name;
    }
}

TEST(TextLayoutTest, LineSpacingSpreadsTheLines) {
    const FixedWidthFont font;
    engine::TextLayout::Settings settings;
    settings.fontSize = 20;
    settings.lineSpacing = 1.5f;
    const engine::TextLayout layout = engine::TextLayout::Compute(font, "a\nb\nc", settings, {100, 1000});
    EXPECT_FLOAT_EQ(layout.lineHeight, 30.0f);
    // The first line takes its plain height of 20 and each of the two after it adds 30, which
    // makes 80. The spacing is not added below the last line.
    EXPECT_FLOAT_EQ(layout.height, 20.0f + 2 * 30.0f);
}

TEST(TextLayoutTest, AutoSizeTakesTheLargestSizeThatFitsWithoutBreakingWords) {
    struct Case {
        const char* text;
        glm::vec2 box;
        int expectedSize;
    };
    const FixedWidthFont font;
    // At 22, "hello there" is 121 wide and wraps into two lines, 44 high in a box of 45; at 23
    // they would need 46. "Notifications" is 117 wide at 18 and 123.5 at 19, over its 120. Six
    // kana at 40 make two lines of three, 60 wide and 80 high; at 41 only two fit on a line, and
    // three lines need 123. The spaced phrase of five is 50 wide at 20 and 52.5 at 21.
    const Case cases[] = {
        {"hello", {1000, 1000}, 60},           // the maximum
        {"hello", {100, 1000}, 40},            // five characters of 20
        {"hello there", {100, 45}, 22},        // two lines of five: 22 high each
        {"Notifications", {120, 200}, 18},     // shrinks rather than breaking the word
        {"Notifications", {10, 10}, 10},       // nothing fits: the minimum
        {"おなかすいた", {60, 100}, 40},       // Japanese wraps between characters rather than shrinking
        {"あいう かきくけこ", {50, 1000}, 20}, // shrinks rather than breaking a spaced phrase
    };
    for (const Case& c : cases) {
        engine::TextLayout::Settings settings;
        settings.autoSize = true;
        // The result stays within these two bounds even when the box would allow more or cannot
        // hold the text at all.
        settings.minSize = 10;
        settings.maxSize = 60;
        const engine::TextLayout layout = engine::TextLayout::Compute(font, c.text, settings, c.box);
        EXPECT_EQ(layout.fontSize, c.expectedSize) << c.text;
    }
}

} // namespace
