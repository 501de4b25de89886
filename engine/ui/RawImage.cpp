/*
 * Draws a run-time texture over the element's rectangle. Paint gives up early when there is
 * nothing visible to draw, narrows the rectangle to the picture's aspect if asked, then builds the
 * geometry in the painter's buffers and draws it.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Picture.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

Rect FitInside(const Rect& rect, float aspect) {
    // A rectangle wider than the picture keeps its height: 200 by 100 with aspect 1 becomes 100 by
    // 100, moved 50 to the right.
    if (rect.width / rect.height > aspect) {
        const float width = rect.height * aspect;
        return {rect.x + (rect.width - width) * 0.5f, rect.y, width, rect.height};
    }
    const float height = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - height) * 0.5f, rect.width, height};
}

} // namespace

void RawImage::Paint(UiPainter& painter, const glm::mat4& toScreen) {
    const RectTransform* rectTransform = GetRectTransform();
    const Color drawColor = GetDrawColor();
    if (rectTransform == nullptr || texture == nullptr || drawColor.a <= 0.0f) {
        return;
    }
    Rect rect = rectTransform->GetLocalRect();
    // These checks also keep the divisions by height below from dividing by zero.
    if (rect.width <= 0.0f || rect.height <= 0.0f || texture->Height() == 0) {
        return;
    }
    if (preserveAspect) {
        rect = FitInside(rect, static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
    }
    std::vector<Vertex>& vertices = painter.Vertices();
    std::vector<int>& indices = painter.Indices();
    vertices.clear();
    indices.clear();
    ImageGeometry::Simple(rect, drawColor, vertices, indices);
    painter.Draw(texture.get(), toScreen, vertices, indices);
}

} // namespace engine
