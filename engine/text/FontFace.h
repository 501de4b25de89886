#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/Alignment.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Picture;

// One font file (with its face index), read from the file as glyphs are needed and set to each
// size as it is asked for. One open font serves every size: a font opened per size kept its own
// tables, shaping plans and glyphs, megabytes for the sizes that fitting a label tries.
class FontFace final : public FontMetrics {
public:
    // Nothing when the file cannot be read as a font.
    static std::unique_ptr<FontFace> Open(const std::string& file, int faceIndex);
    ~FontFace() override;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& GetFile() const { return _file; }
    float Width(std::string_view text, int size) const override;
    float LineHeight(int size) const override;
    // Whether every character of the text has a glyph in this font.
    bool Covers(std::string_view text) const;
    // The laid-out lines in white on a transparent picture, each line aligned in the block.
    std::unique_ptr<Picture> Render(const TextLayout& layout, Alignment alignment) const;

private:
    FontFace(std::string file, TTF_Font* font);
    // The font set to the size; nothing when it cannot take it.
    TTF_Font* AtSize(int size) const;

    std::string _file;
    TTF_Font* _font;
    mutable int _size;
};

} // namespace engine
