/*
 * Keeps an image as an RGBA32 surface which, for a PNG opened from a file, is decoded only on
 * demand. Its size is known from the header, and the methods that need pixels get them through
 * Surface(), which decodes again after a release. Writing pixels raises the version that caches
 * compare and drops the link to the file, so a later decode cannot overwrite the changes. Decoding
 * happens inside const methods without a lock, so one picture must not be used from several
 * threads at once.
 */
#include "engine/render/Picture.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>
#include <atomic>
#include <cstring>

namespace engine {
namespace {

// Ids start at 1 because a draw command uses 0 for no picture. The atomic counter keeps them
// distinct even when pictures are created on several threads.
std::atomic<std::uint64_t> nextPictureId{1};

// RGBA32, the layout every reader of the pixels assumes; nothing when it cannot be had.
SDL_Surface* AsRgba(SDL_Surface* surface) {
    if (surface == nullptr || surface->format->format == SDL_PIXELFORMAT_RGBA32) {
        return surface;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // The original is freed even when the conversion fails, so callers may go on only with the
    // returned surface.
    SDL_FreeSurface(surface);
    return converted;
}

// A PNG's size from its header: the IHDR chunk leads the file, width and height at bytes 16-23.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    if (stream == nullptr) {
        return false;
    }
    bool read = false;
    if (IMG_isPNG(stream) != 0 && SDL_RWseek(stream, 16, RW_SEEK_SET) == 16) {
        // PNG stores its numbers big-endian: the bytes 00 00 01 00 mean 256.
        width = static_cast<int>(SDL_ReadBE32(stream));
        height = static_cast<int>(SDL_ReadBE32(stream));
        // A size beyond the range of int turns negative in the cast and is refused like zero.
        read = width > 0 && height > 0;
    }
    SDL_RWclose(stream);
    return read;
}

} // namespace

// Takes ownership and reads the size straight from the surface, so it must not be null; Adopt and
// Create check that first.
Picture::Picture(SDL_Surface* surface)
    : _surface(surface)
    , _width(surface->w)
    , _height(surface->h)
    , _id(nextPictureId++) {}

Picture::Picture(std::filesystem::path file, int width, int height)
    : _surface(nullptr)
    , _file(std::move(file))
    , _width(width)
    , _height(height)
    , _id(nextPictureId++) {}

Picture::~Picture() {
    // The surface may be null here, if never decoded or already released, which SDL_FreeSurface
    // accepts.
    SDL_FreeSurface(_surface);
}

std::unique_ptr<Picture> Picture::Adopt(SDL_Surface* surface) {
    surface = AsRgba(surface);
    if (surface == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<Picture>(new Picture(surface));
}

std::unique_ptr<Picture> Picture::Load(const std::filesystem::path& file) {
    return Adopt(IMG_Load(file.string().c_str()));
}

std::unique_ptr<Picture> Picture::Open(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    if (!ReadPngSize(file, width, height)) {
        // Anything not measured as a PNG is decoded at once. Such a picture remembers no file, so
        // its pixels are never released.
        return Load(file);
    }
    return std::unique_ptr<Picture>(new Picture(file, width, height));
}

SDL_Surface* Picture::Surface() const {
    if (_surface == nullptr && !_file.empty() && !_undecodable) {
        _surface = AsRgba(IMG_Load(_file.string().c_str()));
        // A file changed since it was measured reads as undecodable rather than the wrong size.
        if (_surface != nullptr && (_surface->w != _width || _surface->h != _height)) {
            SDL_FreeSurface(_surface);
            _surface = nullptr;
        }
        // The failure is remembered, so a broken file is not read again on each call.
        _undecodable = _surface == nullptr;
    }
    return _surface;
}

// Surface pointers handed out earlier dangle after this, so they must be fetched again.
void Picture::ReleasePixels() const {
    if (!_file.empty() && _surface != nullptr) {
        SDL_FreeSurface(_surface);
        _surface = nullptr;
    }
}

std::unique_ptr<Picture> Picture::Create(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    // Zero in all four bytes is transparent black.
    SDL_FillRect(surface, nullptr, 0);
    return std::unique_ptr<Picture>(new Picture(surface));
}

void Picture::MarkChanged() {
    ++_version;
    // Without the file nothing can bring the pixels back, so they must be in memory by now;
    // SetPixel and CopyFrom see to that by calling Surface() first.
    _file.clear();
}

bool Picture::CopyFrom(const Picture& source) {
    SDL_Surface* to = Surface();
    const SDL_Surface* from = source.Surface();
    if (to == nullptr || from == nullptr || source.Width() != Width() || source.Height() != Height()) {
        return false;
    }
    // Rows are copied one by one because a surface's pitch may exceed width * 4 and may differ
    // between the two.
    const int rowBytes = Width() * 4;
    for (int y = 0; y < Height(); ++y) {
        std::memcpy(static_cast<Uint8*>(to->pixels) + y * to->pitch,
                    static_cast<const Uint8*>(from->pixels) + y * from->pitch,
                    static_cast<std::size_t>(rowBytes));
    }
    MarkChanged();
    return true;
}

// The caller must keep x and y inside the picture. The bytes FF 00 00 FF, opaque red, give
// 0xFF0000FF; a picture without pixels gives 0, the same as transparent black.
std::uint32_t Picture::PixelAt(int x, int y) const {
    const SDL_Surface* surface = Surface();
    if (surface == nullptr) {
        return 0;
    }
    const Uint8* pixel = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return (std::uint32_t(pixel[0]) << 24) | (std::uint32_t(pixel[1]) << 16) |
           (std::uint32_t(pixel[2]) << 8) | pixel[3];
}

void Picture::SetPixel(int x, int y, std::uint32_t rgba) {
    SDL_Surface* surface = Surface();
    if (surface == nullptr) {
        return;
    }
    Uint8* pixel = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    pixel[0] = static_cast<Uint8>(rgba >> 24);
    pixel[1] = static_cast<Uint8>(rgba >> 16);
    pixel[2] = static_cast<Uint8>(rgba >> 8);
    pixel[3] = static_cast<Uint8>(rgba);
    // Each call raises the version, so even a single pixel makes IsOpaque scan again.
    MarkChanged();
}

int Picture::Width() const {
    return _width;
}

int Picture::Height() const {
    return _height;
}

bool Picture::IsOpaque() const {
    // The cached version starts at the highest value while the picture's starts at 0, so the first
    // call scans.
    if (_opaqueVersion == _version) {
        return _opaque;
    }
    const SDL_Surface* surface = Surface();
    _opaqueVersion = _version;
    _opaque = surface != nullptr;
    // Testing _opaque first keeps a null surface from being read, and it also ends the outer loop
    // once a translucent pixel is found.
    for (int y = 0; _opaque && y < surface->h; ++y) {
        const std::uint8_t* row = static_cast<const std::uint8_t*>(surface->pixels) +
                                  static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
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
    const SDL_Surface* surface = Surface();
    if (surface == nullptr) {
        return false;
    }
    // The area is clamped to the surface, so one that lies outside or is reversed has no rows or
    // columns to visit and gives false.
    for (int y = std::max(top, 0); y < std::min(bottom, surface->h); ++y) {
        const std::uint8_t* row = static_cast<const std::uint8_t*>(surface->pixels) +
                                  static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = std::max(left, 0); x < std::min(right, surface->w); ++x) {
            if (row[x * 4 + 3] != 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace engine
