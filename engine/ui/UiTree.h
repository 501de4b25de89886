#pragma once

#include <functional>
#include <glm/mat4x4.hpp>
#include <optional>

#include "engine/render/Rect.h"

namespace engine {

class Canvas;
class GameObject;

// Walks every active UI element of every enabled canvas in draw order (canvases by sorting
// order, then each tree depth first, children in sibling order), with each element's screen
// matrix and the clip rectangle of the masks above it. Layout groups are refreshed first.
class UiTree {
public:
    using Visitor =
        std::function<void(GameObject& object, const glm::mat4& toScreen, const std::optional<Rect>& clip)>;
    // Called when the clip rectangle changes between two visited elements.
    using ClipChanged = std::function<void(const std::optional<Rect>& clip)>;

    static void Walk(const Visitor& visit, const ClipChanged& clipChanged = {});

private:
    static void WalkObject(GameObject& object, const glm::mat4& parentMatrix, std::optional<Rect> clip,
                           const Visitor& visit, const ClipChanged& clipChanged, bool isRoot);
};

} // namespace engine
