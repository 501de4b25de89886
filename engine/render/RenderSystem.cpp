/*
 * Turns the scene into renderer calls: for each enabled camera it collects the world renderers in
 * view, sorts them and has them draw themselves, then runs the overlay on top. The same pass
 * serves the window, screenshots and MeasureOnScreen, which sends it to a NullRenderer and keeps
 * only the bounds. The member vectors are refilled by each pass, so a pass must not be started
 * from inside another.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

void RenderSystem::Render() {
    if (_output != nullptr) {
        DrawFrame(*_output);
    }
}

void RenderSystem::DrawFrame(Renderer& renderer) {
    renderer.Begin();
    _cameras = Camera::Enabled();
    // Stable, so cameras of equal depth keep the order in which they are listed.
    std::stable_sort(_cameras.begin(), _cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* camera : _cameras) {
        if (camera->IsActiveAndEnabled()) {
            DrawCamera(*camera, renderer);
        }
    }
    renderer.SetClip(std::nullopt);
    if (_overlay) {
        _overlay(renderer);
    }
    // The overlay may leave its own clip set; the frame ends without one.
    renderer.SetClip(std::nullopt);
    renderer.End();
}

void RenderSystem::DrawCamera(const Camera& camera, Renderer& renderer) {
    const Rect pixels = camera.GetPixelRect();
    renderer.SetClip(pixels);
    if (camera.clearWithColor) {
        renderer.FillRect(pixels, camera.backgroundColor);
    }
    CollectDrawn(camera);
    for (const Drawn& drawn : _drawn) {
        drawn.renderer->Draw(camera, renderer, _scratch);
    }
}

void RenderSystem::CollectDrawn(const Camera& camera) {
    const glm::mat4 worldToCamera = camera.GetWorldToCameraMatrix();
    _drawn.clear();
    for (const WorldRenderer* world : WorldRenderer::Enabled()) {
        if (!world->IsActiveAndEnabled()) {
            continue;
        }
        const glm::vec4 point = worldToCamera * glm::vec4(world->GetSortPoint(), 1.0f);
        // Under perspective the view's half height grows with z, so a point nearer than the near
        // plane is dropped before that size is worked out from it.
        if (!camera.orthographic && point.z < camera.nearClipPlane) {
            continue;
        }
        if (point.z > camera.farClipPlane ||
            IsOutsideView(camera, glm::vec3(point), world->GetBoundingRadius())) {
            continue;
        }
        _drawn.push_back({world, point.z});
    }
    std::stable_sort(_drawn.begin(), _drawn.end(), [](const Drawn& a, const Drawn& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        }
        // Farther ones come first within a sorting order, so nearer ones paint over them; ties
        // keep the listed order.
        return a.distance > b.distance;
    });
}

std::optional<Rect> RenderSystem::MeasureOnScreen(const Camera& camera,
                                                  const std::function<bool(const WorldRenderer&)>& measured) {
    NullRenderer nowhere;
    CollectDrawn(camera);
    std::optional<Rect> bounds;
    for (const Drawn& drawn : _drawn) {
        drawn.renderer->Draw(camera, nowhere, _scratch);
        if (!measured(*drawn.renderer)) {
            continue;
        }
        if (const std::optional<Rect> shown = drawn.renderer->GetScreenBounds(camera)) {
            bounds = bounds ? bounds->Union(*shown) : *shown;
        }
    }
    if (!bounds) {
        return std::nullopt;
    }
    // Without an overlap Intersect gives zero size, which the next line turns into nothing.
    const Rect seen = bounds->Intersect(camera.GetPixelRect());
    return seen.width > 0.0f && seen.height > 0.0f ? std::optional<Rect>(seen) : std::nullopt;
}

// Whether a sphere (in camera space) lies wholly to one side of the camera's view.
bool RenderSystem::IsOutsideView(const Camera& camera, const glm::vec3& centre, float radius) {
    // An infinite or undefined radius cannot be compared with the view, so such a renderer is
    // kept.
    if (!std::isfinite(radius)) {
        return false;
    }
    // With orthographicSize 5 and aspect 0.5625 the half width is 2.8125, so a sphere at x 4 with
    // radius 1 is outside, as 4 - 1 > 2.8125.
    const float halfHeight = camera.orthographic
                                 ? camera.orthographicSize
                                 : centre.z * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * camera.GetAspect();
    return std::abs(centre.x) - radius > halfWidth || std::abs(centre.y) - radius > halfHeight;
}

Renderer* RenderSystem::GetOffscreen(std::string& error) {
    // After a failure the pointer stays empty, so the next call tries again.
    if (!_offscreen) {
        _offscreen = SdlRenderer::Offscreen(error);
    }
    return _offscreen.get();
}

bool RenderSystem::Screenshot(const std::filesystem::path& file, std::string& error) {
    Renderer* offscreen = GetOffscreen(error);
    if (offscreen == nullptr) {
        return false;
    }
    DrawFrame(*offscreen);
    return offscreen->SaveFrame(file, error);
}

} // namespace engine
