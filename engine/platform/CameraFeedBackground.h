#pragma once

#include <limits>
#include <vector>

#include "engine/render/WorldRenderer.h"

namespace engine {

class Picture;

// Shows the running camera preview as the background of the render camera on the same object:
// drawn before anything else that camera sees, covering its view at the picture's aspect ratio
// (cut at the sides or at the top and bottom, never stretched). Nothing shows while no preview
// runs. With `ownsPreview` it runs the preview itself (the front camera when there is one) while
// it is enabled, for scenes whose controller starts no camera.
class CameraFeedBackground final : public WorldRenderer {
public:
    // Width over height of the shown picture; 0 takes the picture's own.
    float aspectRatio = 0.0f;
    // Left and right swapped, as a mirror shows a face.
    bool mirrored = false;
    bool ownsPreview = false;

    CameraFeedBackground() { sortingOrder = std::numeric_limits<int>::min(); }

    // The picture shown now; null when none.
    const Picture* GetPicture() const;

    void OnEnable() override;
    void OnDisable() override;
    glm::vec3 GetSortPoint() const override;
    void Draw(const Camera& camera, Renderer& renderer, std::vector<Vertex>& scratch) const override;

private:
    // The part of the view the picture covers, in screen units.
    Rect CoveredRect(const Rect& view, const Picture& picture) const;
};

} // namespace engine
