/*
 * Opens a font file through SDL_ttf, measures text with it and draws laid-out lines into a
 * picture. Width, LineHeight and Render all go through AtSize, which resizes the one shared font
 * when the asked size differs from the last. Even const calls therefore change shared state, so
 * calls on one face must not overlap between threads.
 */
#include "engine/text/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

#include "engine/render/Picture.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// The size a face is opened at; any size is set before use.
constexpr int OpeningSize = 16;

} // namespace

FontFace::FontFace(std::string file, TTF_Font* font)
    : _file(std::move(file))
    , _font(font)
    , _size(OpeningSize) {}

std::unique_ptr<FontFace> FontFace::Open(const std::string& file, int faceIndex) {
    // TTF_Init counts its calls, so it runs only while the library is not yet initialised.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    // The font closes the stream, also when it cannot be opened.
    TTF_Font* font = stream != nullptr ? TTF_OpenFontIndexRW(stream, 1, OpeningSize, faceIndex) : nullptr;
    if (font == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(file, font));
}

FontFace::~FontFace() {
    TTF_CloseFont(_font);
}

TTF_Font* FontFace::AtSize(int size) const {
    // A size of 0 becomes 1 and 5000 becomes 1000. The returned font keeps this size only until
    // the next call with another one.
    size = std::clamp(size, 1, 1000);
    if (size != _size) {
        if (TTF_SetFontSize(_font, size) != 0) {
            return nullptr;
        }
        // Recorded only after success, so a size that failed is tried again when next asked for.
        _size = size;
    }
    return _font;
}

float FontFace::Width(std::string_view text, int size) const {
    TTF_Font* font = AtSize(size);
    if (font == nullptr || text.empty()) {
        return 0.0f;
    }
    int width = 0;
    int height = 0;
    // The copy adds the terminating zero that SDL_ttf needs and a string_view need not have.
    TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height);
    return static_cast<float>(width);
}

float FontFace::LineHeight(int size) const {
    TTF_Font* font = AtSize(size);
    return font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(size);
}

// Whether a glyph exists does not depend on the size, so the size stays as it is.
bool FontFace::Covers(std::string_view text) const {
    std::size_t at = 0;
    while (at < text.size()) {
        const char32_t point = Utf8::NextCodePoint(text, at);
        // Control characters below 0x20, such as a newline, need no glyph and count as covered.
        if (point >= 0x20 && TTF_GlyphIsProvided32(_font, point) == 0) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<Picture> FontFace::Render(const TextLayout& layout, Alignment alignment) const {
    TTF_Font* font = AtSize(layout.fontSize);
    const int width = static_cast<int>(std::ceil(layout.width)) + 2;
    const int height = static_cast<int>(std::ceil(layout.height)) + 2;
    std::unique_ptr<Picture> picture = Picture::Create(std::max(width, 1), std::max(height, 1));
    if (font == nullptr || picture == nullptr) {
        return picture;
    }
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        if (line.text.empty()) {
            continue;
        }
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.text.c_str(), white);
        if (rendered == nullptr) {
            continue;
        }
        // Copies colour and alpha as they are; blending onto transparent pixels would darken the
        // soft glyph edges.
        SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
        SDL_Rect place{
            static_cast<int>(std::lround((layout.width - line.width) * HorizontalFraction(alignment))),
            static_cast<int>(std::lround(static_cast<float>(i) * layout.lineHeight)), rendered->w,
            rendered->h};
        SDL_BlitSurface(rendered, nullptr, picture->Surface(), &place);
        SDL_FreeSurface(rendered);
    }
    picture->MarkChanged();
    return picture;
}

} // namespace engine
