#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/text/Alignment.h"

namespace engine {

class RectTransform;

// Arranges the active children of its element. It arranges again only when the set of active
// children or a size it depends on changed, so an unchanged layout costs one pass over the
// children when something asks for rectangles (a press, a drawn frame).
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    Padding padding;
    glm::vec2 spacing{0.0f};
    Alignment childAlignment = Alignment::UpperLeft;
    // The element grows or shrinks along the layout to fit its children (scroll contents).
    bool fitContent = false;

    // Every enabled layout group, outer groups before the groups inside them, again while an inner
    // group that fits its content changed size for the outer ones.
    static void RefreshAll();
    void MarkDirty() { _signature = 0; }
    // Arranges now if anything changed; whether it did.
    bool Refresh();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Puts the child's top-left corner at `topLeft` (from the element's top-left, y down).
    static void PlaceChild(RectTransform& child, glm::vec2 topLeft);
    // Where a block of `used` size starts inside the padded area, by the alignment.
    glm::vec2 AlignedStart(glm::vec2 used) const;
    glm::vec2 InnerSize() const;
    virtual void Arrange(const std::vector<RectTransform*>& children) = 0;

private:
    std::uint64_t ComputeSignature(const std::vector<RectTransform*>& children) const;

    std::uint64_t _signature = 0;
    std::vector<RectTransform*> _children;
};

} // namespace engine
