#include "engine/render/SpriteMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

void SpriteMesh::SetGrid(int columns, int rows, glm::vec2 size, glm::vec2 pivot) {
    _columns = std::max(columns, 1);
    _rows = std::max(rows, 1);
    _rest.clear();
    _uvs.clear();
    _indices.clear();
    for (int row = 0; row <= _rows; ++row) {
        for (int column = 0; column <= _columns; ++column) {
            const glm::vec2 at{static_cast<float>(column) / _columns, static_cast<float>(row) / _rows};
            _rest.emplace_back((at - pivot) * size, 0.0f);
            _uvs.emplace_back(at.x, 1.0f - at.y);
        }
    }
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            const int corner = row * (_columns + 1) + column;
            const int above = corner + _columns + 1;
            _indices.insert(_indices.end(), {corner, corner + 1, above + 1, corner, above + 1, above});
        }
    }
    _vertices = _rest;
}

void SpriteMesh::Draw(const Camera& camera, Renderer& renderer, std::vector<Vertex>& scratch) const {
    if (_resolvedName != sprite) {
        _resolvedName = sprite;
        _resolved = SpriteLibrary::Shared().Find(sprite);
    }
    if (_resolved == nullptr || _vertices.empty()) {
        return;
    }
    const glm::mat4 toCamera = camera.GetWorldToCameraMatrix() * GetTransform().GetLocalToWorldMatrix();
    const Rect pixels = camera.GetPixelRect();
    scratch.clear();
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        const glm::vec3 cameraPoint = glm::vec3(toCamera * glm::vec4(_vertices[i], 1.0f));
        if (!camera.orthographic && cameraPoint.z < camera.nearClipPlane) {
            return;
        }
        const glm::vec3 v = camera.CameraToViewport(cameraPoint);
        scratch.push_back({{pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height}, color, _uvs[i]});
    }
    renderer.DrawTriangles(_resolved->picture.get(), scratch, _indices);
}

} // namespace engine
