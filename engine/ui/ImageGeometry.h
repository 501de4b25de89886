#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Vertex.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// The triangles of an image in its own space: the whole picture, nine slices, or a part cut by
// a fill amount. Texture coordinates run over the whole picture.
struct ImageGeometry {
    // Horizontal origins: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial: 0 bottom, 1 right, 2 top, 3 left; the fill sweeps from there.
    struct Fill {
        FillMethod method = FillMethod::Horizontal;
        int origin = 0;
        float amount = 1.0f;
        bool clockwise = true;
    };

    static void Simple(const Rect& rect, const Color& color, std::vector<Vertex>& vertices,
                       std::vector<int>& indices);
    // `border` in pixels (left, bottom, right, top) of a picture `pictureSize` big; the corners
    // keep their size and shrink only when the rectangle is smaller than two borders.
    static void Sliced(const Rect& rect, glm::vec2 pictureSize, const glm::vec4& border, const Color& color,
                       std::vector<Vertex>& vertices, std::vector<int>& indices);
    static void Filled(const Rect& rect, const Fill& fill, const Color& color, std::vector<Vertex>& vertices,
                       std::vector<int>& indices);
};

} // namespace engine
