/*
 * Keeps the process-wide list of enabled renderers, in the order they were enabled, and supplies
 * the defaults for renderers that do not override them.
 */
#include "engine/render/WorldRenderer.h"

#include <limits>

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

float WorldRenderer::GetBoundingRadius() const {
    // An infinite radius reaches into any view, so a renderer without a bound of its own is not
    // skipped.
    return std::numeric_limits<float>::infinity();
}
namespace {

std::vector<WorldRenderer*>& EnabledRenderers() {
    // Created on first use, so it exists before the first renderer is added.
    static std::vector<WorldRenderer*> renderers;
    return renderers;
}

} // namespace

const std::vector<WorldRenderer*>& WorldRenderer::Enabled() {
    return EnabledRenderers();
}

std::optional<Rect> WorldRenderer::GetScreenBounds(const Camera&) const {
    return std::nullopt;
}

glm::vec3 WorldRenderer::GetSortPoint() const {
    return GetTransform().GetPosition();
}

void WorldRenderer::OnEnable() {
    EnabledRenderers().push_back(this);
}

void WorldRenderer::OnDisable() {
    std::erase(EnabledRenderers(), this);
}

} // namespace engine
