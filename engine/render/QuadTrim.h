#pragma once

#include <array>
#include <span>

#include "engine/render/Rect.h"
#include "engine/render/Vertex.h"

namespace engine {

// A picture's quad cut to the part of the picture that shows. Outside the picture's visible
// texels a quad draws only fully transparent ones, which change nothing on the screen, so
// drawing less of it looks the same and costs less.
struct QuadTrim {
    enum class Result {
        NotAQuad, // not one upright quad in one colour: drawn as it is
        Hidden,   // nothing of it shows
        Trimmed,  // `vertices` in the order given, the same indices
    };
    Result result = Result::NotAQuad;
    std::array<Vertex, 4> vertices;

    // `visible` is in texture coordinates (0..1, as the vertices' uv).
    static QuadTrim Of(std::span<const Vertex> vertices, std::span<const int> indices, const Rect& visible);
};

} // namespace engine
