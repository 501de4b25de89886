#pragma once

namespace engine {

class Collider;
struct Collision;

// Implemented by components that want to hear of the 3D contacts and trigger overlaps of their
// object's colliders (and, on the object of a Rigidbody, of every collider of that body). The
// world calls them on the main thread after each physics step, only while they are enabled on an
// active object. Colliders that are disabled or destroyed leave their contacts without an Exit;
// a collider that turns into a trigger, or back, ends its contacts and starts overlaps (or the
// other way round) with an Exit and an Enter.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

protected:
    ~CollisionListener() = default;
};

} // namespace engine
