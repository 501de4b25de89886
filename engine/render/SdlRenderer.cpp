/*
 * Draws frames through an SDL renderer in one of two ways. While `_retained` holds, the drawing
 * calls only record commands into `_drawn`; End compares that list with `_shown`, redraws the
 * areas that differ on the `_canvas` texture and copies the canvas out. Otherwise each call draws
 * at once. Both ways share the functions ending in Now, where triangles are tried as plain
 * rectangle copies before being filled. A frame runs from Begin through the drawing calls to End,
 * and the counter Begin advances is the clock by which textures age and are released.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <optional>
#include <vector>

#include "engine/data/WholeFile.h"
#include "engine/render/Picture.h"
#include "engine/render/QuadTrim.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Textures of pictures not drawn for this many frames are released (texts that changed, sprites
// of unloaded scenes).
constexpr std::uint64_t TextureLifetimeFrames = 600;
// Looked for once a second, so that the splash's pictures are gone soon after it.
constexpr std::uint64_t TextureSweepFrames = 60;

// Adding a half before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. Values
// outside 0..1 are clamped first, since the cast would not hold them.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// SDL's software triangle filler loses precision on large textured triangles; below this area
// (in screen pixels, squared) they map exactly.
constexpr float MaxSoftwareTriangleArea = 32768.0f;

// Half the cross product of two edges, without its sign, so either winding gives the same area.
float TriangleArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                    (c.position.x - a.position.x) * (b.position.y - a.position.y)) *
           0.5f;
}

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    SDL_Vertex middle;
    middle.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
    middle.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
    // The bytes are added as ints, so 255 + 255 does not wrap before it is halved.
    middle.color = {
        static_cast<Uint8>((a.color.r + b.color.r) / 2), static_cast<Uint8>((a.color.g + b.color.g) / 2),
        static_cast<Uint8>((a.color.b + b.color.b) / 2), static_cast<Uint8>((a.color.a + b.color.a) / 2)};
    return middle;
}

// Splits the triangle into four until each piece is small enough.
void Subdivide(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, std::vector<SDL_Vertex>& out) {
    // Each split quarters the area, so the depth stays small: half of the logical screen, 1036800,
    // goes to 259200, 64800 and then 16200, which is 64 pieces after three splits.
    if (TriangleArea(a, b, c) <= MaxSoftwareTriangleArea) {
        // Pieces are written as three whole vertices each, so the list is drawn without indices.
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

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Nine-sliced images are nine quads; anything with more triangles is a mesh.
constexpr std::size_t MaxQuadsPerDraw = 9;
// Pictures drawn larger than this are scaled as they are drawn rather than kept scaled.
constexpr int MaxScaledCopyPixels = 1024 * 1024;

// A pair of triangles that covers an axis-aligned screen rectangle with an axis-aligned part of
// the texture, in one colour: what most sprites and UI images are. Such a quad is a plain scaled
// copy, much cheaper than filling triangles.
struct ScreenQuad {
    // In logical units with y down, as SDL takes it.
    SDL_FRect destination;
    SDL_FRect source; // in texture coordinates, 0..1
    bool flipX;
    bool flipY;
    SDL_Color color;
};

// Projection leaves corners a hair apart that are meant to line up: a hundredth of a pixel on the
// screen, and as little in texture coordinates.
bool Near(float a, float b, float tolerance = 0.01f) {
    return std::abs(a - b) <= tolerance;
}

constexpr float TextureTolerance = 1e-5f;

// Finds the bounds of the six corners, assigns each corner to one of the rectangle's four, and
// then checks that the texture runs along the axes. Nothing is returned for a rotated, skewed or
// many-coloured pair, which the caller then draws as triangles.
std::optional<ScreenQuad> AsScreenQuad(const SDL_Vertex* corners[6]) {
    float minX = corners[0]->position.x;
    float maxX = minX;
    float minY = corners[0]->position.y;
    float maxY = minY;
    for (int i = 1; i < 6; ++i) {
        minX = std::min(minX, corners[i]->position.x);
        maxX = std::max(maxX, corners[i]->position.x);
        minY = std::min(minY, corners[i]->position.y);
        maxY = std::max(maxY, corners[i]->position.y);
    }
    // At least one unit each way keeps the opposite sides far apart against the tolerance of 0.01,
    // so no corner can count as both left and right, or both top and bottom.
    if (maxX - minX < 1.0f || maxY - minY < 1.0f) {
        return std::nullopt;
    }
    // Every corner sits on the rectangle's corners, the texture follows the axes, and the
    // triangles' areas add up to the rectangle's: the pair covers it once.
    const SDL_Vertex* topLeft = nullptr;
    const SDL_Vertex* bottomRight = nullptr;
    const SDL_Vertex* bottomLeft = nullptr;
    const SDL_Vertex* topRight = nullptr;
    for (int i = 0; i < 6; ++i) {
        const SDL_Vertex& v = *corners[i];
        const bool left = Near(v.position.x, minX);
        const bool right = Near(v.position.x, maxX);
        const bool top = Near(v.position.y, minY);
        const bool bottom = Near(v.position.y, maxY);
        if (!(left || right) || !(top || bottom) || !SameColor(v.color, corners[0]->color)) {
            return std::nullopt;
        }
        (left ? (top ? topLeft : bottomLeft) : (top ? topRight : bottomRight)) = &v;
    }
    float area = 0.0f;
    for (int t = 0; t < 6; t += 3) {
        area += TriangleArea(*corners[t], *corners[t + 1], *corners[t + 2]);
    }
    if (topLeft == nullptr || bottomRight == nullptr || bottomLeft == nullptr || topRight == nullptr ||
        std::abs(area - (maxX - minX) * (maxY - minY)) > 0.5f) {
        return std::nullopt;
    }
    const SDL_FPoint uvTopLeft = topLeft->tex_coord;
    const SDL_FPoint uvBottomRight = bottomRight->tex_coord;
    // The other two corners must agree with an axis-aligned mapping.
    if (!Near(bottomLeft->tex_coord.x, uvTopLeft.x, TextureTolerance) ||
        !Near(bottomLeft->tex_coord.y, uvBottomRight.y, TextureTolerance) ||
        !Near(topRight->tex_coord.x, uvBottomRight.x, TextureTolerance) ||
        !Near(topRight->tex_coord.y, uvTopLeft.y, TextureTolerance)) {
        return std::nullopt;
    }
    // The source keeps a positive size and the direction goes into the flags. With u 0.75 at the
    // left and 0.25 at the right, the source starts at 0.25, is 0.5 wide and is flipped in x.
    ScreenQuad quad;
    quad.destination = {minX, minY, maxX - minX, maxY - minY};
    quad.flipX = uvBottomRight.x < uvTopLeft.x;
    quad.flipY = uvBottomRight.y < uvTopLeft.y;
    quad.source = {std::min(uvTopLeft.x, uvBottomRight.x), std::min(uvTopLeft.y, uvBottomRight.y),
                   std::abs(uvBottomRight.x - uvTopLeft.x), std::abs(uvBottomRight.y - uvTopLeft.y)};
    quad.color = corners[0]->color;
    return quad;
}

// SDL's software renderer truncates a rectangle's position and its size apart, so neighbours
// with fractional edges (the slices of a nine-sliced image) lost the pixel between them, and other
// renderers blend a half-covered pixel from both. Edges go to whole pixels of the target at the
// render scale, a shared edge to the same pixel; the sixty-fourth of a pixel keeps float rounding
// from truncating one away.
SDL_FRect SnapToPixels(const SDL_FRect& rect, float scaleX, float scaleY) {
    // The edges are rounded, not the size. At scale 0.5 a rectangle from 11 to 31 covers pixels 6
    // to 16, and a neighbour starting at 31 starts at pixel 16 too. The result is divided by the
    // scale again because SDL multiplies by it when drawing.
    constexpr float Margin = 1.0f / 64.0f;
    const float left = std::round(rect.x * scaleX);
    const float right = std::round((rect.x + rect.w) * scaleX);
    const float top = std::round(rect.y * scaleY);
    const float bottom = std::round((rect.y + rect.h) * scaleY);
    return {(left + Margin) / scaleX, (top + Margin) / scaleY, (right - left + Margin) / scaleX,
            (bottom - top + Margin) / scaleY};
}

// The texels of a part of the texture given in texture coordinates; neighbouring parts share
// their edge texel column or row.
SDL_Rect TexelsOf(const SDL_FRect& part, int width, int height) {
    // The size is the difference of two rounded edges, so that parts meet. In 100 texels a part
    // from 0.125 to 0.375 runs from 13 to 38, and the part after it starts at 38.
    const auto texel = [](float at, int size) { return static_cast<int>(std::lround(at * size)); };
    const int left = texel(part.x, width);
    const int top = texel(part.y, height);
    return {left, top, texel(part.x + part.w, width) - left, texel(part.y + part.h, height) - top};
}

// Turns y over and rounds outwards, so that partly covered pixels are inside. With y 100.5 and
// height 50 the top is 1769 (from 1769.5) and the bottom 1820 (from 1819.5).
SDL_Rect ToSdlRect(const Rect& rect) {
    const int left = static_cast<int>(std::floor(rect.x));
    const int top = static_cast<int>(std::floor(Screen::Height - rect.y - rect.height));
    const int right = static_cast<int>(std::ceil(rect.x + rect.width));
    const int bottom = static_cast<int>(std::ceil(Screen::Height - rect.y));
    return {left, top, right - left, bottom - top};
}

// SDL_image writes through an SDL_RWops; this one keeps the bytes in memory, so that nothing
// reaches the disk before the whole picture is encoded.
struct MemoryFile {
    std::vector<unsigned char> bytes;
    // Where the next write goes; after a seek it may lie past the end of `bytes`.
    std::size_t position = 0;
};

// Encode puts the pointer there before the stream is used.
MemoryFile& MemoryOf(SDL_RWops* stream) {
    return *static_cast<MemoryFile*>(stream->hidden.unknown.data1);
}

Sint64 MemorySize(SDL_RWops* stream) {
    return static_cast<Sint64>(MemoryOf(stream).bytes.size());
}

// Seeking past the end is allowed and changes no bytes; the next write grows the vector and the
// gap is filled with zeros.
Sint64 MemorySeek(SDL_RWops* stream, Sint64 offset, int whence) {
    MemoryFile& memory = MemoryOf(stream);
    const Sint64 origin = whence == RW_SEEK_SET   ? 0
                          : whence == RW_SEEK_CUR ? static_cast<Sint64>(memory.position)
                                                  : static_cast<Sint64>(memory.bytes.size());
    if (origin + offset < 0) {
        // SDL_SetError returns -1, which is also how a seek reports failure.
        return SDL_SetError("seek before the start of the picture");
    }
    memory.position = static_cast<std::size_t>(origin + offset);
    return origin + offset;
}

// The stream is only written to, so a read finds nothing.
size_t MemoryRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

// Writes over what is already there and grows the vector only past its end, so an encoder can seek
// back and fill in an earlier field. The result counts items, not bytes, as SDL expects.
size_t MemoryWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    MemoryFile& memory = MemoryOf(stream);
    const std::size_t length = size * count;
    if (memory.position + length > memory.bytes.size()) {
        memory.bytes.resize(memory.position + length);
    }
    std::memcpy(memory.bytes.data() + memory.position, data, length);
    memory.position += length;
    return count;
}

// Frees the stream alone: the bytes belong to Encode, which still needs them after the close.
int MemoryClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

// The encoded file's bytes, or nothing when the stream cannot be made or the encoder fails;
// SDL_GetError then has the reason for the caller.
std::optional<std::vector<unsigned char>> Encode(SDL_Surface& frame, bool jpeg) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return std::nullopt;
    }
    MemoryFile memory;
    stream->size = MemorySize;
    stream->seek = MemorySeek;
    stream->read = MemoryRead;
    stream->write = MemoryWrite;
    stream->close = MemoryClose;
    stream->type = SDL_RWOPS_UNKNOWN;
    // The stream only borrows `memory`, a local that outlives it, because the stream is closed
    // before this function returns.
    stream->hidden.unknown.data1 = &memory;
    // Both close the stream, whether they succeed or not.
    const int result = jpeg ? IMG_SaveJPG_RW(&frame, stream, 1, 90) : IMG_SavePNG_RW(&frame, stream, 1);
    if (result != 0) {
        return std::nullopt;
    }
    // A member of a local is not moved on return by itself; without the move the whole file would
    // be copied.
    return std::move(memory.bytes);
}

// Where a frame's drawing changed, it is drawn again a little wider than the change, so that
// rounding to pixels never leaves a changed pixel outside; at most this many areas a frame.
constexpr int RedrawMarginPixels = 2;
constexpr std::size_t MaxRedrawAreas = 6;
// Past this share of the screen, one area around everything is as cheap as several.
constexpr float WholeScreenShare = 0.6f;

const Rect WholeScreen{0.0f, 0.0f, static_cast<float>(Screen::Width), static_cast<float>(Screen::Height)};

// Shared edges count as inside, so a rectangle contains itself.
bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Rectangles that only touch do not overlap, so a command ending where an area begins is not
// replayed for it.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// SDL's y runs down from the top: y 1920 becomes 0 and y 0 becomes 1920. Texture coordinates pass
// through unchanged.
SDL_Vertex ToSdlVertex(const Vertex& v) {
    SDL_Vertex converted;
    converted.position = {v.position.x, static_cast<float>(Screen::Height) - v.position.y};
    converted.color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
    converted.tex_coord = {v.uv.x, v.uv.y};
    return converted;
}

// The texture coordinates around the pixels that show (alpha above 0), grown by a texel.
Rect ShownArea(const SDL_Surface& surface) {
    // The bounds start inside out, so the first visible pixel sets all four. If there is none,
    // left stays at or above right and the result is empty, against which QuadTrim reports a quad
    // as hidden.
    int left = surface.w;
    int right = 0;
    int top = surface.h;
    int bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        // Rows are stepped by the pitch, which may be more than four bytes times the width.
        const auto* row =
            static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            // RGBA32 keeps alpha in the fourth byte of each pixel.
            if (row[x * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    if (left >= right) {
        return {};
    }
    // Linear filtering mixes in the neighbouring texel, so an edge fades out over one more. In a
    // picture 100 wide that shows columns 10 to 19, the range 10..20 grows to 9..21, giving x 0.09
    // and width 0.12.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, surface.w);
    bottom = std::min(bottom + 1, surface.h);
    const float w = static_cast<float>(surface.w);
    const float h = static_cast<float>(surface.h);
    return {left / w, top / h, (right - left) / w, (bottom - top) / h};
}

// The picture at half its width and height, each pixel the average of the four it stands for.
SDL_Surface* HalfSize(SDL_Surface& pixels) {
    // The caller owns the result. Sizes round down but never below 1, so 101 becomes 50 and 1
    // stays 1. Null on failure, and TextureFor then uploads the full picture.
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, std::max(pixels.w / 2, 1),
                                                       std::max(pixels.h / 2, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (half != nullptr && SDL_SoftStretchLinear(&pixels, nullptr, half, nullptr) != 0) {
        SDL_FreeSurface(half);
        return nullptr;
    }
    return half;
}

// The most canvas pixels one texel of the picture spans in any direction over the triangles: the
// larger singular value of each triangle's mapping from texels to pixels.
float MostPixelsPerTexel(std::span<const Vertex> vertices, std::span<const int> indices, glm::vec2 texels,
                         glm::vec2 pixelsPerUnit) {
    // Stays 0 when no triangle shows a texel.
    float most = 0.0f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& a = vertices[static_cast<std::size_t>(indices[i])];
        const Vertex& b = vertices[static_cast<std::size_t>(indices[i + 1])];
        const Vertex& c = vertices[static_cast<std::size_t>(indices[i + 2])];
        // The columns are the triangle's two edges from `a`, in texels here and in canvas pixels
        // below. The inverse of the one times the other takes a step in texels to a step in
        // pixels.
        const glm::mat2 inTexels((b.uv - a.uv) * texels, (c.uv - a.uv) * texels);
        const float area = glm::determinant(inTexels);
        if (std::abs(area) < 1e-6f) {
            continue; // shows no texel
        }
        const glm::mat2 inPixels((b.position - a.position) * pixelsPerUnit,
                                 (c.position - a.position) * pixelsPerUnit);
        const glm::mat2 mapping = inPixels * glm::inverse(inTexels);
        // For a 2x2 matrix the larger singular value follows from the sum of its squares and its
        // determinant. A picture shrunk to 0.5 across and 0.25 down has squares 0.3125 and
        // determinant 0.125, so root is 0.1875 and the result sqrt(0.25) = 0.5.
        const float squares = glm::dot(mapping[0], mapping[0]) + glm::dot(mapping[1], mapping[1]);
        const float determinant = glm::determinant(mapping);
        // With equal scaling both ways the difference is zero, and rounding could take it below;
        // the max keeps the square root defined.
        const float root = std::sqrt(std::max(0.0f, squares * squares - 4.0f * determinant * determinant));
        most = std::max(most, std::sqrt((squares + root) * 0.5f));
    }
    return most;
}

bool WantsJpeg(const std::filesystem::path& file) {
    // Lower-cased so that .JPG counts as well. The lambda takes unsigned char because std::tolower
    // is undefined for negative values.
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".jpg" || extension == ".jpeg";
}

} // namespace

// A null `target` means a window, and the other methods tell the two cases apart by that. With a
// target, the object takes over the surface and frees it at the end.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, bool ownsRenderer, Redraw redraw,
                         Halving halving)
    : _renderer(renderer)
    , _target(target)
    , _ownsRenderer(ownsRenderer)
    , _halving(halving) {
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // A software window scales clipped pictures a little differently from whole ones, so it keeps
    // drawing whole frames (and its scaled copies).
    _retained = redraw == Redraw::Changes && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0 &&
                (_target != nullptr || !_software);
    // From here on SDL scales and letterboxes the 1080x1920 units to the output. PrepareCanvas and
    // DrawAsQuads read back the scale that results.
    SDL_RenderSetLogicalSize(_renderer, Screen::Width, Screen::Height);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// The SDL renderer is borrowed and must outlive this object, whose destructor still destroys
// textures that belong to it.
std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Renderer* renderer) {
    return std::unique_ptr<SdlRenderer>(
        new SdlRenderer(renderer, nullptr, false, Redraw::Changes, Halving::AtMostHalf));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(std::string& error, Redraw redraw, Halving halving) {
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, Screen::Width, Screen::Height, 32, SDL_PIXELFORMAT_RGBA32);
    if (target == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    // The software renderer draws straight into the surface's pixels, so the surface has to live
    // as long as the renderer does.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (renderer == nullptr) {
        error = SDL_GetError();
        SDL_FreeSurface(target);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, target, true, redraw, halving));
}

// Textures go before the renderer they belong to, and the renderer before the surface it draws
// into.
SdlRenderer::~SdlRenderer() {
    for (auto& [id, cached] : _textures) {
        SDL_DestroyTexture(cached.texture);
    }
    for (auto& [key, cached] : _scaled) {
        SDL_DestroyTexture(cached.texture);
    }
    if (_canvas != nullptr) {
        SDL_DestroyTexture(_canvas);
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
    if (_retained && PrepareCanvas()) {
        // Only the list is emptied; the canvas keeps the last frame's pixels, on which End redraws
        // what changed.
        _drawn.Clear();
        return;
    }
    // Without a canvas frames are drawn whole, from this one on.
    _retained = false;
    ClearNow();
}

void SdlRenderer::ClearNow() {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
}

void SdlRenderer::FillRect(const Rect& rect, const Color& color) {
    if (_retained) {
        _drawn.AddFill(rect, color);
        return;
    }
    FillRectNow(rect, color);
}

void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
    if (_retained) {
        _drawn.SetClip(clip);
        return;
    }
    SetClipNow(clip);
}

void SdlRenderer::DrawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
    if (_retained) {
        // Once uploaded, a picture's quad is drawn only over the part of it that shows.
        const CachedTexture* cached = KeepTextureOf(picture);
        // A picture without a current texture has no known visible part yet, so its quad is
        // recorded as given until a redraw has uploaded it.
        const QuadTrim trim = cached != nullptr ? QuadTrim::Of(vertices, indices, cached->shown) : QuadTrim{};
        if (trim.result == QuadTrim::Result::Hidden) {
            // Nothing is recorded, but KeepTextureOf has already renewed the texture's age, so a
            // hidden picture is not evicted while it is still being drawn.
            return;
        }
        const std::span<const Vertex> drawn =
            trim.result == QuadTrim::Result::Trimmed ? std::span<const Vertex>(trim.vertices) : vertices;
        // Noted while recording, before End uploads anything, so that TextureFor already knows how
        // large the picture is drawn.
        if (picture != nullptr) {
            NoteHowDrawn(*picture, drawn, indices);
        }
        _drawn.AddTriangles(picture, drawn, indices);
        return;
    }
    DrawTrianglesNow(picture, vertices, indices);
}

// Pictures still listed stay uploaded, though only the areas that changed draw them.
std::pair<int, int> SdlRenderer::GetTextureSize(const Picture& picture) const {
    // Both stay 0 for a picture with no texture, and a halved texture reports its halved size.
    int width = 0;
    int height = 0;
    const auto found = _textures.find(picture.Id());
    if (found != _textures.end() && found->second.texture != nullptr) {
        SDL_QueryTexture(found->second.texture, nullptr, nullptr, &width, &height);
    }
    return {width, height};
}

void SdlRenderer::NoteHowDrawn(const Picture& picture, std::span<const Vertex> vertices,
                               std::span<const int> indices) {
    // Makes the entry if there is none, so it can exist before its texture does. The two `only`
    // flags can be cleared here but not set again: one larger drawing counts for as long as the
    // entry lives.
    CachedTexture& cached = _textures[picture.Id()];
    cached.lastUsedFrame = _frame;
    cached.drawn = true;
    if (_halving == Halving::AtMostHalf && cached.onlyAtMostHalf) {
        // Up to half a canvas pixel wider than half the picture, as for a whole picture at half size.
        const glm::vec2 texels(static_cast<float>(picture.Width()), static_cast<float>(picture.Height()));
        // For a picture of 200x100 the limit is 0.5 + 0.5 / 200 = 0.5025, which lets its 200
        // texels span 100.5 canvas pixels.
        const float mostAtHalf = 0.5f + 0.5f / std::max(texels.x, texels.y);
        cached.onlyAtMostHalf =
            MostPixelsPerTexel(vertices, indices, texels, {CanvasScaleX(), CanvasScaleY()}) <= mostAtHalf;
    }
    // Cutting to the full texture serves as a test: Trimmed means one upright quad in one colour.
    // A mesh or a nine-sliced image is not that, so it clears the flag.
    if (QuadTrim::Of(vertices, indices, {0.0f, 0.0f, 1.0f, 1.0f}).result != QuadTrim::Result::Trimmed) {
        cached.onlyWholeAtHalf = false;
        return;
    }
    glm::vec2 low = vertices.front().position;
    glm::vec2 high = low;
    glm::vec2 uvLow = vertices.front().uv;
    glm::vec2 uvHigh = uvLow;
    for (const Vertex& v : vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
        uvLow = glm::min(uvLow, v.uv);
        uvHigh = glm::max(uvHigh, v.uv);
    }
    constexpr float Tolerance = 1e-5f;
    const bool whole = uvLow.x <= Tolerance && uvLow.y <= Tolerance && uvHigh.x >= 1.0f - Tolerance &&
                       uvHigh.y >= 1.0f - Tolerance;
    // Within half a canvas pixel of half the picture's size, each way.
    const float width = static_cast<float>(picture.Width());
    const float height = static_cast<float>(picture.Height());
    // A picture 201 wide has half a width of 100.5, so drawing it 100 to 101 canvas pixels wide
    // still counts as half size.
    const bool atHalf = std::abs((high.x - low.x) * CanvasScaleX() - width * 0.5f) <= 0.5f &&
                        std::abs((high.y - low.y) * CanvasScaleY() - height * 0.5f) <= 0.5f;
    cached.onlyWholeAtHalf = cached.onlyWholeAtHalf && whole && atHalf;
}

const SdlRenderer::CachedTexture* SdlRenderer::KeepTextureOf(const Picture* picture) {
    if (picture == nullptr) {
        return nullptr;
    }
    const auto found = _textures.find(picture->Id());
    // A texture of an older version is not returned: its visible part belongs to the old pixels
    // and would cut the new picture wrongly.
    if (found == _textures.end() || found->second.texture == nullptr ||
        found->second.version != picture->Version()) {
        return nullptr;
    }
    found->second.lastUsedFrame = _frame;
    return &found->second;
}

void SdlRenderer::FillRectNow(const Rect& rect, const Color& color) {
    const SDL_Rect area = ToSdlRect(rect);
    const Uint8 alpha = ToByte(color.a);
    // An opaque fill replaces what is there; blending it would only cost time.
    SDL_SetRenderDrawBlendMode(_renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), alpha);
    SDL_RenderFillRect(_renderer, &area);
}

void SdlRenderer::SetClipNow(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const SDL_Rect area = ToSdlRect(*clip);
    SDL_RenderSetClipRect(_renderer, &area);
}

// Halving needs a recorded drawing to judge by, and the sizes noted are in canvas pixels, so it
// applies only while frames are retained.
bool SdlRenderer::UploadsHalved(const CachedTexture& cached) const {
    if (!_retained || !cached.drawn) {
        return false;
    }
    return cached.onlyWholeAtHalf || (_halving == Halving::AtMostHalf && cached.onlyAtMostHalf);
}

SDL_Texture* SdlRenderer::TextureFor(const Picture& picture) {
    CachedTexture& cached = _textures[picture.Id()];
    const bool halve = UploadsHalved(cached);
    // A texture is made anew when the picture changed or when a halved one is now needed in full.
    // One uploaded in full stays, even if half would now do.
    if (cached.texture != nullptr && (cached.version != picture.Version() || (cached.halved && !halve))) {
        SDL_DestroyTexture(cached.texture);
        cached.texture = nullptr;
    }
    if (cached.texture == nullptr) {
        SDL_Surface* pixels = picture.Surface();
        SDL_Surface* halved = halve && pixels != nullptr ? HalfSize(*pixels) : nullptr;
        cached.texture = SDL_CreateTextureFromSurface(_renderer, halved != nullptr ? halved : pixels);
        // If HalfSize failed, the full picture was uploaded and the entry says so.
        cached.halved = halved != nullptr;
        SDL_FreeSurface(halved);
        cached.version = picture.Version();
        if (cached.texture != nullptr) {
            cached.opaque = picture.IsOpaque();
            // Measured on the full picture but valid for a halved texture too, since it is in
            // texture coordinates.
            cached.shown = cached.opaque ? Rect{0.0f, 0.0f, 1.0f, 1.0f} : ShownArea(*picture.Surface());
            SDL_SetTextureBlendMode(cached.texture, cached.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
        }
    }
    cached.lastUsedFrame = _frame;
    // A window's renderer holds the pixels in the texture; the software one still scales from them.
    if (cached.texture != nullptr && _target == nullptr && !_software) {
        picture.ReleasePixels();
    }
    return cached.texture;
}

void SdlRenderer::DrawTrianglesNow(const Picture* picture, std::span<const Vertex> vertices,
                                   std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    SDL_Texture* texture = picture != nullptr ? TextureFor(*picture) : nullptr;
    // A picture that cannot be uploaded draws nothing; going on with a null texture would fill its
    // triangles with flat colour.
    if (picture != nullptr && texture == nullptr) {
        return;
    }
    // `_scratch` must be filled before DrawAsQuads is called, which reads its corners from there.
    _scratch.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        _scratch[i] = ToSdlVertex(vertices[i]);
    }
    const bool opaque = picture != nullptr && _textures[picture->Id()].opaque;
    if (texture != nullptr && DrawAsQuads(*picture, texture, opaque, indices)) {
        return;
    }
    // Blending can be left out only if every vertex is opaque and, with a texture, the picture is
    // too.
    const bool opaqueColours =
        std::all_of(_scratch.begin(), _scratch.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, opaque && opaqueColours ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    } else {
        // Untextured triangles take the draw blend mode, which an opaque fill may have switched off.
        SDL_SetRenderDrawBlendMode(_renderer, opaqueColours ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    // Only textured triangles in software need splitting; everything else goes to SDL in one call
    // with the caller's indices.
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
    // Without indices SDL takes the vertices three at a time, which is how Subdivide wrote them.
    SDL_RenderGeometry(_renderer, texture, _subdivided.data(), static_cast<int>(_subdivided.size()), nullptr,
                       0);
}

bool SdlRenderer::DrawAsQuads(const Picture& picture, SDL_Texture* texture, bool opaque,
                              std::span<const int> indices) {
    // Two triangles make a quad, so the indices must come in sixes, up to 54 for nine quads. False
    // means that nothing has been drawn and the caller has to fill triangles.
    if (indices.size() % 6 != 0 || indices.size() > 6 * MaxQuadsPerDraw) {
        return false;
    }
    std::array<ScreenQuad, MaxQuadsPerDraw> quads;
    std::size_t count = 0;
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        const SDL_Vertex* corners[6];
        for (std::size_t k = 0; k < 6; ++k) {
            corners[k] = &_scratch[static_cast<std::size_t>(indices[i + k])];
        }
        // Every quad is checked before the first is drawn. Failing halfway through drawing would
        // leave some quads to be drawn again as triangles, and translucent ones would show twice.
        const std::optional<ScreenQuad> quad = AsScreenQuad(corners);
        if (!quad) {
            return false;
        }
        quads[count++] = *quad;
    }
    int width = 0;
    int height = 0;
    // The texture's own size is asked for, as it may be half the picture's.
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    for (const ScreenQuad& quad : std::span(quads.data(), count)) {
        const SDL_Rect source = TexelsOf(quad.source, width, height);
        const SDL_FRect destination = SnapToPixels(quad.destination, scaleX, scaleY);
        // At scale 1 the margin from SnapToPixels protects this cast: a width of 50 arrives as
        // 50.0156 and is cut to 50, not 49.
        const int drawnWidth = static_cast<int>(destination.w);
        const int drawnHeight = static_cast<int>(destination.h);
        // A part thinner than half a pixel covers none.
        if (source.w <= 0 || source.h <= 0 || destination.w * scaleX < 1.0f ||
            destination.h * scaleY < 1.0f) {
            continue;
        }
        SDL_SetTextureColorMod(texture, quad.color.r, quad.color.g, quad.color.b);
        SDL_SetTextureAlphaMod(texture, quad.color.a);
        SDL_SetTextureBlendMode(texture,
                                opaque && quad.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
        const bool scaled = drawnWidth != source.w || drawnHeight != source.h;
        if (_software && !_retained && flip == 0 && scaled &&
            drawnWidth * drawnHeight <= MaxScaledCopyPixels) {
            // The key holds the version, the part and the drawn size, so a change in any of them
            // finds another entry and the old copy is left to age out.
            const ScaledKey key{picture.Id(), picture.Version(), source.x,   source.y,
                                source.w,     source.h,          drawnWidth, drawnHeight};
            // Null until the same drawing has proved steady, or when the copy cannot be made; the
            // quad is then scaled directly below.
            if (SDL_Texture* copy = ScaledCopy(picture, key, opaque)) {
                SDL_SetTextureColorMod(copy, quad.color.r, quad.color.g, quad.color.b);
                SDL_SetTextureAlphaMod(copy, quad.color.a);
                SDL_SetTextureBlendMode(copy, opaque && quad.color.a == 255 ? SDL_BLENDMODE_NONE
                                                                            : SDL_BLENDMODE_BLEND);
                SDL_RenderCopyF(_renderer, copy, nullptr, &destination);
                continue;
            }
        }
        if (flip == 0) {
            SDL_RenderCopyF(_renderer, texture, &source, &destination);
        } else {
            SDL_RenderCopyExF(_renderer, texture, &source, &destination, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
    }
    // Colour, alpha and blend mode are kept on the texture between draws, so they are set back to
    // neutral for its next use.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return true;
}

SDL_Texture* SdlRenderer::ScaledCopy(const Picture& picture, const ScaledKey& key, bool opaque) {
    // A new key starts at 0, meaning not drawn yet. First drawn in frame 10, it is not steady and
    // gets no copy; in frame 11, 10 + 1 >= 11 holds and the copy is made. A picture whose size
    // changes every frame therefore never fills the cache.
    std::uint64_t& drawnAt = _drawnAt[key];
    const bool steady = drawnAt + 1 >= _frame && drawnAt != 0;
    drawnAt = _frame;
    // A copy that already exists is used even after a pause in drawing.
    if (!steady && !_scaled.contains(key)) {
        return nullptr;
    }
    // If making the copy fails, the entry stays without a texture and a later draw tries again.
    CachedTexture& cached = _scaled[key];
    cached.lastUsedFrame = _frame;
    if (cached.texture != nullptr) {
        return cached.texture;
    }
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (scaled == nullptr) {
        return nullptr;
    }
    SDL_Surface* source = picture.Surface();
    const SDL_Rect part{key.x, key.y, key.w, key.h};
    if (SDL_SoftStretchLinear(source, &part, scaled, nullptr) == 0) {
        cached.texture = SDL_CreateTextureFromSurface(_renderer, scaled);
        cached.opaque = opaque;
    }
    SDL_FreeSurface(scaled);
    return cached.texture;
}

void SdlRenderer::End() {
    if (_retained) {
        ShowChanges();
    } else {
        PresentNow();
    }
    // Swept after the frame's drawing, when the textures it used carry the current frame number.
    // As sweeps come every 60 frames, an unused texture goes 601 to 660 frames after its last use.
    if (_frame % TextureSweepFrames == 0) {
        EvictUnusedTextures();
    }
}

void SdlRenderer::ShowChanges() {
    const std::vector<SDL_Rect> areas = AreasToRedraw();
    float redrawn = 0.0f;
    // If nothing changed, nothing is drawn or presented and the output keeps the last frame.
    if (!areas.empty()) {
        SDL_SetRenderTarget(_renderer, _canvas);
        // SDL gives a texture target a scale of its own, so it is set here for the commands to
        // stay in logical units. Going back to the null target restores the output's scaling.
        SDL_RenderSetScale(_renderer, CanvasScaleX(), CanvasScaleY());
        for (const SDL_Rect& area : areas) {
            RedrawArea(area);
            redrawn += static_cast<float>(area.w) * static_cast<float>(area.h);
        }
        SDL_SetRenderTarget(_renderer, nullptr);
        ShowCanvas();
    }
    // Areas are counted one by one, so where two overlap the shared pixels count twice.
    _lastRedrawnShare = redrawn / (static_cast<float>(_canvasWidth) * static_cast<float>(_canvasHeight));
    _canvasStale = false;
    // This frame's list becomes the one the next is compared with, and Begin clears the older one.
    std::swap(_drawn, _shown);
}

// The canvas has the pixels of the logical screen in the window (or off screen) at its scale.
bool SdlRenderer::PrepareCanvas() {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    // At scale 0.5 the canvas is 540x960. It never goes below one pixel, however small the window.
    const int width = std::max(1, static_cast<int>(std::lround(Screen::Width * scaleX)));
    const int height = std::max(1, static_cast<int>(std::lround(Screen::Height * scaleY)));
    if (_canvas != nullptr && width == _canvasWidth && height == _canvasHeight) {
        return true;
    }
    if (_canvas != nullptr) {
        SDL_DestroyTexture(_canvas);
    }
    // Off screen the canvas has the target's own layout, so that blending rounds as it would there.
    const Uint32 format = _target != nullptr ? _target->format->format : SDL_PIXELFORMAT_ARGB8888;
    _canvas = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (_canvas == nullptr) {
        return false;
    }
    SDL_SetTextureBlendMode(_canvas, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_canvas, SDL_ScaleModeLinear);
    _canvasWidth = width;
    _canvasHeight = height;
    // A new canvas holds no frame yet, so the next redraw must cover the whole screen whatever the
    // command lists say.
    _canvasStale = true;
    return true;
}

float SdlRenderer::CanvasScaleX() const {
    // Taken from the canvas's rounded size, not from the renderer's scale, so the logical screen
    // fills the canvas exactly.
    return static_cast<float>(_canvasWidth) / Screen::Width;
}

float SdlRenderer::CanvasScaleY() const {
    return static_cast<float>(_canvasHeight) / Screen::Height;
}

std::vector<SDL_Rect> SdlRenderer::AreasToRedraw() const {
    std::vector<Rect> changed =
        _canvasStale ? std::vector<Rect>{WholeScreen} : _drawn.ChangedAreas(_shown, MaxRedrawAreas);
    float share = 0.0f;
    for (const Rect& area : changed) {
        share += area.width * area.height / (WholeScreen.width * WholeScreen.height);
    }
    // Three areas of a quarter of the screen each add up to 0.75, more than 0.6, so one whole
    // redraw replaces them.
    if (share > WholeScreenShare) {
        changed = {WholeScreen};
    }
    std::vector<SDL_Rect> pixels;
    for (const Rect& area : changed) {
        // Rounded outwards, widened by the margin and kept on the canvas. At scale 0.5 an area
        // from x 11 to 31 is 5.5 to 15.5, rounds to 5 and 16, and becomes 3 to 18.
        const int left =
            std::max(0, static_cast<int>(std::floor(area.x * CanvasScaleX())) - RedrawMarginPixels);
        const int right =
            std::min(_canvasWidth, static_cast<int>(std::ceil((area.x + area.width) * CanvasScaleX())) +
                                       RedrawMarginPixels);
        const int top = std::max(
            0, static_cast<int>(std::floor((Screen::Height - area.y - area.height) * CanvasScaleY())) -
                   RedrawMarginPixels);
        const int bottom =
            std::min(_canvasHeight, static_cast<int>(std::ceil((Screen::Height - area.y) * CanvasScaleY())) +
                                        RedrawMarginPixels);
        // An area that lies off the canvas comes out empty and is dropped.
        if (right > left && bottom > top) {
            pixels.push_back({left, top, right - left, bottom - top});
        }
    }
    return pixels;
}

// From the last opaque cover of the area on, or on black when nothing covers it.
void SdlRenderer::RedrawArea(const SDL_Rect& pixels) {
    // Back to logical units from the widened pixels, so that the cover must span the margin as
    // well.
    const Rect area{static_cast<float>(pixels.x) / CanvasScaleX(),
                    Screen::Height - static_cast<float>(pixels.y + pixels.h) / CanvasScaleY(),
                    static_cast<float>(pixels.w) / CanvasScaleX(),
                    static_cast<float>(pixels.h) / CanvasScaleY()};
    const std::vector<DrawList::Command>& commands = _drawn.GetCommands();
    // Walks back from the end and stops just after the last cover. Of 10 commands with a cover at
    // index 6, the loop ends at 7, the decrement below gives 6, and commands 6 to 9 are replayed.
    // What lies under the cover would not be seen.
    std::size_t first = commands.size();
    while (first > 0 && !CoversOpaquely(commands[first - 1], area)) {
        --first;
    }
    // The canvas still has the old pixels here, and with no cover they would show through, so the
    // area starts from black.
    if (first == 0) {
        SetClipNow(area);
        FillRectNow(area, Color::Black());
    } else {
        --first;
    }
    Replay(area, first);
}

void SdlRenderer::Replay(const Rect& area, std::size_t first) {
    const std::vector<DrawList::Command>& commands = _drawn.GetCommands();
    for (std::size_t i = first; i < commands.size(); ++i) {
        const DrawList::Command& command = commands[i];
        if (!command.bounds || !Overlap(*command.bounds, area)) {
            continue;
        }
        // The clip is narrowed to the area because the pixels outside it are already finished; a
        // translucent command drawn there again would blend twice.
        SetClipNow(command.clip ? command.clip->Intersect(area) : area);
        if (command.kind == DrawList::Kind::Fill) {
            FillRectNow(command.area, command.color);
        } else {
            DrawTrianglesNow(command.picture, _drawn.VerticesOf(command), _drawn.IndicesOf(command));
        }
    }
}

// An opaque fill, or an opaque picture drawn whole as an upright rectangle, over all the area.
bool SdlRenderer::CoversOpaquely(const DrawList::Command& command, const Rect& area) const {
    if (!command.bounds || !Contains(*command.bounds, area)) {
        return false;
    }
    if (command.kind == DrawList::Kind::Fill) {
        // Judged by the byte that is drawn: an alpha of 0.999 rounds to 255, and FillRectNow fills
        // without blending for it too.
        return ToByte(command.color.a) == 255;
    }
    const auto texture = command.picture != nullptr ? _textures.find(command.pictureId) : _textures.end();
    // A picture not uploaded in this version is not counted as a cover, since its opacity is only
    // known from the entry. That costs extra drawing but leaves the picture right.
    if (texture == _textures.end() || !texture->second.opaque ||
        texture->second.version != command.pictureVersion || command.indexCount != 6) {
        return false;
    }
    const std::span<const Vertex> vertices = _drawn.VerticesOf(command);
    const std::span<const int> indices = _drawn.IndicesOf(command);
    SDL_Vertex corners[6];
    const SDL_Vertex* pointers[6];
    for (std::size_t k = 0; k < 6; ++k) {
        const auto index = static_cast<std::size_t>(indices[k]);
        // An index outside the vertices is refused before it is used; a negative one turns into a
        // huge value in the cast and fails as well.
        if (index >= vertices.size()) {
            return false;
        }
        corners[k] = ToSdlVertex(vertices[index]);
        pointers[k] = &corners[k];
    }
    // One corner's alpha is enough, because AsScreenQuad accepts only six corners of the same
    // colour.
    return corners[0].color.a == 255 && AsScreenQuad(pointers).has_value();
}

void SdlRenderer::ShowCanvas() {
    // The last replayed command left its clip behind, and it would cut the copy of the canvas.
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (_target == nullptr) {
        // The bars around a letterboxed screen.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    // Without rectangles the whole canvas fills the logical screen. Off screen that is the entire
    // target, so no clearing is needed there.
    SDL_RenderCopy(_renderer, _canvas, nullptr, nullptr);
    PresentNow();
}

void SdlRenderer::PresentNow() {
    if (_target == nullptr) {
        SDL_RenderPresent(_renderer);
    } else {
        // SDL queues drawing; the flush carries it out, so that SaveFrame finds the frame in the
        // surface's pixels.
        SDL_RenderFlush(_renderer);
    }
}

void SdlRenderer::EvictUnusedTextures() {
    // A template, because the two maps have different key types but the same kind of entry.
    const auto evict = [this](auto& textures) {
        for (auto it = textures.begin(); it != textures.end();) {
            if (_frame - it->second.lastUsedFrame > TextureLifetimeFrames) {
                SDL_DestroyTexture(it->second.texture);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    };
    evict(_textures);
    evict(_scaled);
    // A key last drawn before the previous frame can no longer count as steady, so forgetting it
    // changes nothing.
    std::erase_if(_drawnAt, [this](const auto& entry) { return _frame - entry.second > 1; });
}

bool SdlRenderer::SaveFrame(const std::filesystem::path& file, std::string& error) {
    // Off screen the target already holds the frame; only a window has to be read back.
    SDL_Surface* frame = _target;
    SDL_Surface* readBack = nullptr;
    if (frame == nullptr) {
        // A window's last frame is in its canvas when it keeps one.
        const bool fromCanvas = _canvas != nullptr && _retained;
        int width = _canvasWidth;
        int height = _canvasHeight;
        if (fromCanvas) {
            // Read from the canvas because a window's back buffer need not keep its contents after
            // presenting. The picture then has the canvas's size, without the letterbox bars.
            SDL_SetRenderTarget(_renderer, _canvas);
        } else {
            SDL_GetRendererOutputSize(_renderer, &width, &height);
        }
        readBack = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        const bool read =
            readBack != nullptr && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                                        readBack->pixels, readBack->pitch) == 0;
        if (fromCanvas) {
            // The target is put back before the result is looked at, so a failed read does not
            // leave later drawing aimed at the canvas.
            SDL_SetRenderTarget(_renderer, nullptr);
        }
        if (!read) {
            SDL_FreeSurface(readBack);
            error = std::string("cannot read the frame back: ") + SDL_GetError();
            return false;
        }
        frame = readBack;
    }
    const std::optional<std::vector<unsigned char>> encoded = Encode(*frame, WantsJpeg(file));
    // Off screen this is null and nothing is freed: `frame` is then the target, which stays in
    // use.
    SDL_FreeSurface(readBack);
    if (!encoded) {
        error = std::string("cannot encode the frame: ") + SDL_GetError();
        return false;
    }
    return WholeFile::Write(file, *encoded, error);
}

} // namespace engine
