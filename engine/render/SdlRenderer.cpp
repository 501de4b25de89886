#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cctype>
#include <cmath>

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

// SDL's software triangle filler loses precision on large textured triangles; below this area
// (in screen pixels, squared) they map exactly.
constexpr float MaxSoftwareTriangleArea = 32768.0f;

float TriangleArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                    (c.position.x - a.position.x) * (b.position.y - a.position.y)) *
           0.5f;
}

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    SDL_Vertex middle;
    middle.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
    middle.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
    middle.color = {
        static_cast<Uint8>((a.color.r + b.color.r) / 2), static_cast<Uint8>((a.color.g + b.color.g) / 2),
        static_cast<Uint8>((a.color.b + b.color.b) / 2), static_cast<Uint8>((a.color.a + b.color.a) / 2)};
    return middle;
}

// Splits the triangle into four until each piece is small enough.
void Subdivide(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, std::vector<SDL_Vertex>& out) {
    if (TriangleArea(a, b, c) <= MaxSoftwareTriangleArea) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const SDL_Vertex ab = Midpoint(a, b);
    const SDL_Vertex bc = Midpoint(b, c);
    const SDL_Vertex ca = Midpoint(c, a);
    Subdivide(a, ab, ca, out);
    Subdivide(ab, b, bc, out);
    Subdivide(ca, bc, c, out);
    Subdivide(ab, bc, ca, out);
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
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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
    if (!_software || texture == nullptr) {
        SDL_RenderGeometry(_renderer, texture, _scratch.data(), static_cast<int>(_scratch.size()),
                           indices.data(), static_cast<int>(indices.size()));
        return;
    }
    _subdivided.clear();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Subdivide(_scratch[static_cast<std::size_t>(indices[i])],
                  _scratch[static_cast<std::size_t>(indices[i + 1])],
                  _scratch[static_cast<std::size_t>(indices[i + 2])], _subdivided);
    }
    SDL_RenderGeometry(_renderer, texture, _subdivided.data(), static_cast<int>(_subdivided.size()), nullptr,
                       0);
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
        if (readBack == nullptr || SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                        readBack->pixels, readBack->pitch) != 0) {
            SDL_FreeSurface(readBack);
            return false;
        }
        frame = readBack;
    }
    const std::string name = file.string();
    const int result =
        WantsJpeg(file) ? IMG_SaveJPG(frame, name.c_str(), 90) : IMG_SavePNG(frame, name.c_str());
    SDL_FreeSurface(readBack);
    return result == 0;
}

} // namespace engine
