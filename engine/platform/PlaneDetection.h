#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Camera;
class GameObject;
class Transform;

// A device's AR plane detection, as a component of the plane generator: it finds surfaces seen
// by `viewCamera`, makes an object for each (tagged "ARPlane", on layer 10, with a collider that
// ray casts find), and while enabled keeps `anchor` on the surface under the view's centre.
// Disabling the generator stops the search and the anchoring; the planes stay.
class PlaneDetection : public Component {
public:
    static constexpr const char* PlaneTag = "ARPlane";
    static constexpr int PlaneLayer = 10;

    Handle<Camera> viewCamera;
    Handle<Transform> anchor;

    // The planes found so far that still exist, first found first.
    virtual std::vector<GameObject*> GetPlanes() const = 0;
};

} // namespace engine
