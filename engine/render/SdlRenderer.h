#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// The SDL_Renderer backend: a window's renderer, or a software renderer drawing into a picture
// in memory (the headless screenshot). Pictures become textures once per change.
class SdlRenderer final : public Renderer {
public:
    // Draws through the window's renderer (not owned), letterboxing the logical screen.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Renderer* renderer);
    // Draws into a surface of the logical screen's size; nothing (and `error`) on failure.
    static std::unique_ptr<SdlRenderer> Offscreen(std::string& error);
    ~SdlRenderer() override;

    void Begin() override;
    void FillRect(const Rect& rect, const Color& color) override;
    void SetClip(const std::optional<Rect>& clip) override;
    void DrawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void End() override;
    bool SaveFrame(const std::filesystem::path& file) override;

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, bool ownsRenderer);
    SDL_Texture* TextureFor(const Picture& picture);
    void EvictUnusedTextures();

    SDL_Renderer* _renderer;
    SDL_Surface* _target; // the off-screen picture, or null for a window
    bool _ownsRenderer;
    std::unordered_map<std::uint64_t, CachedTexture> _textures;
    std::vector<SDL_Vertex> _scratch;
    std::vector<SDL_Vertex> _subdivided;
    bool _software = false;
    std::uint64_t _frame = 0;
};

} // namespace engine
