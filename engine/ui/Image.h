#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"

namespace engine {

struct Sprite;

// A sprite (or a flat colour without one) over the element's rectangle: whole, nine-sliced, or
// filled in part (bars, radial timers).
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    std::string sprite;
    Type type = Type::Simple;
    // Nine-slice border in the sprite's pixels: left, bottom, right, top.
    glm::vec4 sliceBorder{0.0f};
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float GetFillAmount() const { return _fillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    // The element takes the sprite's size in pixels.
    void SetNativeSize();

    void Paint(UiPainter& painter, const glm::mat4& toScreen) override;

private:
    const Sprite* Resolve();

    float _fillAmount = 1.0f;
    const Sprite* _resolved = nullptr;
    std::string _resolvedName;
};

} // namespace engine
