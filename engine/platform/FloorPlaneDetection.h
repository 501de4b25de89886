#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/platform/PlaneDetection.h"

namespace engine {

// Plane detection on a desktop, where no camera knows the room. The room is taken to have an
// endless floor at world y = 0 under the view camera. When the view's centre has rested on that
// floor, within `reach`, for `dwellSeconds` and farther than `planeSize` / 2 from every plane
// found before, a square plane of `planeSize` is found there: a flat object with a thin box
// collider and the picture `planeSprite`. Turning the view too far from where it rested starts
// the wait again. While enabled, the anchor stands where the view's centre meets a found plane,
// turned with the camera, so what it carries faces the view.
class FloorPlaneDetection final : public PlaneDetection {
public:
    float reach = 20.0f;
    float dwellSeconds = 1.0f;
    float planeSize = 6.0f;
    // How far the view's centre may wander on the floor while it rests.
    float restRadius = 1.0f;
    std::string planeSprite;
    int planeSortingOrder = -50;

    void Update() override;
    std::vector<GameObject*> GetPlanes() const override;

private:
    std::optional<glm::vec3> FloorUnderViewCentre() const;
    bool IsOnAPlane(const glm::vec3& point) const;
    void Search(const std::optional<glm::vec3>& floorPoint);
    void MakePlane(const glm::vec3& centre);
    void Anchor();

    std::vector<Handle<GameObject>> _planes;
    std::optional<glm::vec3> _restingAt;
    float _restedFor = 0.0f;
};

} // namespace engine
