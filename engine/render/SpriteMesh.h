#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

struct Sprite;

// A sprite on a grid of vertices that components may move (a squashed body, a wobble). The grid
// lies in the object's x/y plane; vertex (column, row) starts at the matching point of the
// sprite's rectangle, row 0 at the bottom.
class SpriteMesh final : public WorldRenderer {
public:
    std::string sprite;
    Color color;

    // Rebuilds the grid at rest: `columns` x `rows` cells over a rectangle of `size` world units
    // around `pivot` (0..1 of the size).
    void SetGrid(int columns, int rows, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f});
    int GetColumns() const { return _columns; }
    int GetRows() const { return _rows; }
    // (columns + 1) x (rows + 1) points, row by row from the bottom.
    std::vector<glm::vec3>& GetVertices() { return _vertices; }
    const std::vector<glm::vec3>& GetRestVertices() const { return _rest; }
    glm::vec3& VertexAt(int column, int row) {
        return _vertices[static_cast<std::size_t>(row * (_columns + 1) + column)];
    }

    void Draw(const Camera& camera, Renderer& renderer, std::vector<Vertex>& scratch) const override;
    // Around the cells that show something of the picture.
    std::optional<Rect> GetScreenBounds(const Camera& camera) const override;

private:
    // The picture, or nothing when there is nothing to draw.
    const Sprite* Resolve() const;
    // The grid's vertices on the screen, into `screen`; false when one lies behind the camera.
    bool Project(const Camera& camera, std::vector<Vertex>& screen) const;
    // The grid's cells with something to show in the picture, as triangle indices.
    const std::vector<int>& VisibleIndices() const;
    // The grid on the screen is an upright rectangle with evenly spaced vertices: nothing bends it,
    // so it can be drawn as one picture.
    bool IsUprightRectangle(const std::vector<Vertex>& screen) const;

    int _columns = 0;
    int _rows = 0;
    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec3> _rest;
    std::vector<glm::vec2> _uvs;
    std::vector<int> _indices;
    mutable const Sprite* _resolved = nullptr;
    mutable std::string _resolvedName;
    struct VisibleCells {
        std::optional<std::uint64_t> version; // of the picture they were found in
        std::vector<int> indices;
    };
    // By sprite, so that switching among a few (a face's expressions) never reads pixels again,
    // which the window's renderer may have let go.
    mutable std::map<const Sprite*, VisibleCells> _visible;
};

} // namespace engine
