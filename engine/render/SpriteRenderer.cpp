/*
 * Draws a sprite as a single textured quad and reports its size, reach and screen rectangle. Draw
 * and GetScreenBounds share Resolve and ProjectCorners, so the reported rectangle encloses the
 * very corners that are drawn. The sprite's own size is used unless `size` is set, and the lookup
 * by name is cached in mutable members because the methods are const.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {
namespace {

// Indices into corners that run around the quad from the lower left, so both triangles share the
// diagonal from corner 0 to corner 2.
constexpr std::array<int, 6> QuadIndices{0, 1, 2, 0, 2, 3};

} // namespace

const Sprite* SpriteRenderer::Resolve() const {
    if (_resolvedName != sprite) {
        _resolvedName = sprite;
        _resolved = SpriteLibrary::Shared().Find(sprite);
    }
    return _resolved;
}

glm::vec2 SpriteRenderer::GetWorldSize() const {
    // Both sides must be positive: a size with only one side set falls back to the sprite's own
    // size.
    if (size.x > 0.0f && size.y > 0.0f) {
        return size;
    }
    const Sprite* resolved = Resolve();
    return resolved != nullptr ? glm::vec2(resolved->Width(), resolved->Height()) / Sprite::PixelsPerUnit
                               : glm::vec2(0.0f);
}

float SpriteRenderer::GetBoundingRadius() const {
    const glm::vec2 extent = GetWorldSize();
    // The pivot splits each side in two and the longer part counts. For a size of (2, 4) and a
    // pivot of (0.5, 0) that is (1, 4), a radius of about 4.12 before scaling. Taking the largest
    // scale axis keeps the radius large enough however the object is turned.
    const glm::vec2 farthest = glm::max(pivot, glm::vec2(1.0f) - pivot) * extent;
    const glm::vec3 scale = glm::abs(GetTransform().GetLossyScale());
    return glm::length(farthest) * std::max({scale.x, scale.y, scale.z});
}

std::optional<SpriteRenderer::Corners> SpriteRenderer::ProjectCorners(const Camera& camera) const {
    const glm::vec2 extent = GetWorldSize();
    const glm::vec2 low = -pivot * extent;
    const glm::vec2 high = (1.0f - pivot) * extent;
    const Corners local{glm::vec2(low.x, low.y), glm::vec2(high.x, low.y), glm::vec2(high.x, high.y),
                        glm::vec2(low.x, high.y)};
    const glm::mat4 worldToCamera = camera.GetWorldToCameraMatrix();
    const Transform& transform = GetTransform();
    const glm::mat4 localToWorld = transform.GetLocalToWorldMatrix();
    const glm::vec3 centre = glm::vec3(worldToCamera * glm::vec4(transform.GetPosition(), 1.0f));
    const glm::vec3 scale = transform.GetLossyScale();
    const Rect pixels = camera.GetPixelRect();
    Corners onScreen;
    for (std::size_t i = 0; i < local.size(); ++i) {
        const glm::vec3 cameraPoint =
            billboard ? centre + glm::vec3(local[i].x * scale.x, local[i].y * scale.y, 0.0f)
                      : glm::vec3(worldToCamera * localToWorld * glm::vec4(local[i], 0.0f, 1.0f));
        // A single corner nearer than the near plane hides the whole quad, as corners are not
        // clipped. An orthographic camera has no such limit.
        if (!camera.orthographic && cameraPoint.z < camera.nearClipPlane) {
            return std::nullopt;
        }
        const glm::vec3 v = camera.CameraToViewport(cameraPoint);
        onScreen[i] = {pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height};
    }
    return onScreen;
}

void SpriteRenderer::Draw(const Camera& camera, Renderer& renderer, std::vector<Vertex>& scratch) const {
    const Sprite* resolved = Resolve();
    if (resolved == nullptr || color.a <= 0.0f) {
        return;
    }
    const std::optional<Corners> corners = ProjectCorners(camera);
    if (!corners) {
        return;
    }
    // Flipping swaps the texture coordinates and leaves the corners alone, so it changes neither
    // the bounds nor the pivot.
    const float u0 = flipX ? 1.0f : 0.0f;
    const float u1 = 1.0f - u0;
    const float v0 = flipY ? 0.0f : 1.0f; // the picture's bottom row
    const float v1 = 1.0f - v0;
    const Corners uvs{glm::vec2(u0, v0), glm::vec2(u1, v0), glm::vec2(u1, v1), glm::vec2(u0, v1)};
    scratch.clear();
    for (std::size_t i = 0; i < corners->size(); ++i) {
        scratch.push_back({(*corners)[i], color, uvs[i]});
    }
    renderer.DrawTriangles(resolved->picture.get(), scratch, QuadIndices);
}

std::optional<Rect> SpriteRenderer::GetScreenBounds(const Camera& camera) const {
    // The same tests as in Draw, so a sprite that would not be drawn has no bounds.
    if (Resolve() == nullptr || color.a <= 0.0f) {
        return std::nullopt;
    }
    const std::optional<Corners> corners = ProjectCorners(camera);
    if (!corners) {
        return std::nullopt;
    }
    glm::vec2 low = corners->front();
    glm::vec2 high = corners->front();
    for (const glm::vec2& corner : *corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return Rect::FromMinMax(low, high);
}

} // namespace engine
