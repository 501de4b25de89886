/*
 * Draws a sprite over a grid of vertices that other code may bend, and finds the screen rectangle
 * around its visible cells. SetGrid must run first: until then there are no vertices, so Resolve
 * returns null and nothing is drawn. Draw and GetScreenBounds both call Resolve, then Project, and
 * only then VisibleIndices, which dereferences the `_resolved` that Resolve left set. The cells
 * found for a sprite are kept until the grid is rebuilt or the picture's version changes; moving
 * vertices does not affect them.
 */
#include "engine/render/SpriteMesh.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

void SpriteMesh::SetGrid(int columns, int rows, glm::vec2 size, glm::vec2 pivot) {
    // At least one cell each way, so the divisions by `_columns` and `_rows` here and in the other
    // methods never divide by zero.
    _columns = std::max(columns, 1);
    _rows = std::max(rows, 1);
    _rest.clear();
    _uvs.clear();
    _indices.clear();
    for (int row = 0; row <= _rows; ++row) {
        for (int column = 0; column <= _columns; ++column) {
            const glm::vec2 at{static_cast<float>(column) / _columns, static_cast<float>(row) / _rows};
            _rest.emplace_back((at - pivot) * size, 0.0f);
            // Grid rows count from the bottom but texture v counts from the top, so row 0 gets v =
            // 1.
            _uvs.emplace_back(at.x, 1.0f - at.y);
        }
    }
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            const int corner = row * (_columns + 1) + column;
            const int above = corner + _columns + 1;
            // Two triangles per cell, sharing the diagonal from lower left to upper right. In a 2
            // x 2 grid the first cell has corner 0 and above 3, which gives 0, 1, 4 and 0, 4, 3.
            _indices.insert(_indices.end(), {corner, corner + 1, above + 1, corner, above + 1, above});
        }
    }
    _vertices = _rest;
    // The cached indices point into the old grid and would be wrong, or out of range, for the new
    // one.
    _visible.clear();
}

const std::vector<int>& SpriteMesh::VisibleIndices() const {
    const Picture& picture = *_resolved->picture;
    VisibleCells& cells = _visible[_resolved];
    // A new entry has no version, which equals no number, so the first call for a sprite goes on
    // to search the picture.
    if (cells.version == picture.Version()) {
        return cells.indices;
    }
    cells.version = picture.Version();
    cells.indices.clear();
    const int width = picture.Width();
    const int height = picture.Height();
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            // The cell's part of the picture (row 0 at the bottom, picture rows from the top).
            const int left = column * width / _columns;
            // Multiplying before dividing makes neighbouring cells share an edge, with no pixel
            // column lost or counted twice: width 10 in 3 columns gives 0-3, 3-6 and 6-10.
            const int right = (column + 1) * width / _columns;
            const int top = height - (row + 1) * height / _rows;
            const int bottom = height - row * height / _rows;
            if (!picture.HasVisiblePixels(left, top, right, bottom)) {
                continue;
            }
            // SetGrid wrote six indices per cell in this same row-by-row order, so the cell's
            // number times six finds its first index.
            const std::size_t first = static_cast<std::size_t>(row * _columns + column) * 6;
            cells.indices.insert(cells.indices.end(), _indices.begin() + static_cast<std::ptrdiff_t>(first),
                                 _indices.begin() + static_cast<std::ptrdiff_t>(first + 6));
        }
    }
    return cells.indices;
}

// Three corners set the expected rectangle, and each vertex must then lie within a quarter of a
// screen unit of its evenly spaced place in it. The first test turns away a rotated or sheared
// grid before the loop. `screen` must hold the whole grid as Project fills it.
bool SpriteMesh::IsUprightRectangle(const std::vector<Vertex>& screen) const {
    constexpr float Tolerance = 0.25f;
    const int stride = _columns + 1;
    const glm::vec2 origin = screen[0].position;
    const glm::vec2 across = screen[static_cast<std::size_t>(_columns)].position - origin;
    const glm::vec2 up = screen[static_cast<std::size_t>(_rows * stride)].position - origin;
    if (std::abs(across.y) > Tolerance || std::abs(up.x) > Tolerance) {
        return false;
    }
    for (int row = 0; row <= _rows; ++row) {
        for (int column = 0; column <= _columns; ++column) {
            const glm::vec2 expected = origin + across * (static_cast<float>(column) / _columns) +
                                       up * (static_cast<float>(row) / _rows);
            const glm::vec2 actual = screen[static_cast<std::size_t>(row * stride + column)].position;
            if (std::abs(expected.x - actual.x) > Tolerance || std::abs(expected.y - actual.y) > Tolerance) {
                return false;
            }
        }
    }
    return true;
}

