#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Vertex.h"

namespace engine {

class Picture;

// One frame's drawing kept as a list, so that the next frame can tell where on the screen it
// draws anything differently and only those areas need drawing again. Rectangles are in the
// logical screen's units (y up), as the renderer is given them.
class DrawList {
public:
    enum class Kind { Fill, Triangles };
    struct Command {
        Kind kind;
        std::optional<Rect> clip;
        Color color;             // of a fill
        Rect area;               // of a fill
        const Picture* picture;  // only valid in the frame it was drawn
        std::uint64_t pictureId; // 0 without a picture
        std::uint64_t pictureVersion;
        std::size_t firstVertex, vertexCount;
        std::size_t firstIndex, indexCount;
        std::optional<Rect> bounds; // what it may touch, cut to its clip; nothing when nothing
    };

    void Clear();
    void SetClip(const std::optional<Rect>& clip) { _clip = clip; }
    void AddFill(const Rect& area, const Color& color);
    void AddTriangles(const Picture* picture, std::span<const Vertex> vertices, std::span<const int> indices);

    const std::vector<Command>& GetCommands() const { return _commands; }
    std::span<const Vertex> VerticesOf(const Command& command) const;
    std::span<const int> IndicesOf(const Command& command) const;

    // The areas that this list draws differently from `before`: those of the commands that
    // changed, appeared or went (their old and new places), overlapping ones merged and at most
    // `maxAreas` of them.
    std::vector<Rect> ChangedAreas(const DrawList& before, std::size_t maxAreas) const;

private:
    bool SameAs(const Command& mine, const DrawList& other, const Command& theirs) const;
    std::optional<Rect> Bounds(std::span<const Vertex> vertices) const;

    std::vector<Command> _commands;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::optional<Rect> _clip;
};

} // namespace engine
