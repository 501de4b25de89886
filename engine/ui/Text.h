#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/render/Picture.h"
#include "engine/text/Alignment.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class FontFace;

// A text label. The text is laid out only when it, its settings or its rectangle's size
// changed, and drawn into a picture only when it is next drawn: a label that does not change
// costs nothing per frame.
class Text final : public Graphic {
public:
    Text() { raycastTarget = false; }
    ~Text() override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // Changes whenever the text does: a cheaper check than comparing the text.
    std::uint32_t GetTextVersion() const { return _textVersion; }
    const std::string& GetFont() const { return _font; }
    // A fontconfig name ("DejaVu Sans", "DejaVu Sans:bold"); empty for the default font.
    void SetFont(std::string font);
    int GetFontSize() const { return _settings.fontSize; }
    void SetFontSize(int size);
    // The largest size from min to max at which the text fits the rectangle.
    void SetAutoSize(bool autoSize, int minSize, int maxSize);
    void SetWrap(bool wrap);
    void SetAlignment(Alignment alignment);
    Alignment GetAlignment() const { return _alignment; }
    void SetLineSpacing(float lineSpacing);
    const TextLayout::Settings& GetSettings() const { return _settings; }

    // The lines as they are laid out in the current rectangle.
    int GetLineCount();
    int GetResolvedFontSize();
    glm::vec2 GetPreferredSize();
    const TextLayout& GetLayout();

    void Paint(UiPainter& painter, const glm::mat4& toScreen) override;

private:
    void Invalidate();
    void EnsureLayout();

    std::string _text;
    std::uint32_t _textVersion = 0;
    std::string _font;
    TextLayout::Settings _settings;
    Alignment _alignment = Alignment::MiddleCenter;
    TextLayout _layout;
    FontFace* _face = nullptr;
    glm::vec2 _laidOutFor{-1.0f};
    bool _layoutValid = false;
    std::unique_ptr<Picture> _picture;
};

} // namespace engine
