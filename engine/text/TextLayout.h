#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontMetrics.h"

namespace engine {

struct TextLine {
    std::string text;
    float width = 0.0f;
};

// A text broken into lines for a box: explicit line breaks always, words wrapped at the box's
// width when wrapping is on (Japanese between its characters, by LineBreakRules; a word longer
// than a line is broken between any characters), and with auto-size the largest size from min
// to max at which the text fits the box without breaking a word (the smallest when none does).
struct TextLayout {
    struct Settings {
        int fontSize = 40;
        bool autoSize = false;
        int minSize = 10;
        int maxSize = 40;
        bool wrap = true;
        float lineSpacing = 1.0f;
    };

    std::vector<TextLine> lines;
    int fontSize = 0;
    float lineHeight = 0.0f; // distance between two lines' tops
    float width = 0.0f;
    float height = 0.0f;
    // A word did not fit on a line and was broken between its characters.
    bool brokeWords = false;

    static TextLayout Compute(const FontMetrics& font, std::string_view text, const Settings& settings,
                              glm::vec2 box);
};

} // namespace engine
