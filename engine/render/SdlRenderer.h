#pragma once

#include <cstdint>
#include <map>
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
    bool SaveFrame(const std::filesystem::path& file, std::string& error) override;

private:
    // Draws the triangles as scaled copies when they are all axis-aligned quads.
    bool DrawAsQuads(const Picture& picture, SDL_Texture* texture, bool opaque, std::span<const int> indices);
    // The software renderer scales pictures slowly; a copy scaled once to the size it is drawn at
    // is then only copied. For pictures drawn at one size frame after frame (the interface).
    struct ScaledKey {
        std::uint64_t picture;
        std::uint64_t version;
        int x, y, w, h;    // part of the picture
        int width, height; // size drawn
        auto operator<=>(const ScaledKey&) const = default;
    };
    SDL_Texture* ScaledCopy(const Picture& picture, const ScaledKey& key, bool opaque);
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t lastUsedFrame = 0;
        bool opaque = false; // every pixel fully covers: drawn without blending
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, bool ownsRenderer);
    SDL_Texture* TextureFor(const Picture& picture);
    void EvictUnusedTextures();

    SDL_Renderer* _renderer;
    SDL_Surface* _target; // the off-screen picture, or null for a window
    bool _ownsRenderer;
    std::unordered_map<std::uint64_t, CachedTexture> _textures;
    std::map<ScaledKey, CachedTexture> _scaled;
    // The size each picture part was last drawn at, and in which frame: only a size that holds
    // from one frame to the next is worth a scaled copy.
    std::map<ScaledKey, std::uint64_t> _drawnAt;
    std::vector<SDL_Vertex> _scratch;
    std::vector<SDL_Vertex> _subdivided;
    bool _software = false;
    std::uint64_t _frame = 0;
};

} // namespace engine
