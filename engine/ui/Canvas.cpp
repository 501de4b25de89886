/*
 * Keeps one shared list of the enabled canvases, which they join in OnEnable and leave in
 * OnDisable.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
    // Created on first use, so it does not depend on the order in which statics are initialized.
    static std::vector<Canvas*> canvases;
    return canvases;
}

} // namespace

std::vector<Canvas*> Canvas::InDrawOrder() {
    // Sorts a copy; canvases with equal sortingOrder stay in the order they were enabled.
    std::vector<Canvas*> ordered = EnabledCanvases();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return ordered;
}

void Canvas::Awake() {
    // A canvas without a RectTransform keeps its position.
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        GetTransform().SetLocalPosition(glm::vec3(0.0f));
        rect->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f},
                    {ReferenceWidth, ReferenceHeight});
    }
}

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

} // namespace engine