const Sprite* SpriteMesh::Resolve() const {
    if (_resolvedName != sprite) {
        // The library is asked again only when the name changes. A missing sprite is remembered as
        // null, so it costs no further lookups either.
        _resolvedName = sprite;
        _resolved = SpriteLibrary::Shared().Find(sprite);
    }
    return _resolved == nullptr || _vertices.empty() || color.a <= 0.0f ? nullptr : _resolved;
}

bool SpriteMesh::Project(const Camera& camera, std::vector<Vertex>& screen) const {
    const glm::mat4 toCamera = camera.GetWorldToCameraMatrix() * GetTransform().GetLocalToWorldMatrix();
    const Rect pixels = camera.GetPixelRect();
    screen.clear();
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        const glm::vec3 cameraPoint = glm::vec3(toCamera * glm::vec4(_vertices[i], 1.0f));
        // One vertex nearer than the near plane drops the whole mesh, since the perspective
        // projection of such a point cannot be used and triangles are not clipped here. `screen`
        // is then left partly filled.
        if (!camera.orthographic && cameraPoint.z < camera.nearClipPlane) {
            return false;
        }
        const glm::vec3 v = camera.CameraToViewport(cameraPoint);
        screen.push_back({{pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height}, color, _uvs[i]});
    }
    return true;
}

void SpriteMesh::Draw(const Camera& camera, Renderer& renderer, std::vector<Vertex>& scratch) const {
    if (Resolve() == nullptr || !Project(camera, scratch)) {
        return;
    }
    // An unbent grid needs only its four outer corners. This path also skips the search for
    // visible cells, so it reads no pixels.
    if (IsUprightRectangle(scratch)) {
        const glm::vec2 low = scratch.front().position;
        const glm::vec2 high = scratch.back().position;
        const glm::vec2 uvLow = scratch.front().uv;
        const glm::vec2 uvHigh = scratch.back().uv;
        const Vertex corners[4] = {{low, color, uvLow},
                                   {{high.x, low.y}, color, {uvHigh.x, uvLow.y}},
                                   {{low.x, high.y}, color, {uvLow.x, uvHigh.y}},
                                   {high, color, uvHigh}};
        // The corners are stored lower left, lower right, upper left, upper right, hence 0, 1, 3
        // and 0, 3, 2.
        static constexpr int QuadIndices[6] = {0, 1, 3, 0, 3, 2};
        renderer.DrawTriangles(_resolved->picture.get(), corners, QuadIndices);
        return;
    }
    renderer.DrawTriangles(_resolved->picture.get(), scratch, VisibleIndices());
}

std::optional<Rect> SpriteMesh::GetScreenBounds(const Camera& camera) const {
    std::vector<Vertex> screen;
    if (Resolve() == nullptr || !Project(camera, screen)) {
        return std::nullopt;
    }
    // Only vertices used by a visible cell count, so empty margins of the picture do not widen the
    // rectangle. A wholly transparent picture has no bounds.
    const std::vector<int>& shown = VisibleIndices();
    if (shown.empty()) {
        return std::nullopt;
    }
    glm::vec2 low = screen[static_cast<std::size_t>(shown.front())].position;
    glm::vec2 high = low;
    for (const int index : shown) {
        low = glm::min(low, screen[static_cast<std::size_t>(index)].position);
        high = glm::max(high, screen[static_cast<std::size_t>(index)].position);
    }
    return Rect::FromMinMax(low, high);
}

} // namespace engine
