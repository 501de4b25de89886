#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

struct SDL_Surface;

namespace engine {

// Pixels in memory (32-bit RGBA): a loaded sprite or a rendered text. Backends upload it as a
// texture and keep it until the picture changes; the id tells pictures apart for their caches.
// A picture opened from a file decodes it only when its pixels are first needed and may let
// them go again, to be decoded anew when next needed.
class Picture {
public:
    // Nothing when the file is missing or not an image.
    static std::unique_ptr<Picture> Load(const std::filesystem::path& file);
    // Like Load, but a PNG is only measured from its header now and decoded on first use.
    static std::unique_ptr<Picture> Open(const std::filesystem::path& file);
    static std::unique_ptr<Picture> Create(int width, int height);
    // Takes ownership of the surface, converted to RGBA.
    static std::unique_ptr<Picture> Adopt(SDL_Surface* surface);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const;
    int Height() const;
    std::uint64_t Id() const { return _id; }
    std::uint64_t Version() const { return _version; }
    // After the pixels were written: backends upload them again, and the pixels are the
    // picture's own from then on (never released for the file's).
    void MarkChanged();
    // The pixels, decoded now if they were not in memory; nothing when the file no longer decodes.
    SDL_Surface* Surface() const;
    // Lets a picture opened from a file free its pixels (a backend keeps its own copy); others
    // keep theirs, since nothing could bring them back.
    void ReleasePixels() const;
    bool HasPixelsInMemory() const { return _surface != nullptr; }
    // Copies the pixels of a picture of the same size; false for a different size.
    bool CopyFrom(const Picture& source);
    // The pixel at (x, y) from the top-left as 0xRRGGBBAA.
    std::uint32_t PixelAt(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t rgba);
    // Every pixel fully opaque; worked out once per change of the pixels.
    bool IsOpaque() const;
    // Whether any pixel of the area (columns left..right, rows top..bottom, ends excluded) shows.
    bool HasVisiblePixels(int left, int top, int right, int bottom) const;

private:
    explicit Picture(SDL_Surface* surface);
    Picture(std::filesystem::path file, int width, int height);

    mutable SDL_Surface* _surface;
    std::filesystem::path _file; // empty: the pixels exist only in memory
    int _width;
    int _height;
    mutable bool _undecodable = false;
    std::uint64_t _id;
    std::uint64_t _version = 0;
    mutable std::uint64_t _opaqueVersion = ~0ULL;
    mutable bool _opaque = false;
};

} // namespace engine
