/*
 * Draws the newest camera frame as one textured quad that fills the view of the camera on the same
 * object. Each draw asks the camera service for its current picture, so no frame is kept here.
 * When it owns the preview, OnEnable creates the service if needed and starts a camera, and
 * OnDisable stops it.
 */
#include "engine/platform/CameraFeedBackground.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/CameraService.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr int QuadIndices[] = {0, 1, 2, 0, 2, 3};

int PreferredCamera(const CameraService& cameras) {
    const std::vector<CameraInfo>& list = cameras.ListCameras();
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (list[i].frontFacing) {
            return i;
        }
    }
    // Without a front camera the first one is used; the caller has checked that the list is not
    // empty.
    return 0;
}

} // namespace

const Picture* CameraFeedBackground::GetPicture() const {
    // Looks the service up without creating it, so drawing alone never sets one up.
    const CameraService* cameras = App().GetSystem<CameraService>();
    return cameras != nullptr ? cameras->CurrentFrame() : nullptr;
}

void CameraFeedBackground::OnEnable() {
    WorldRenderer::OnEnable();
    if (!ownsPreview) {
        return;
    }
    CameraService& cameras = CameraService::For(App());
    if (cameras.HasCamera()) {
        cameras.StartPreview(PreferredCamera(cameras), nullptr);
    }
}

void CameraFeedBackground::OnDisable() {
    if (ownsPreview) {
        if (CameraService* cameras = App().GetSystem<CameraService>()) {
            cameras->StopPreview();
        }
    }
    WorldRenderer::OnDisable();
}

// Halfway along the view of the camera it belongs to, so that this camera never skips it.
glm::vec3 CameraFeedBackground::GetSortPoint() const {
    const Transform& transform = GetTransform();
    const Camera* own = GetGameObject().GetComponent<Camera>();
    const float distance = own != nullptr ? (own->nearClipPlane + own->farClipPlane) * 0.5f : 1.0f;
    return transform.GetPosition() + transform.Forward() * distance;
}

Rect CameraFeedBackground::CoveredRect(const Rect& view, const Picture& picture) const {
    const float ratio = aspectRatio > 0.0f
                            ? aspectRatio
                            : static_cast<float>(picture.Width()) / static_cast<float>(picture.Height());
    Rect covered = view;
    // The side that would fall short is enlarged: a 1600 by 900 view with a 4:3 picture gets a
    // height of 1200, and centring then moves y by -150.
    if (view.width / view.height > ratio) {
        covered.height = view.width / ratio;
    } else {
        covered.width = view.height * ratio;
    }
    covered.x = view.x + (view.width - covered.width) * 0.5f;
    covered.y = view.y + (view.height - covered.height) * 0.5f;
    return covered;
}

void CameraFeedBackground::Draw(const Camera& camera, Renderer& renderer,
                                std::vector<Vertex>& scratch) const {
    const Picture* picture = GetPicture();
    // Without the first test other cameras would show this background too; a picture height of 0
    // would be a divisor in CoveredRect.
    if (&camera != GetGameObject().GetComponent<Camera>() || picture == nullptr || picture->Height() == 0) {
        return;
    }
    const Rect covered = CoveredRect(camera.GetPixelRect(), *picture);
    const float left = mirrored ? 1.0f : 0.0f;
    const float right = 1.0f - left;
    const Color white = Color::White();
    // The v coordinate runs against y, so the corners with the smaller y take v = 1. Mirroring
    // swaps only u.
    scratch = {
        {covered.Min(), white, {left, 1.0f}},
        {{covered.x + covered.width, covered.y}, white, {right, 1.0f}},
        {covered.Max(), white, {right, 0.0f}},
        {{covered.x, covered.y + covered.height}, white, {left, 0.0f}},
    };
    renderer.DrawTriangles(picture, scratch, QuadIndices);
}

} // namespace engine
