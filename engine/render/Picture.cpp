#include "engine/render/Picture.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>
#include <atomic>
#include <cstring>

namespace engine {
namespace {

std::atomic<std::uint64_t> nextPictureId{1};

} // namespace

Picture::Picture(SDL_Surface* surface)
    : _surface(surface)
    , _id(nextPictureId++) {}

Picture::~Picture() {
    SDL_FreeSurface(_surface);
}

std::unique_ptr<Picture> Picture::Adopt(SDL_Surface* surface) {
    if (surface == nullptr) {
        return nullptr;
    }
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (converted == nullptr) {
            return nullptr;
        }
        surface = converted;
    }
    return std::unique_ptr<Picture>(new Picture(surface));
}

std::unique_ptr<Picture> Picture::Load(const std::filesystem::path& file) {
    return Adopt(IMG_Load(file.string().c_str()));
}

std::unique_ptr<Picture> Picture::Create(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, 0);
    return std::unique_ptr<Picture>(new Picture(surface));
}

bool Picture::CopyFrom(const Picture& source) {
    if (source.Width() != Width() || source.Height() != Height()) {
        return false;
    }
    const int rowBytes = Width() * 4;
    for (int y = 0; y < Height(); ++y) {
        std::memcpy(static_cast<Uint8*>(_surface->pixels) + y * _surface->pitch,
                    static_cast<const Uint8*>(source._surface->pixels) + y * source._surface->pitch,
                    static_cast<std::size_t>(rowBytes));
    }
    MarkChanged();
    return true;
}

std::uint32_t Picture::PixelAt(int x, int y) const {
    const Uint8* pixel = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch + x * 4;
    return (std::uint32_t(pixel[0]) << 24) | (std::uint32_t(pixel[1]) << 16) |
           (std::uint32_t(pixel[2]) << 8) | pixel[3];
}

void Picture::SetPixel(int x, int y, std::uint32_t rgba) {
    Uint8* pixel = static_cast<Uint8*>(_surface->pixels) + y * _surface->pitch + x * 4;
    pixel[0] = static_cast<Uint8>(rgba >> 24);
    pixel[1] = static_cast<Uint8>(rgba >> 16);
    pixel[2] = static_cast<Uint8>(rgba >> 8);
    pixel[3] = static_cast<Uint8>(rgba);
    MarkChanged();
}

int Picture::Width() const {
    return _surface->w;
}

int Picture::Height() const {
    return _surface->h;
}

bool Picture::IsOpaque() const {
    if (_opaqueVersion == _version) {
        return _opaque;
    }
    _opaqueVersion = _version;
    _opaque = true;
    const auto* pixels = static_cast<const std::uint8_t*>(_surface->pixels);
    for (int y = 0; y < _surface->h && _opaque; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
        for (int x = 0; x < _surface->w; ++x) {
            // RGBA32 keeps alpha in the fourth byte of each pixel.
            if (row[x * 4 + 3] != 255) {
                _opaque = false;
                break;
            }
        }
    }
    return _opaque;
}

bool Picture::HasVisiblePixels(int left, int top, int right, int bottom) const {
    const auto* pixels = static_cast<const std::uint8_t*>(_surface->pixels);
    for (int y = std::max(top, 0); y < std::min(bottom, _surface->h); ++y) {
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
        for (int x = std::max(left, 0); x < std::min(right, _surface->w); ++x) {
            if (row[x * 4 + 3] != 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace engine
