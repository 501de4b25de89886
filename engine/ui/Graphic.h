#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class RectTransform;
class UiPainter;

// A visible UI element. With raycastTarget it also takes pointer presses over its rectangle,
// which then do not reach what lies below.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    // A second colour multiplied in, set by buttons for their pressed and disabled looks.
    void SetTint(const Color& tint) { _tint = tint; }
    const Color& GetTint() const { return _tint; }
    Color GetDrawColor() const { return color * _tint; }
    RectTransform* GetRectTransform() const;

    virtual void Paint(UiPainter& painter, const glm::mat4& toScreen) = 0;

private:
    Color _tint;
};

} // namespace engine
