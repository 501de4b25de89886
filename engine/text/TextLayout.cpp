/*
 * Breaks a text into measured lines for a box and, with auto-size, searches for the font size.
 * Each layout splits the text at newlines and, when wrapping, fills lines word by word through a
 * LineBreaker. A paragraph left with a very short last line may then be wrapped again at a smaller
 * width. The brokeWords flag rises from the breaker to the whole layout, where it makes a size
 * count as too big.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/LineBreakRules.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

class LineBreaker {
public:
    LineBreaker(const FontMetrics& font, int size, float maxWidth, TextLayout& layout)
        : _font(font)
        , _size(size)
        , _maxWidth(maxWidth)
        , _layout(layout) {}

    // Empty words count too: a double space inside a line is kept, leading spaces are dropped, and
    // an empty paragraph still gives one empty line through the last Push.
    void AddParagraph(std::string_view paragraph) {
        _spacedPhrases = LineBreakRules::SpacesSeparatePhrases(paragraph);
        std::size_t at = 0;
        while (at <= paragraph.size()) {
            const std::size_t space = std::min(paragraph.find(' ', at), paragraph.size());
            AddWord(paragraph.substr(at, space - at));
            at = space + 1;
        }
        Push();
    }

private:
    bool Fits(std::string_view text) const { return _font.Width(text, _size) <= _maxWidth; }

    // A word is what lies between two spaces; a line may also break inside it between characters
    // of scripts written without spaces, unless the text spaces its phrases and this one fits.
    void AddWord(std::string_view word) {
        const std::vector<std::string_view> pieces = _spacedPhrases && Fits(word)
                                                         ? std::vector<std::string_view>{word}
                                                         : LineBreakRules::UnbreakablePieces(word);
        if (pieces.empty()) {
            AddPiece(word, " ");
            return;
        }
        // Splitting a spaced phrase counts as breaking a word, so auto-size goes on to smaller
        // sizes.
        if (_spacedPhrases && pieces.size() > 1) {
            _layout.brokeWords = true;
        }
        // Only the first piece carries the space before the word; the others follow without a gap.
        AddPiece(pieces.front(), " ");
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            AddPiece(pieces[i], "");
        }
    }

    void AddPiece(std::string_view piece, std::string_view joint) {
        const std::string candidate =
            _current.empty() ? std::string(piece) : _current + std::string(joint) + std::string(piece);
        if (Fits(candidate) || (_current.empty() && piece.empty())) {
            _current = candidate;
            return;
        }
        // The joint is lost here: a space at which the line breaks ends up on neither line.
        if (!_current.empty()) {
            Push();
        }
        if (Fits(piece)) {
            _current = piece;
            return;
        }
        BreakLongWord(piece);
    }

    // Expects _current to be empty. With room for three characters, "abcdefgh" pushes "abc" and
    // "def" and leaves "gh" in _current, where the next word can join it.
    void BreakLongWord(std::string_view word) {
        std::size_t at = 0;
        while (at < word.size()) {
            std::size_t next = at;
            Utf8::NextCodePoint(word, next);
            const std::string candidate = _current + std::string(word.substr(at, next - at));
            // A line's first character is taken even when it is too wide; otherwise the loop would
            // push empty lines forever.
            if (!_current.empty() && !Fits(candidate)) {
                _layout.brokeWords = true;
                Push();
                continue;
            }
            _current = candidate;
            at = next;
        }
    }

    void Push() {
        _layout.lines.push_back({_current, _font.Width(_current, _size)});
        _current.clear();
    }

    const FontMetrics& _font;
    int _size;
    float _maxWidth;
    TextLayout& _layout;
    std::string _current;
    bool _spacedPhrases = false;
};

TextLayout WrapParagraph(const FontMetrics& font, int size, float width, std::string_view paragraph) {
    TextLayout wrapped;
    LineBreaker(font, size, width, wrapped).AddParagraph(paragraph);
    return wrapped;
}

// A last line of a syllable or two under a long one reads as a stray: Japanese may break
// anywhere, so its paragraph takes the narrowest width that keeps its number of lines.
bool EndsInAStray(const TextLayout& wrapped) {
    // Measured against the line just above: under one of 400, a last line of 90 is a stray and one
    // of 110 is not.
    constexpr float StrayShare = 0.25f;
    return wrapped.lines.size() > 1 && !wrapped.brokeWords &&
           wrapped.lines.back().width < StrayShare * wrapped.lines[wrapped.lines.size() - 2].width;
}

// Halves the range between a width that fails and one that works: from 800 it tries 400, and if
// that needs more lines, 600. Twelve steps leave a range of width / 4096. When no smaller width
// works, the wrapping passed in is returned.
TextLayout BalanceLines(const FontMetrics& font, int size, float width, std::string_view paragraph,
                        TextLayout wrapped) {
    constexpr int Steps = 12;
    float narrow = 0.0f;
    float wide = width;
    for (int step = 0; step < Steps; ++step) {
        const float middle = 0.5f * (narrow + wide);
        TextLayout candidate = WrapParagraph(font, size, middle, paragraph);
        if (candidate.lines.size() == wrapped.lines.size() && !candidate.brokeWords) {
            wrapped = std::move(candidate);
            wide = middle;
        } else {
            narrow = middle;
        }
    }
    return wrapped;
}

void AddWrappedParagraph(const FontMetrics& font, int size, float width, std::string_view paragraph,
                         TextLayout& layout) {
    TextLayout wrapped = WrapParagraph(font, size, width, paragraph);
    if (EndsInAStray(wrapped) && LineBreakRules::BreaksBetweenCharacters(paragraph)) {
        wrapped = BalanceLines(font, size, width, paragraph, std::move(wrapped));
    }
    layout.brokeWords = layout.brokeWords || wrapped.brokeWords;
    for (TextLine& line : wrapped.lines) {
        layout.lines.push_back(std::move(line));
    }
}

TextLayout LayOutAtSize(const FontMetrics& font, std::string_view text, const TextLayout::Settings& settings,
                        int size, glm::vec2 box) {
    TextLayout layout;
    layout.fontSize = size;
    layout.lineHeight = font.LineHeight(size) * settings.lineSpacing;
    std::size_t at = 0;
    // The loop also runs when at equals the size, so an empty text or a final newline gives an
    // empty line and count below is at least 1.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view paragraph = text.substr(at, end - at);
        if (settings.wrap) {
            AddWrappedParagraph(font, size, box.x, paragraph, layout);
        } else {
            layout.lines.push_back({std::string(paragraph), font.Width(paragraph, size)});
        }
        at = end + 1;
    }
    for (const TextLine& line : layout.lines) {
        layout.width = std::max(layout.width, line.width);
    }
    const float count = static_cast<float>(layout.lines.size());
    // Spacing applies between lines only: a font height of 50, spacing 1.2 and three lines give 50
    // + 2 * 60 = 170.
    layout.height = font.LineHeight(size) + (count - 1.0f) * layout.lineHeight;
    return layout;
}

bool FitsBox(const TextLayout& layout, glm::vec2 box) {
    return !layout.brokeWords && layout.width <= box.x && layout.height <= box.y;
}

} // namespace

TextLayout TextLayout::Compute(const FontMetrics& font, std::string_view text, const Settings& settings,
                               glm::vec2 box) {
    if (!settings.autoSize) {
        return LayOutAtSize(font, text, settings, settings.fontSize, box);
    }
    // A minSize below 1 becomes 1, and a maxSize below the minimum is raised to it.
    int low = std::max(1, settings.minSize);
    int high = std::max(low, settings.maxSize);
    TextLayout best = LayOutAtSize(font, text, settings, low, box);
    if (!FitsBox(best, box)) {
        return best;
    }
    // best is the layout at low, and it fits; the search relies on smaller sizes fitting whenever
    // a larger one does.
    while (low < high) {
        // Rounded up: with low 10 and high 11, rounding down would try 10 again and never end.
        const int middle = (low + high + 1) / 2;
        TextLayout candidate = LayOutAtSize(font, text, settings, middle, box);
        if (FitsBox(candidate, box)) {
            best = std::move(candidate);
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

} // namespace engine
