#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The tiled picture of a tower block, on the object that carries it: rounded ends that keep
// their shape and a middle that stretches, so a trimmed block stays round; a face while the
// block is wide enough for it. Sizes are picture units, in the object's own space.
class TowerBlockPicture final : public engine::Component {
public:
    static constexpr int lookCount = 5;
    static constexpr float capWidth = 1.0f;
    static constexpr float faceMinWidth = 2.6f;
    static constexpr glm::vec2 faceSize{1.5f, 0.8f};

    // Shows the picture of that look at that size, drawn at that order.
    void Show(int look, const glm::vec2& size, int sortingOrder);
    void SetSize(const glm::vec2& size);
    // Takes the picture away.
    void Remove();
    bool HasPicture() const { return _shown; }

private:
    engine::SpriteRenderer& Slice(engine::Handle<engine::SpriteRenderer>& slice, const char* name);
    void Layout();

    engine::Handle<engine::SpriteRenderer> _left, _middle, _right, _face;
    glm::vec2 _size{0.0f};
    bool _shown = false;
};

} // namespace game
