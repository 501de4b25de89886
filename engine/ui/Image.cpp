/*
 * Turns an image's settings into triangles and hands them to the painter. Paint looks up the
 * sprite, fits the rectangle if asked, lets ImageGeometry fill the painter's buffers according to
 * the type, and issues one draw.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

// Gives the largest centred rectangle of that aspect: 200 by 100 at aspect 1 becomes 100 by 100,
// moved in by 50.
Rect FitAspect(const Rect& rect, float aspect) {
    if (rect.height <= 0.0f || aspect <= 0.0f) {
        return rect;
    }
    if (rect.width / rect.height > aspect) {
        const float width = rect.height * aspect;
        return {rect.x + (rect.width - width) * 0.5f, rect.y, width, rect.height};
    }
    const float height = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - height) * 0.5f, rect.width, height};
}

} // namespace

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

const Sprite* Image::Resolve() {
    // The library is asked only when the name has changed. A failed lookup is remembered too, and
    // is not repeated until another name is set.
    if (_resolvedName != sprite) {
        _resolvedName = sprite;
        _resolved = SpriteLibrary::Shared().Find(sprite);
    }
    return _resolved;
}

void Image::SetNativeSize() {
    const Sprite* resolved = Resolve();
    RectTransform* rect = GetRectTransform();
    if (resolved != nullptr && rect != nullptr) {
        rect->SetSize({static_cast<float>(resolved->Width()), static_cast<float>(resolved->Height())});
    }
}

void Image::Paint(UiPainter& painter, const glm::mat4& toScreen) {
    const RectTransform* rectTransform = GetRectTransform();
    if (rectTransform == nullptr) {
        return;
    }
    const Sprite* resolved = Resolve();
    // A named sprite that was not found draws nothing, while an empty name goes on to draw a flat
    // colour.
    if (resolved == nullptr && !sprite.empty()) {
        return;
    }
    Rect rect = rectTransform->GetLocalRect();
    const Color drawColor = GetDrawColor();
    if (drawColor.a <= 0.0f) {
        return;
    }
    if (preserveAspect && resolved != nullptr) {
        rect =
            FitAspect(rect, static_cast<float>(resolved->Width()) / static_cast<float>(resolved->Height()));
    }
    std::vector<Vertex>& vertices = painter.Vertices();
    std::vector<int>& indices = painter.Indices();
    // The buffers belong to the painter and are reused, and the geometry functions append, so old
    // content must go first.
    vertices.clear();
    indices.clear();
    switch (type) {
    case Type::Simple:
        ImageGeometry::Simple(rect, drawColor, vertices, indices);
        break;
    case Type::Sliced:
        if (resolved != nullptr) {
            ImageGeometry::Sliced(rect, {resolved->Width(), resolved->Height()}, sliceBorder, drawColor,
                                  vertices, indices);
        } else {
            // Without a sprite there is no picture size to slice by, so a plain quad is drawn.
            ImageGeometry::Simple(rect, drawColor, vertices, indices);
        }
        break;
    case Type::Filled:
        ImageGeometry::Filled(rect, {fillMethod, fillOrigin, _fillAmount, fillClockwise}, drawColor, vertices,
                              indices);
        break;
    }
    painter.Draw(resolved != nullptr ? resolved->picture.get() : nullptr, toScreen, vertices, indices);
}

} // namespace engine
