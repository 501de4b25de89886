/*
 * Converts points between world, camera, viewport and screen space, and keeps the shared list of
 * enabled cameras. A world point passes through camera space and the viewport to the screen; the
 * way back undoes the same steps in reverse. Rays come from taking one viewport point back to the
 * world at two distances.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

Camera* Camera::Main() {
    // The list is sorted by depth, so among several tagged cameras the one with the lowest depth
    // wins.
    for (Camera* camera : EnabledCameras()) {
        if (camera->GetGameObject().CompareTag(MainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::Enabled() {
    return EnabledCameras();
}

void Camera::OnEnable() {
    std::vector<Camera*>& cameras = EnabledCameras();
    cameras.push_back(this);
    // Being stable, the sort leaves cameras of equal depth in the order they were enabled. The
    // order is worked out only here, from the depths at that moment.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

Rect Camera::GetPixelRect() const {
    return {viewport.x * Screen::Width, viewport.y * Screen::Height, viewport.width * Screen::Width,
            viewport.height * Screen::Height};
}

float Camera::GetAspect() const {
    const Rect pixels = GetPixelRect();
    // A viewport without height counts as square, which avoids a division by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

glm::mat4 Camera::GetWorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    // The object's scale is left out, so scaling it does not stretch the view.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), transform.GetPosition()) * glm::mat4_cast(transform.GetRotation());
    return glm::inverse(cameraToWorld);
}

glm::vec3 Camera::CameraToViewport(const glm::vec3& p) const {
    // In perspective the visible half height grows with distance: 60 degrees at z = 10 gives
    // tan(30°) * 10, about 5.77. An orthographic view has the same half height at every z.
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * p.z;
    const float halfWidth = halfHeight * GetAspect();
    // A perspective point level with the camera (z = 0) has no extent to divide by, so it maps to
    // the centre.
    if (halfHeight == 0.0f) {
        return {0.5f, 0.5f, p.z};
    }
    return {0.5f + 0.5f * p.x / halfWidth, 0.5f + 0.5f * p.y / halfHeight, p.z};
}

glm::vec3 Camera::ViewportToCamera(const glm::vec3& v) const {
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * v.z;
    const float halfWidth = halfHeight * GetAspect();
    return {(v.x - 0.5f) * 2.0f * halfWidth, (v.y - 0.5f) * 2.0f * halfHeight, v.z};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    return CameraToViewport(glm::vec3(GetWorldToCameraMatrix() * glm::vec4(world, 1.0f)));
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewportPoint) const {
    const Transform& transform = GetTransform();
    // Rotating and then translating is the exact inverse of the matrix in GetWorldToCameraMatrix,
    // so no matrix has to be inverted here.
    return transform.GetPosition() + transform.GetRotation() * ViewportToCamera(viewportPoint);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    const Rect pixels = GetPixelRect();
    return {pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height, v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Rect pixels = GetPixelRect();
    const glm::vec3 v{(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
    return ViewportToWorldPoint(v);
}

Ray Camera::ViewportPointToRay(glm::vec2 viewportPoint) const {
    // Two points one unit apart in depth give the direction for both projections: parallel rays
    // when orthographic, spreading ones in perspective. The ray starts on the near plane, not at
    // the camera.
    const glm::vec3 nearPoint = ViewportToWorldPoint({viewportPoint, nearClipPlane});
    const glm::vec3 farPoint = ViewportToWorldPoint({viewportPoint, nearClipPlane + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const Rect pixels = GetPixelRect();
    return ViewportPointToRay({(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height});
}

} // namespace engine
