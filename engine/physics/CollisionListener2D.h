#pragma once

namespace engine {

class Collider2D;
struct Collision2D;

// Implemented by components that want to hear of the 2D contacts and trigger overlaps of their
// object's colliders (and, on the object of a Rigidbody2D, of every collider of that body). The
// world calls them on the main thread after each physics step, only while they are enabled on an
// active object. Colliders that are disabled or destroyed leave their contacts without an Exit;
// a collider that turns into a trigger, or back, ends its contacts and starts overlaps (or the
// other way round) with an Exit and an Enter.
class CollisionListener2D {
public:
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}

protected:
    ~CollisionListener2D() = default;
};

} // namespace engine
