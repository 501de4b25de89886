#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <atomic>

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

int Picture::Width() const {
    return _surface->w;
}

int Picture::Height() const {
    return _surface->h;
}

} // namespace engine
