/*
 * Draws a label through two cached stages: the text is laid out for a box size, then the layout is
 * rendered into a picture that Paint puts on a quad. Setters drop the stages they affect, and
 * EnsureLayout and Paint rebuild them when they are next needed. The layout getters go through
 * EnsureLayout too, so they can be called right after a setter.
 */
#include "engine/ui/Text.h"

#include "engine/render/Picture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

Text::~Text() = default;

void Text::Invalidate() {
    _layoutValid = false;
    _picture.reset();
}

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        ++_textVersion;
        Invalidate();
    }
}

void Text::SetFont(std::string font) {
    if (font != _font) {
        _font = std::move(font);
        Invalidate();
    }
}

void Text::SetFontSize(int size) {
    if (size != _settings.fontSize) {
        _settings.fontSize = size;
        Invalidate();
    }
}

void Text::SetAutoSize(bool autoSize, int minSize, int maxSize) {
    _settings.autoSize = autoSize;
    _settings.minSize = minSize;
    _settings.maxSize = maxSize;
    Invalidate();
}

void Text::SetWrap(bool wrap) {
    if (wrap != _settings.wrap) {
        _settings.wrap = wrap;
        Invalidate();
    }
}

void Text::SetAlignment(Alignment alignment) {
    if (alignment != _alignment) {
        _alignment = alignment;
        // Alignment does not enter TextLayout::Compute, so the layout stays valid and only the
        // picture is rendered again.
        _picture.reset();
    }
}

void Text::SetLineSpacing(float lineSpacing) {
    if (lineSpacing != _settings.lineSpacing) {
        _settings.lineSpacing = lineSpacing;
        Invalidate();
    }
}

void Text::EnsureLayout() {
    const RectTransform* rect = GetRectTransform();
    // Without a rectangle the box is practically unlimited, so it does not limit the text.
    const glm::vec2 box = rect != nullptr ? rect->GetSize() : glm::vec2(1e9f);
    // The size is compared here because nothing tells the label when its rectangle is resized.
    if (_layoutValid && box == _laidOutFor) {
        return;
    }
    _laidOutFor = box;
    _layoutValid = true;
    _picture.reset();
    _face = FontLibrary::Shared().ForText(_font, _text);
    // With no face the empty layout still counts as valid, so the font lookup is not repeated
    // until something invalidates it.
    _layout = _face != nullptr ? TextLayout::Compute(*_face, _text, _settings, box) : TextLayout{};
}

const TextLayout& Text::GetLayout() {
    EnsureLayout();
    return _layout;
}

int Text::GetLineCount() {
    return static_cast<int>(GetLayout().lines.size());
}

int Text::GetResolvedFontSize() {
    return GetLayout().fontSize;
}

glm::vec2 Text::GetPreferredSize() {
    const TextLayout& layout = GetLayout();
    return {layout.width, layout.height};
}

void Text::Paint(UiPainter& painter, const glm::mat4& toScreen) {
    const RectTransform* rectTransform = GetRectTransform();
    if (rectTransform == nullptr || _text.empty()) {
        return;
    }
    // Must come before the picture check: it may replace the face and drop a picture made from the
    // old layout.
    EnsureLayout();
    if (_face == nullptr) {
        return;
    }
    if (!_picture) {
        _picture = _face->Render(_layout, _alignment);
        if (!_picture) {
            return;
        }
    }
    const Rect box = rectTransform->GetLocalRect();
    const glm::vec2 size{static_cast<float>(_picture->Width()), static_cast<float>(_picture->Height())};
    // The y axis points up, so this is the upper edge of the text block. A block 40 high in a box
    // from 0 to 100, at a fraction of 0.5, has its top at 70.
    const float blockTop =
        box.y + (box.height - _layout.height) * VerticalFraction(_alignment) + _layout.height;
    // The picture hangs from the block's top, so a height that differs from the layout's shows at
    // the bottom: 44 high under a top of 70 starts at 26.
    const glm::vec2 origin{box.x + (box.width - _layout.width) * HorizontalFraction(_alignment),
                           blockTop - size.y};
    std::vector<Vertex>& vertices = painter.Vertices();
    std::vector<int>& indices = painter.Indices();
    vertices.clear();
    indices.clear();
    ImageGeometry::Simple({origin.x, origin.y, size.x, size.y}, GetDrawColor(), vertices, indices);
    painter.Draw(_picture.get(), toScreen, vertices, indices);
}

} // namespace engine
