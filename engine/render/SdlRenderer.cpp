#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cctype>

#include "engine/render/Picture.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Textures of pictures not drawn for this many frames are released (texts that changed, sprites
// of unloaded scenes).
constexpr std::uint64_t TextureLifetimeFrames = 600;

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Rect ToSdlRect(const Rect& rect) {
    const int left = static_cast<int>(std::floor(rect.x));
    const int top = static_cast<int>(std::floor(Screen::Height - rect.y - rect.height));
    const int right = static_cast<int>(std::ceil(rect.x + rect.width));
    const int bottom = static_cast<int>(std::ceil(Screen::Height - rect.y));
    return {left, top, right - left, bottom - top};
}

bool WantsJpeg(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".jpg" || extension == ".jpeg";
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, bool ownsRenderer)
    : _renderer(renderer)
    , _target(target)
    , _ownsRenderer(ownsRenderer) {
    SDL_RenderSetLogicalSize(_renderer, Screen::Width, Screen::Height);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Renderer* renderer) {
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, false));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(std::string& error) {
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, Screen::Width, Screen::Height, 32, SDL_PIXELFORMAT_RGBA32);
    if (target == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (renderer == nullptr) {
        error = SDL_GetError();
        SDL_FreeSurface(target);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, target, true));
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, cached] : _textures) {
        SDL_DestroyTexture(cached.texture);
    }
    if (_ownsRenderer) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_target != nullptr) {
        SDL_FreeSurface(_target);
    }
}

void SdlRenderer::Begin() {
    ++_frame;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
}

void SdlRenderer::FillRect(const Rect& rect, const Color& color) {
    const SDL_Rect area = ToSdlRect(rect);
    SDL_SetRenderDrawColor(_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderFillRect(_renderer, &area);
}

void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const SDL_Rect area = ToSdlRect(*clip);
    SDL_RenderSetClipRect(_renderer, &area);
}

SDL_Texture* SdlRenderer::TextureFor(const Picture& picture) {
    CachedTexture& cached = _textures[picture.Id()];
    if (cached.texture != nullptr && cached.version != picture.Version()) {
        SDL_DestroyTexture(cached.texture);
        cached.texture = nullptr;
    }
    if (cached.texture == nullptr) {
        cached.texture = SDL_CreateTextureFromSurface(_renderer, picture.Surface());
        cached.version = picture.Version();
        if (cached.texture != nullptr) {
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
        }
    }
    cached.lastUsedFrame = _frame;
    return cached.texture;
}

void SdlRenderer::DrawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    SDL_Texture* texture = picture != nullptr ? TextureFor(*picture) : nullptr;
    if (picture != nullptr && texture == nullptr) {
        return;
    }
    _scratch.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        _scratch[i].position = {v.position.x, static_cast<float>(Screen::Height) - v.position.y};
        _scratch[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        _scratch[i].tex_coord = {v.uv.x, v.uv.y};
    }
    SDL_RenderGeometry(_renderer, texture, _scratch.data(), static_cast<int>(_scratch.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::End() {
    if (_target == nullptr) {
        SDL_RenderPresent(_renderer);
    } else {
        SDL_RenderFlush(_renderer);
    }
    if (_frame % TextureLifetimeFrames == 0) {
        EvictUnusedTextures();
    }
}

void SdlRenderer::EvictUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (_frame - it->second.lastUsedFrame > TextureLifetimeFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlRenderer::SaveFrame(const std::filesystem::path& file) {
    SDL_Surface* frame = _target;
    SDL_Surface* readBack = nullptr;
    if (frame == nullptr) {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(_renderer, &width, &height);
        readBack = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (readBack == nullptr ||
            SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, readBack->pixels, readBack->pitch) != 0) {
            SDL_FreeSurface(readBack);
            return false;
        }
        frame = readBack;
    }
    const std::string name = file.string();
    const int result = WantsJpeg(file) ? IMG_SaveJPG(frame, name.c_str(), 90) : IMG_SavePNG(frame, name.c_str());
    SDL_FreeSurface(readBack);
    return result == 0;
}

} // namespace engine
