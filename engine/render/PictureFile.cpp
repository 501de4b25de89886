#include "engine/render/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <vector>

#include "engine/data/WholeFile.h"
#include "engine/render/Picture.h"

namespace engine {

namespace {

// Room for a PNG of the picture even when nothing compresses: the raw rows with their filter
// bytes, the deflate blocks' headers and the chunks around them.
std::size_t PngBound(const Picture& picture) {
    const std::size_t raw = static_cast<std::size_t>(picture.Width()) * 4 * picture.Height();
    return raw + picture.Height() + raw / 1000 + 65536;
}

} // namespace

bool PictureFile::SavePng(const Picture& picture, const std::filesystem::path& file, std::string& error) {
    std::vector<unsigned char> bytes(PngBound(picture));
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        error = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    const bool encoded = IMG_SavePNG_RW(picture.Surface(), stream, 0) == 0;
    const Sint64 length = SDL_RWtell(stream);
    SDL_RWclose(stream);
    if (!encoded || length <= 0) {
        error = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    bytes.resize(static_cast<std::size_t>(length));
    return WholeFile::Write(file, bytes, error);
}

} // namespace engine
