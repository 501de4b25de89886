/*
 * Moves element geometry to the screen on the CPU before the renderer sees it. SetRenderer must
 * come first, since both calls go through that pointer.
 */
#include "engine/ui/UiPainter.h"

#include "engine/render/Renderer.h"

namespace engine {

void UiPainter::SetClip(const std::optional<Rect>& clip) {
    _renderer->SetClip(clip);
}

void UiPainter::Draw(const Picture* picture, const glm::mat4& toScreen, std::span<const Vertex> vertices,
                     std::span<const int> indices) {
    // Copying leaves the caller's vertices untouched.
    _screen.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : _screen) {
        vertex.position = glm::vec2(toScreen * glm::vec4(vertex.position, 0.0f, 1.0f));
    }
    _renderer->DrawTriangles(picture, _screen, indices);
}

} // namespace engine
