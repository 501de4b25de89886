#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Vertex.h"

namespace engine {

class Picture;

// Where a frame is drawn: a window or an off-screen picture. Everything is given in the logical
// screen's units (1080x1920, y up); the backend scales and letterboxes.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame on a black target.
    virtual void Begin() = 0;
    virtual void FillRect(const Rect& rect, const Color& color) = 0;
    // Later drawing is cut to the rectangle; nothing for the whole screen.
    virtual void SetClip(const std::optional<Rect>& clip) = 0;
    // Triangles by index, textured by the picture (or flat coloured without one).
    virtual void DrawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    // Ends the frame (shows it in a window).
    virtual void End() = 0;
    // The last frame as a PNG, or a JPG when the file name ends in .jpg or .jpeg: the whole file
    // or none. False, with `error` saying why, when it cannot be written.
    virtual bool SaveFrame(const std::filesystem::path& file, std::string& error) = 0;
};

} // namespace engine
