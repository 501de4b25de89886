#include "engine/text/FontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/render/Picture.h"
#include "engine/text/Utf8.h"

namespace engine {

FontFace::FontFace(std::string file, int faceIndex, std::vector<unsigned char> bytes)
    : _file(std::move(file))
    , _faceIndex(faceIndex)
    , _bytes(std::move(bytes)) {}

std::unique_ptr<FontFace> FontFace::Open(const std::string& file, int faceIndex) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::unique_ptr<FontFace> face(new FontFace(file, faceIndex, std::move(bytes)));
    if (face->AtSize(16) == nullptr) {
        return nullptr;
    }
    return face;
}

FontFace::~FontFace() {
    for (auto& [size, font] : _sizes) {
        TTF_CloseFont(font);
    }
}

TTF_Font* FontFace::AtSize(int size) const {
    size = std::clamp(size, 1, 1000);
    if (const auto found = _sizes.find(size); found != _sizes.end()) {
        return found->second;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    TTF_Font* font = stream != nullptr ? TTF_OpenFontIndexRW(stream, 1, size, _faceIndex) : nullptr;
    if (font != nullptr) {
        _sizes.emplace(size, font);
    }
    return font;
}

float FontFace::Width(std::string_view text, int size) const {
    TTF_Font* font = AtSize(size);
    if (font == nullptr || text.empty()) {
        return 0.0f;
    }
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height);
    return static_cast<float>(width);
}

float FontFace::LineHeight(int size) const {
    TTF_Font* font = AtSize(size);
    return font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(size);
}

bool FontFace::Covers(std::string_view text) const {
    TTF_Font* font = AtSize(16);
    if (font == nullptr) {
        return false;
    }
    std::size_t at = 0;
    while (at < text.size()) {
        const char32_t point = Utf8::NextCodePoint(text, at);
        if (point >= 0x20 && TTF_GlyphIsProvided32(font, point) == 0) {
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
