/*
 * Simulates plane detection by intersecting the view's centre ray with world height 0. On each
 * Update, Search turns a long enough rest on that floor into a plane object, then Anchor casts the
 * same ray against the planes' collider layer and moves the anchor to the hit. The two steps share
 * no member state: Anchor knows the planes only through their colliders. Planes are held by
 * handles, so other code may destroy them.
 */
#include "engine/platform/FloorPlaneDetection.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr float PlaneThickness = 0.02f;
const glm::vec2 ViewCentre{0.5f, 0.5f};

} // namespace

void FloorPlaneDetection::Update() {
    const std::optional<glm::vec3> floorPoint = FloorUnderViewCentre();
    Search(floorPoint);
    Anchor();
}

std::vector<GameObject*> FloorPlaneDetection::GetPlanes() const {
    std::vector<GameObject*> planes;
    for (const Handle<GameObject>& plane : _planes) {
        // Handles of destroyed planes stay in _planes and are filtered out here, so the floor they
        // covered can be found again.
        if (GameObject* object = plane.Get(); object != nullptr && !object->IsDestroyed()) {
            planes.push_back(object);
        }
    }
    return planes;
}

std::optional<glm::vec3> FloorPlaneDetection::FloorUnderViewCentre() const {
    const Camera* camera = viewCamera.Get();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const Ray ray = camera->ViewportPointToRay(ViewCentre);
    // A level or rising ray, or one starting at or below the floor, never meets it from above.
    // This also keeps the division below from dividing by zero.
    if (ray.direction.y >= 0.0f || ray.origin.y <= 0.0f) {
        return std::nullopt;
    }
    // Solves origin.y + distance * direction.y = 0: from height 1.5 with direction.y -0.5 the
    // distance is 3.
    const float distance = -ray.origin.y / ray.direction.y;
    if (distance > reach) {
        return std::nullopt;
    }
    return ray.GetPoint(distance);
}

bool FloorPlaneDetection::IsOnAPlane(const glm::vec3& point) const {
    const std::vector<GameObject*> planes = GetPlanes();
    return std::any_of(planes.begin(), planes.end(), [&](const GameObject* plane) {
        const glm::vec3 centre = plane->GetTransform().GetPosition();
        // Comparing along the world axes works because MakePlane gives planes no turn about y. The
        // current planeSize applies to all planes, also to those made with another value; at 6, a
        // point counts when it is less than 3 from the centre on both axes.
        return std::abs(point.x - centre.x) < planeSize / 2.0f &&
               std::abs(point.z - centre.z) < planeSize / 2.0f;
    });
}

// The view has to rest on new floor for a moment before it counts as seen.
void FloorPlaneDetection::Search(const std::optional<glm::vec3>& floorPoint) {
    // Looking off the floor or at a known plane forgets the rest, so the dwell time has to be
    // gathered in one go.
    if (!floorPoint || IsOnAPlane(*floorPoint)) {
        _restingAt.reset();
        return;
    }
    // The distance is measured from where the rest began, not from the last frame, so a slow drift
    // also restarts it once it passes restRadius. The frame that starts a rest adds no time.
    if (!_restingAt || glm::distance(*_restingAt, *floorPoint) > restRadius) {
        _restingAt = floorPoint;
        _restedFor = 0.0f;
        return;
    }
    _restedFor += Application::Current().GetTime().DeltaTime();
    if (_restedFor >= dwellSeconds) {
        // The plane is centred where the rest began, which may be up to restRadius from where the
        // view points now.
        MakePlane(*_restingAt);
        _restingAt.reset();
    }
}

void FloorPlaneDetection::MakePlane(const glm::vec3& centre) {
    // _planes never shrinks, so the number in the name is not used twice by this component, even
    // after a plane is destroyed.
    GameObject& plane = Application::Current().GetSceneManager().CreateObject(
        std::string(PlaneTag) + std::to_string(_planes.size() + 1));
    plane.SetTag(PlaneTag);
    // The plane's picture and box lie in its x/y plane; tipped forward they lie on the floor.
    plane.GetTransform().SetPosition({centre.x, 0.0f, centre.z});
    plane.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto& collider = plane.AddComponent<BoxCollider>();
    collider.SetSize({planeSize, planeSize, PlaneThickness});
    collider.SetLayer(PlaneLayer);
    if (!planeSprite.empty()) {
        auto& picture = plane.AddComponent<SpriteRenderer>();
        picture.sprite = planeSprite;
        picture.size = {planeSize, planeSize};
        picture.sortingOrder = planeSortingOrder;
    }
    _planes.emplace_back(&plane);
}

void FloorPlaneDetection::Anchor() {
    Camera* camera = viewCamera.Get();
    Transform* root = anchor.Get();
    if (camera == nullptr || root == nullptr) {
        return;
    }
    const Ray ray = camera->ViewportPointToRay(ViewCentre);
    // The layer mask keeps colliders on other layers from stopping the ray. Without a hit the
    // anchor keeps its last position and turn.
    const std::optional<RaycastHit> hit =
        PhysicsWorld3D::For(Application::Current()).Raycast(ray, reach, LayerMask::Of(PlaneLayer));
    if (!hit) {
        return;
    }
    root->SetPosition(hit->point);
    // Only the yaw is taken over, so what the anchor carries stays upright when the camera looks
    // down.
    const float cameraYaw = camera->GetTransform().GetEulerAngles().y;
    root->SetEulerAngles({0.0f, cameraYaw, 0.0f});
}

} // namespace engine
