#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

std::size_t CodePointLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    if ((lead >> 3) == 0x1E) {
        return 4;
    }
    return 1;
}

class LineBreaker {
public:
    LineBreaker(const FontMetrics& font, int size, float maxWidth, TextLayout& layout)
        : _font(font)
        , _size(size)
        , _maxWidth(maxWidth)
        , _layout(layout) {}

    void AddParagraph(std::string_view paragraph) {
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

    void AddWord(std::string_view word) {
        const std::string candidate =
            _current.empty() ? std::string(word) : _current + " " + std::string(word);
        if (Fits(candidate) || (_current.empty() && word.empty())) {
            _current = candidate;
            return;
        }
        if (!_current.empty()) {
            Push();
        }
        if (Fits(word)) {
            _current = word;
            return;
        }
        BreakLongWord(word);
    }

    void BreakLongWord(std::string_view word) {
        std::size_t at = 0;
        while (at < word.size()) {
            const std::size_t length =
                std::min(CodePointLength(static_cast<unsigned char>(word[at])), word.size() - at);
            const std::string candidate = _current + std::string(word.substr(at, length));
            if (!_current.empty() && !Fits(candidate)) {
                _layout.brokeWords = true;
                Push();
                continue;
            }
            _current = candidate;
            at += length;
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
};

TextLayout LayOutAtSize(const FontMetrics& font, std::string_view text, const TextLayout::Settings& settings,
                        int size, glm::vec2 box) {
    TextLayout layout;
    layout.fontSize = size;
    layout.lineHeight = font.LineHeight(size) * settings.lineSpacing;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view paragraph = text.substr(at, end - at);
        if (settings.wrap) {
            LineBreaker(font, size, box.x, layout).AddParagraph(paragraph);
        } else {
            layout.lines.push_back({std::string(paragraph), font.Width(paragraph, size)});
        }
        at = end + 1;
    }
    for (const TextLine& line : layout.lines) {
        layout.width = std::max(layout.width, line.width);
    }
    const float count = static_cast<float>(layout.lines.size());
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
    int low = std::max(1, settings.minSize);
    int high = std::max(low, settings.maxSize);
    TextLayout best = LayOutAtSize(font, text, settings, low, box);
    if (!FitsBox(best, box)) {
        return best;
    }
    while (low < high) {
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
