#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;

namespace engine {

// The SDL_Renderer backend: a window's renderer, or a software renderer drawing into a picture
// in memory (the headless screenshot). Pictures become textures once per change.
//
// A frame is drawn whole, or (a window on a hardware renderer) kept in a canvas of the window's
// size: each frame's drawing is then listed, compared with the frame before, and only the areas
// where something is drawn differently are drawn again, from the last opaque picture that covers
// each, before the canvas is shown. A frame in which nothing changed is not shown again.
class SdlRenderer final : public Renderer {
public:
    enum class Redraw { Everything, Changes };
    // Which pictures a frame drawing only its changes uploads at half size: those only ever drawn
    // whole at exactly half their size, which draw the same pixels; or those never drawn larger
    // than half their size, which look the same (linear filtering of the whole picture skips
    // texels there, the halved one averages them) in a quarter of the memory.
    enum class Halving { ExactHalves, AtMostHalf };

    // Draws through the window's renderer (not owned), letterboxing the logical screen; pictures
    // never shown above half their size are uploaded halved.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Renderer* renderer);
    // Draws into a surface of the logical screen's size; nothing (and `error`) on failure.
    // Redrawing only the changes off screen is for its tests: the software renderer scales or
    // mirrors a picture cut by a clip (or to its visible part) a little differently, so only
    // unscaled, unmirrored pictures match exactly.
    static std::unique_ptr<SdlRenderer> Offscreen(std::string& error, Redraw redraw = Redraw::Everything,
                                                  Halving halving = Halving::ExactHalves);
    ~SdlRenderer() override;

    void Begin() override;
    void FillRect(const Rect& rect, const Color& color) override;
    void SetClip(const std::optional<Rect>& clip) override;
    void DrawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void End() override;
    bool SaveFrame(const std::filesystem::path& file, std::string& error) override;
    // The next frame is drawn and shown whole (the window was uncovered or lost its canvas).
    void RedrawAll() { _canvasStale = true; }
    // How much of the screen the last frame drew again, 0 to 1 (1 when drawing everything).
    float GetLastRedrawnShare() const { return _lastRedrawnShare; }
    // The width and height of the picture's texture; 0, 0 before its upload.
    std::pair<int, int> GetTextureSize(const Picture& picture) const;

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
        // Texture coordinates around every pixel that shows, one texel wider on each side for
        // what linear filtering reaches.
        Rect shown{0.0f, 0.0f, 1.0f, 1.0f};
        // Whether every quad the frames drew of it showed the whole picture at half its size (a
        // window's backdrop). Such a picture is uploaded at half size, which draws it the same (a
        // texel of the halved picture is the average that linear filtering took of four) in a
        // quarter of the memory.
        bool drawn = false;
        bool onlyWholeAtHalf = true;
        // Whether no draw spread a texel over more than half a canvas pixel, any way.
        bool onlyAtMostHalf = true;
        bool halved = false;
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, bool ownsRenderer, Redraw redraw,
                Halving halving);
    bool UploadsHalved(const CachedTexture& cached) const;
    SDL_Texture* TextureFor(const Picture& picture);
    void EvictUnusedTextures();
    void ClearNow();
    void FillRectNow(const Rect& rect, const Color& color);
    void SetClipNow(const std::optional<Rect>& clip);
    void DrawTrianglesNow(const Picture* picture, std::span<const Vertex> vertices,
                          std::span<const int> indices);
    // The picture's texture, kept for as long as frames list it; nothing before its first upload.
    const CachedTexture* KeepTextureOf(const Picture* picture);
    void NoteHowDrawn(const Picture& picture, std::span<const Vertex> vertices, std::span<const int> indices);
    // The retained frame's end: draws what changed into the canvas and shows it.
    void ShowChanges();
    // Makes the canvas match the window's scale; false when there can be none.
    bool PrepareCanvas();
    // The areas to draw again, in canvas pixels.
    std::vector<SDL_Rect> AreasToRedraw() const;
    void RedrawArea(const SDL_Rect& pixels);
    // Draws this frame's list from command `first` on, cut to the area (logical units).
    void Replay(const Rect& area, std::size_t first);
    float CanvasScaleX() const;
    float CanvasScaleY() const;
    bool CoversOpaquely(const DrawList::Command& command, const Rect& area) const;
    void ShowCanvas();
    void PresentNow();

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
    bool _retained;
    Halving _halving;
    DrawList _drawn; // this frame's drawing, while retained
    DrawList _shown; // what the canvas holds
    SDL_Texture* _canvas = nullptr;
    int _canvasWidth = 0;
    int _canvasHeight = 0;
    bool _canvasStale = true; // to be drawn whole
    float _lastRedrawnShare = 1.0f;
};

} // namespace engine
