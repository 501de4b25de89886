#pragma once

#include <glm/mat4x4.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/render/Vertex.h"

namespace engine {

class Picture;
class Renderer;

// Draws UI geometry given in an element's own space through its screen matrix.
class UiPainter {
public:
    void SetRenderer(Renderer& renderer) { _renderer = &renderer; }

    void SetClip(const std::optional<Rect>& clip);
    // `vertices` are in the element's space; they are moved to the screen here.
    void Draw(const Picture* picture, const glm::mat4& toScreen, std::span<const Vertex> vertices,
              std::span<const int> indices);

    // Reusable storage for the elements' geometry.
    std::vector<Vertex>& Vertices() { return _vertices; }
    std::vector<int>& Indices() { return _indices; }

private:
    Renderer* _renderer = nullptr;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Vertex> _screen;
};

} // namespace engine
