/*
 * Simulates rigid bodies and colliders with Bullet and reports their contacts to the game.
 * Colliders and bodies register as entries; a solid collider on a body becomes a child of that
 * body's compound shape, while static solids and triggers get a collision object of their own.
 * Sync compares each entry with the game's transforms and settings, then moves or rebuilds what
 * changed. A fixed step runs Sync, then Step, which writes dynamic bodies' poses back, then hands
 * the collected touches to the registry. Ray casts also sync first. Bullet holds raw pointers to
 * entries and shapes, so both must outlive their use in the world.
 */
#include "engine/physics/PhysicsWorld3D.h"

#include <algorithm>
#include <array>
#include <btBulletDynamicsCommon.h>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using bullet::ToBullet;
using bullet::ToGlm;

// Broadphase groups: contacts need a dynamic body on one side, trigger overlaps a body on one side.
enum Group : int {
    DynamicSolid = 1,
    KinematicSolid = 2,
    StaticSolid = 4,
    BodyTrigger = 8,
    StaticTrigger = 16,
    AllGroups = 31,
};

// A pair meets if each side's mask holds the other's group, so the table has to stay symmetric.
// For example, KinematicSolid leaves out StaticSolid and StaticSolid leaves out KinematicSolid, so
// a moving platform makes no contacts with the ground, while a StaticTrigger still notices the
// platform because both masks agree.
int MaskOf(int group) {
    switch (group) {
    case KinematicSolid:
        return DynamicSolid | BodyTrigger | StaticTrigger;
    case StaticSolid:
        return DynamicSolid | BodyTrigger;
    case StaticTrigger:
        return DynamicSolid | KinematicSolid | BodyTrigger;
    default:
        return AllGroups;
    }
}

// What a Bullet object's user pointer points at.
enum ObjectKind : int { ColliderObject = 1, BodyObject = 2 };

// Lower bound for radii and box half extents, so that a collider scaled to zero still gives Bullet
// a shape with some volume.
constexpr float MinimumSize = 1e-4f;

// Position and rotation without scale, since the scale goes into the shape's dimensions through
// Scaled. Equality is exact, so the smallest float difference counts as a move.
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    bool operator==(const Pose&) const = default;
    btTransform ToBullet() const { return bullet::ToBullet(position, rotation); }
};

// Applies the object's scale to the dimensions. The centre is zeroed because the poses carry it: a
// moved centre then shifts the shape through FollowObject, where a changed size makes Sync build a
// new one. Scale is taken as absolute, so mirroring does not give negative sizes.
Collider::Shape Scaled(Collider::Shape shape, const glm::vec3& scale) {
    const glm::vec3 size = glm::abs(scale);
    shape.center = glm::vec3(0.0f);
    switch (shape.kind) {
    case Collider::Shape::Kind::Sphere:
        shape.radius *= std::max({size.x, size.y, size.z});
        break;
    case Collider::Shape::Kind::Box:
        shape.size *= size;
        break;
    case Collider::Shape::Kind::Capsule: {
        const int axis = std::clamp(shape.axis, 0, 2);
        shape.axis = axis;
        // The two axes across the capsule set the radius, and the larger wins so the section stays
        // round. With axis 1 and scale (2, 3, 1) the indexes are 2 and 0, so the radius doubles
        // and the height triples.
        shape.radius *= std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
        shape.height *= size[axis];
        break;
    }
    case Collider::Shape::Kind::Plane:
        break;
    }
    return shape;
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& shape) {
    switch (shape.kind) {
    case Collider::Shape::Kind::Sphere:
        return std::make_unique<btSphereShape>(std::max(shape.radius, MinimumSize));
    case Collider::Shape::Kind::Box:
        // Bullet's box takes half extents, hence the halved size.
        return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.size * 0.5f, glm::vec3(MinimumSize))));
    case Collider::Shape::Kind::Capsule: {
        const float radius = std::max(shape.radius, MinimumSize);
        // The height counts the round caps, while Bullet wants the distance between the cap
        // centres. Height 2 and radius 0.5 give 1; height 0.8 with the same radius would give
        // -0.2, is held at 0 and becomes a sphere of radius 0.5.
        const float cylinder = std::max(shape.height - 2.0f * radius, 0.0f);
        if (shape.axis == 0) {
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        }
        if (shape.axis == 2) {
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        }
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    case Collider::Shape::Kind::Plane:
        // The plane passes through its own origin facing local +Y; the object's pose places and
        // turns it, and scale has no effect on it.
        return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
    }
    return nullptr;
}

Pose WorldPoseOf(const Transform& transform) {
    return {transform.GetPosition(), transform.GetRotation()};
}

struct BodyEntry;

// Bullet's user pointer for a collider's own object is the address of this entry, and a body's
// parts list points here too, so an entry must not move in memory while registered.
struct ColliderEntry {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;
    bool built = false;
    BodyEntry* body = nullptr; // solid: the body it is part of; trigger: the body it rides on
    Collider::Shape shape;     // as built, scaled
    bool trigger = false;
    std::unique_ptr<btCollisionShape> btShape; // none for a plane on a body, which is left out
    std::unique_ptr<btCollisionObject> object; // static solids and triggers have their own
    Pose pose;                                 // of its own object, or relative to its body
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    std::uint64_t serial = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    // The index here is the child index in the compound. Resolve and FollowObject rely on that
    // match, and partsChanged marks the time when it does not hold.
    std::vector<ColliderEntry*> parts; // in the compound's order
    bool partsChanged = false;
    // The local-to-world matrix at the last sync or write-back. A difference from the current one
    // means the game moved the object.
    glm::mat4 syncedMatrix{0.0f};
    glm::vec3 velocityBeforeStep{0.0f};
};

// Tells the two kinds of user pointer apart by the user index, which therefore has to be set
// together with the pointer. Gives null for a static collider, and the carrying body for a trigger
// that rides on one.
BodyEntry* BodyOfObject(const btCollisionObject* object) {
    if (object->getUserIndex() == BodyObject) {
        return static_cast<BodyEntry*>(object->getUserPointer());
    }
    return static_cast<ColliderEntry*>(object->getUserPointer())->body;
}

// Parts of one body, and triggers riding on it, never meet each other.
struct SameBodyFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        // Replacing Bullet's filter callback also replaces its group and mask test, so that test
        // is repeated here.
        if ((first->m_collisionFilterGroup & second->m_collisionFilterMask) == 0 ||
            (second->m_collisionFilterGroup & first->m_collisionFilterMask) == 0) {
            return false;
        }
        const BodyEntry* a = BodyOfObject(static_cast<const btCollisionObject*>(first->m_clientObject));
        const BodyEntry* b = BodyOfObject(static_cast<const btCollisionObject*>(second->m_clientObject));
        return a == nullptr || a != b;
    }
};

// The 3D side of the bookkeeping the worlds share.
struct Dimension3D {
    using Collider = engine::Collider;
    using Rigidbody = engine::Rigidbody;
    using Listener = CollisionListener;
    using Collision = engine::Collision;
    using ColliderEntry = engine::ColliderEntry;
    using BodyEntry = engine::BodyEntry;
    static constexpr std::array CollisionCalls{&Listener::OnCollisionEnter, &Listener::OnCollisionStay,
                                               &Listener::OnCollisionExit};
    static constexpr std::array TriggerCalls{&Listener::OnTriggerEnter, &Listener::OnTriggerStay,
                                             &Listener::OnTriggerExit};
    // Turns a collision into the view of the other side. Directions flip, while contact positions
    // and separations are the same from both sides.
    static void Reverse(engine::Collision& collision) {
        collision.relativeVelocity = -collision.relativeVelocity;
        collision.impulse = -collision.impulse;
        for (ContactPoint& contact : collision.contacts) {
            contact.normal = -contact.normal;
        }
    }
};

using Registry = PhysicsRegistry<Dimension3D>;

// Bullet's default pools hold 4096 contact manifolds and as many pair algorithms, 4.4 MB taken at
// once; our worlds have a few dozen bodies. Past the pools Bullet allocates from the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    constexpr int PoolSize = 256;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PoolSize;
    return info;
}

} // namespace

// The members below are built in order, as the world takes pointers to the configuration,
// dispatcher, broadphase and solver. They are destroyed in reverse, so the registry's entries go
// before the world does.
struct PhysicsWorld3D::Impl {
    explicit Impl(Log& logTo)
        : log(logTo) {
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }
    // Empties the world first, because the registry is destroyed before it and would leave it with
    // dangling objects. Rigidbodies can outlive the world, so their pointers into it are cleared.
    ~Impl() {
        for (const auto& entry : registry.Colliders()) {
            if (entry->object) {
                world.removeCollisionObject(entry->object.get());
            }
        }
        for (const auto& entry : registry.Bodies()) {
            world.removeRigidBody(entry->body.get());
            entry->rigidbody->_body = nullptr;
        }
    }

    Log& log;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    SameBodyFilter filter;
    Registry registry;
    // Shapes taken off their colliders but perhaps still children of a body's old compound. They
    // may be freed once RebuildCompound has replaced that compound, which is why clearing this
    // list comes last in Sync and RemoveCollider.
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;

    // Registration.

    void RemoveCollider(Collider& collider) {
        ColliderEntry* entry = registry.Find(collider);
        if (entry == nullptr) {
            return;
        }
        // Detaching marks the body's parts as changed, and the compound is rebuilt at once instead
        // of at the next sync, since it still points at the shape about to be freed.
        Detach(*entry);
        for (const auto& body : registry.Bodies()) {
            if (body->partsChanged) {
                RebuildCompound(*body);
            }
        }
        registry.RemoveCollider(*entry);
        retiredShapes.clear();
    }

    void AddBody(Rigidbody& rigidbody) {
        BodyEntry& entry = registry.AddBody(rigidbody);
        entry.compound = std::make_unique<btCompoundShape>();
        const Transform& transform = rigidbody.GetTransform();
        // No motion state is given, so poses are exchanged through the body's world transform
        // directly. The inertia is left out here because AddToWorld sets it.
        btRigidBody::btRigidBodyConstructionInfo info(rigidbody._mass, nullptr, entry.compound.get());
        info.m_startWorldTransform = WorldPoseOf(transform).ToBullet();
        info.m_linearSleepingThreshold = 0.05f;
        info.m_angularSleepingThreshold = 0.05f;
        entry.body = std::make_unique<btRigidBody>(info);
        entry.body->setUserIndex(BodyObject);
        entry.body->setUserPointer(&entry);
        entry.syncedMatrix = transform.GetLocalToWorldMatrix();
        rigidbody._body = entry.body.get();
        // The body has no parts yet, so it enters with an empty mask and touches nothing. The sync
        // that follows in Add builds its colliders and adds it again with the real mask and
        // inertia.
        AddToWorld(entry);
        entry.body->setLinearVelocity(ToBullet(rigidbody._velocity));
        entry.body->setAngularVelocity(ToBullet(rigidbody._angularVelocity));
    }

    void RemoveBody(Rigidbody& rigidbody) {
        BodyEntry* entry = registry.Find(&rigidbody);
        if (entry == nullptr) {
            return;
        }
        world.removeRigidBody(entry->body.get());
        for (const auto& collider : registry.Colliders()) {
            if (collider->body == entry) {
                // Rebuilt as static colliders, or parts of another body, at the next sync.
                if (collider->object) {
                    world.removeCollisionObject(collider->object.get());
                    collider->object.reset();
                }
                // The pointer must be cleared before the body's entry goes: the next Build calls
                // Detach, which would otherwise look through the parts of an entry that no longer
                // exists.
                collider->body = nullptr;
                collider->built = false;
            }
        }
        rigidbody._body = nullptr;
        registry.RemoveBody(*entry);
    }

    // Bodies: settings and shape.

    void AddToWorld(BodyEntry& entry) {
        const Rigidbody& rigidbody = *entry.rigidbody;
        btRigidBody& body = *entry.body;
        if (rigidbody._kinematic) {
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setMassProps(0, btVector3(0, 0, 0));
            // The game moves this body, so it must not fall asleep. Bullet then reports it as
            // active at all times, which is why Step tests _kinematic as well as isActive.
            body.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            btVector3 inertia(1, 1, 1);
            if (!entry.parts.empty()) {
                entry.compound->calculateLocalInertia(rigidbody._mass, inertia);
            } else {
                // Without parts there is no shape to take the inertia from, so each axis gets a
                // tenth of the mass: 0.2 for a mass of 2.
                inertia *= rigidbody._mass * 0.1f;
            }
            body.setMassProps(rigidbody._mass, inertia);
            // The forced call is needed when a body stops being kinematic, as setActivationState
            // does not leave DISABLE_DEACTIVATION.
            body.forceActivationState(ACTIVE_TAG);
        }
        // This has to precede addRigidBody, which gives the world's gravity to a dynamic body
        // unless the flag is set. The flag does not clear gravity the body already has, so that is
        // zeroed by hand.
        if (rigidbody._useGravity) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        } else {
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
        const unsigned frozen = rigidbody._constraints;
        // Gives 0 for a frozen axis and 1 for a free one; with just FreezePositionY set, the
        // linear factor is (1, 0, 1).
        const auto free = [frozen](unsigned flag) { return (frozen & flag) != 0 ? 0.0f : 1.0f; };
        body.setLinearFactor(btVector3(free(Rigidbody::FreezePositionX), free(Rigidbody::FreezePositionY),
                                       free(Rigidbody::FreezePositionZ)));
        body.setAngularFactor(btVector3(free(Rigidbody::FreezeRotationX), free(Rigidbody::FreezeRotationY),
                                        free(Rigidbody::FreezeRotationZ)));
        SetSweep(entry);
        // A Bullet body has one friction and one restitution for the whole compound, so the first
        // part's values stand for all of them.
        if (!entry.parts.empty()) {
            body.setFriction(entry.parts.front()->collider->GetFriction());
            body.setRestitution(entry.parts.front()->collider->GetBounciness());
        }
        // setMassProps stores the inertia in the body's local axes; this brings the world-space
        // tensor in line with it and the current rotation.
        body.updateInertiaTensor();
        const int group = rigidbody._kinematic ? KinematicSolid : DynamicSolid;
        // A zero mask keeps a body without parts out of contacts, and RayCollector also reads it
        // as a sign to skip the body.
        world.addRigidBody(&body, group, entry.parts.empty() ? 0 : MaskOf(group));
    }

    // Sets up continuous collision so that a fast body does not pass through thin things. A zero
    // threshold turns it off.
    void SetSweep(BodyEntry& entry) {
        btRigidBody& body = *entry.body;
        if (!entry.rigidbody->_continuous || entry.parts.empty()) {
            body.setCcdMotionThreshold(0);
            return;
        }
        btVector3 low;
        btVector3 high;
        entry.compound->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 extent = high - low;
        const btScalar smallest = std::min({extent.x(), extent.y(), extent.z()});
        // A step that moves the body further than half its thinnest side is swept with a sphere
        // that fits inside it. For a body of 1 x 2 x 0.5 the threshold is 0.25 and the sphere's
        // radius 0.2.
        body.setCcdMotionThreshold(smallest * 0.5f);
        body.setCcdSweptSphereRadius(smallest * 0.4f);
    }

    void ApplySettings(Rigidbody& rigidbody) {
        if (BodyEntry* entry = registry.Find(&rigidbody)) {
            world.removeRigidBody(entry->body.get());
            AddToWorld(*entry);
        }
    }

    void RebuildCompound(BodyEntry& entry) {
        // The body leaves the world before its shape changes, so that cached pairs made for the
        // old compound go too. Children are added in the order of parts to keep the indexes equal,
        // and the old compound is freed only after the body points at the new one.
        world.removeRigidBody(entry.body.get());
        auto compound = std::make_unique<btCompoundShape>();
        for (const ColliderEntry* part : entry.parts) {
            compound->addChildShape(part->pose.ToBullet(), part->btShape.get());
        }
        entry.body->setCollisionShape(compound.get());
        entry.compound = std::move(compound);
        entry.partsChanged = false;
        AddToWorld(entry);
    }

    // Colliders: what they are part of and where they are.

    Pose RelativePose(const ColliderEntry& entry, const BodyEntry& body) const {
        const Transform& at = entry.collider->GetTransform();
        const Transform& bodyTransform = body.rigidbody->GetTransform();
        if (&at == &bodyTransform) {
            // The body's own colliders sit still in it: keep them exact rather than recompute.
            return {entry.collider->GetShape().center * at.GetLossyScale(),
                    glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
        }
        const glm::quat inverse = glm::inverse(bodyTransform.GetRotation());
        const glm::vec3 center = at.TransformPoint(entry.collider->GetShape().center);
        // World offset turned into the body's axes: a centre at (7, 1, 0) with an unrotated body
        // at (5, 0, 0) gives (2, 1, 0). The body's scale is not divided out, because Bullet's body
        // has none.
        return {inverse * (center - bodyTransform.GetPosition()), inverse * at.GetRotation()};
    }

    Pose OwnPose(const ColliderEntry& entry) const {
        const Transform& at = entry.collider->GetTransform();
        return {at.TransformPoint(entry.collider->GetShape().center), at.GetRotation()};
    }

    // Takes the collider out of the world and out of its body, and leaves it without a shape. The
    // caller must then rebuild bodies marked partsChanged before it clears retiredShapes. A
    // trigger is not among the parts, so removing one does not cause a rebuild of its body.
    void Detach(ColliderEntry& entry) {
        if (entry.object) {
            world.removeCollisionObject(entry.object.get());
            entry.object.reset();
        }
        if (entry.body != nullptr) {
            auto& parts = entry.body->parts;
            if (const auto found = std::find(parts.begin(), parts.end(), &entry); found != parts.end()) {
                parts.erase(found);
                entry.body->partsChanged = true;
            }
        }
        if (entry.btShape) {
            retiredShapes.push_back(std::move(entry.btShape));
        }
        entry.body = nullptr;
    }

    // Replaces whatever the collider had before. A solid on a body is only listed as a part here
    // and reaches Bullet through RebuildCompound at the end of Sync, so a body that gains five
    // parts in one sync is rebuilt once.
    void Build(ColliderEntry& entry, BodyEntry* body, bool trigger, const Collider::Shape& shape) {
        Detach(entry);
        entry.built = true;
        entry.body = body;
        entry.trigger = trigger;
        entry.shape = shape;
        // The entry is already marked built with this shape, so later syncs see no change and the
        // message is not repeated at each step.
        if (shape.kind == Collider::Shape::Kind::Plane && body != nullptr) {
            log.Write("[Physics] " + entry.collider->GetGameObject().GetName() +
                      ": a plane collider on a rigid body is left out");
            return;
        }
        entry.btShape = MakeShape(shape);
        if (body != nullptr && !trigger) {
            entry.pose = RelativePose(entry, *body);
            body->parts.push_back(&entry);
            body->partsChanged = true;
            return;
        }
        entry.pose = OwnPose(entry);
        entry.object = std::make_unique<btCollisionObject>();
        entry.object->setCollisionShape(entry.btShape.get());
        entry.object->setWorldTransform(entry.pose.ToBullet());
        entry.object->setUserIndex(ColliderObject);
        entry.object->setUserPointer(&entry);
        entry.object->setFriction(entry.collider->GetFriction());
        entry.object->setRestitution(entry.collider->GetBounciness());
        if (trigger) {
            // Bullet still finds the trigger's contact points, which CollectTouches needs, but the
            // solver does not push anything apart.
            entry.object->setCollisionFlags(entry.object->getCollisionFlags() |
                                            btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        const int group = trigger ? (body != nullptr ? BodyTrigger : StaticTrigger) : StaticSolid;
        world.addCollisionObject(entry.object.get(), group, MaskOf(group));
    }

    // Moves a built collider whose shape is unchanged. One with its own object is placed in the
    // world; a part is moved inside its compound, and skipped while partsChanged is set, since its
    // index may then name another child.
    void FollowObject(ColliderEntry& entry) {
        if (entry.object) {
            const Pose pose = OwnPose(entry);
            if (pose != entry.pose) {
                entry.pose = pose;
                entry.object->setWorldTransform(pose.ToBullet());
                // Ray casts can come between steps, so the broadphase bounds are brought up to
                // date here instead of waiting for the next step.
                world.updateSingleAabb(entry.object.get());
            }
        } else if (entry.body != nullptr && entry.btShape && !entry.body->partsChanged) {
            const Pose pose = RelativePose(entry, *entry.body);
            if (pose != entry.pose) {
                entry.pose = pose;
                const auto& parts = entry.body->parts;
                const int index =
                    static_cast<int>(std::find(parts.begin(), parts.end(), &entry) - parts.begin());
                entry.body->compound->updateChildTransform(index, pose.ToBullet());
                world.updateSingleAabb(entry.body->body.get());
            }
        }
    }

    // Carries a move made by the game over to Bullet. Step records the matrix after its own
    // write-back, so simulated motion is not mistaken for a move by the game.
    void FollowObject(BodyEntry& entry) {
        Rigidbody& rigidbody = *entry.rigidbody;
        const glm::mat4 matrix = rigidbody.GetTransform().GetLocalToWorldMatrix();
        if (matrix != entry.syncedMatrix) {
            entry.syncedMatrix = matrix;
            const btTransform pose = WorldPoseOf(rigidbody.GetTransform()).ToBullet();
            entry.body->setWorldTransform(pose);
            // Bullet derives a kinematic body's velocity from the interpolation pose and the new
            // one. A swept move leaves the old interpolation pose in place, so the body has a
            // velocity and pushes what it hits; for other moves both are equal and the jump gives
            // none.
            if (!rigidbody._sweptMove) {
                entry.body->setInterpolationWorldTransform(pose);
            }
            // A sleeping body would otherwise hang at its new place without falling.
            entry.body->activate(true);
            world.updateSingleAabb(entry.body.get());
        }
        // The request holds for one sync, whether or not the object moved.
        rigidbody._sweptMove = false;
    }

    // Brings Bullet in line with the game. Colliders are compared with what they were built as:
    // another body, trigger setting or scaled shape means a new Build, and otherwise the pose
    // alone is followed. Compounds are rebuilt after all colliders have been seen, and the retired
    // shapes are freed after that.
    void Sync() {
        for (const auto& body : registry.Bodies()) {
            FollowObject(*body);
        }
        for (const auto& entry : registry.Colliders()) {
            Collider& collider = *entry->collider;
            BodyEntry* body = registry.Find(collider.GetAttachedRigidbody());
            const Collider::Shape shape =
                Scaled(collider.GetShape(), collider.GetTransform().GetLossyScale());
            if (!entry->built || body != entry->body || collider.IsTrigger() != entry->trigger ||
                shape != entry->shape) {
                Build(*entry, body, collider.IsTrigger(), shape);
            } else {
                FollowObject(*entry);
            }
        }
        for (const auto& body : registry.Bodies()) {
            if (body->partsChanged) {
                RebuildCompound(*body);
            }
        }
        retiredShapes.clear();
    }

    // Stepping.

    void Step(float seconds) {
        for (const auto& entry : registry.Bodies()) {
            btRigidBody& body = *entry->body;
            // Kept from before drag and the solver change it; after the step the velocity already
            // includes the bounce.
            entry->velocityBeforeStep = ToGlm(body.getLinearVelocity());
            if (!entry->rigidbody->_kinematic && body.isActive()) {
                // Dividing, instead of subtracting a share, keeps positive drag from reversing the
                // motion however large it is. A drag of 2 over 0.02 seconds divides the velocity
                // by 1.04.
                body.setLinearVelocity(body.getLinearVelocity() / (1.0f + entry->rigidbody->_drag * seconds));
                body.setAngularVelocity(body.getAngularVelocity() /
                                        (1.0f + entry->rigidbody->_angularDrag * seconds));
            }
        }
        // With zero substeps Bullet makes a single step of exactly this length, instead of saving
        // up time for its own fixed rate.
        world.stepSimulation(seconds, 0);
        for (const auto& entry : registry.Bodies()) {
            // A kinematic body's pose belongs to the game, so it is not written back.
            if (entry->rigidbody->_kinematic || !entry->body->isActive()) {
                continue;
            }
            Transform& transform = entry->rigidbody->GetTransform();
            const btTransform& pose = entry->body->getWorldTransform();
            transform.SetPosition(ToGlm(pose.getOrigin()));
            transform.SetRotation(ToGlm(pose.getRotation()));
            // Read back from the transform instead of taken from Bullet's pose, so rounding on the
            // way does not look like a move by the game at the next sync.
            entry->syncedMatrix = transform.GetLocalToWorldMatrix();
        }
    }

    // Contacts.

    static ColliderEntry* Resolve(const btCollisionObject* object, int partIndex) {
        if (object->getUserIndex() == ColliderObject) {
            return static_cast<ColliderEntry*>(object->getUserPointer());
        }
        const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
        if (partIndex >= 0 && partIndex < static_cast<int>(body->parts.size())) {
            return body->parts[static_cast<std::size_t>(partIndex)];
        }
        return body->parts.size() == 1 ? body->parts.front() : nullptr;
    }

    Registry::Touches CollectTouches() const {
        Registry::Touches now;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                // Bullet keeps points for pairs that are near but not yet touching; those with a
                // gap above ContactOffset do not count as touches.
                if (point.getDistance() > ContactOffset) {
                    continue;
                }
                const ColliderEntry* first = Resolve(manifold->getBody0(), point.m_index0);
                const ColliderEntry* second = Resolve(manifold->getBody1(), point.m_index1);
                if (first == nullptr || second == nullptr || first == second) {
                    continue;
                }
                // All points of a pair are gathered in one touch, even over several manifolds. The
                // sign turns Bullet's normal to fit the side that seenByA describes.
                const auto [touch, sign] = registry.Meet(now, *first, *second);
                // Bullet's normal points from the second object toward the first.
                const glm::vec3 normal = sign * ToGlm(point.m_normalWorldOnB);
                const glm::vec3 where =
                    (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())) * 0.5f;
                touch.seenByA.contacts.push_back({where, normal, static_cast<float>(point.getDistance())});
                // Adds up over the points: two points with an impulse of 3 along (0, 1, 0) give
                // (0, 6, 0).
                touch.seenByA.impulse += normal * static_cast<float>(point.getAppliedImpulse());
            }
        }
        return now;
    }

    // Queries.

    struct RayCollector final : btCollisionWorld::RayResultCallback {
        RayCollector(const Impl& owner, const btVector3& rayFrom, const btVector3& rayTo, float rayLength,
                     std::uint32_t layers, bool triggers, bool keepAll)
            : impl(owner)
            , from(rayFrom)
            , to(rayTo)
            , length(rayLength)
            , layerMask(layers)
            , hitTriggers(triggers)
            , all(keepAll) {}

        // Takes the place of Bullet's group test, so solids and triggers of every group are tried.
        // Layers and triggers are sorted out per hit in addSingleResult, where the collider is
        // known.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return proxy->m_collisionFilterMask != 0;
        }

        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
            const int part =
                result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
            const ColliderEntry* entry = Resolve(result.m_collisionObject, part);
            if (entry == nullptr || (entry->trigger && !hitTriggers) ||
                !LayerMask::Contains(layerMask, entry->collider->GetLayer())) {
                // Returning the unchanged fraction leaves the ray at its length, so a collider
                // that is filtered out does not hide those behind it.
                return m_closestHitFraction;
            }
            btVector3 normal = result.m_hitNormalLocal;
            if (!normalInWorldSpace) {
                normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
            }
            RaycastHit hit;
            hit.collider = entry->collider;
            hit.rigidbody = entry->body != nullptr ? entry->body->rigidbody : nullptr;
            hit.point = ToGlm(from.lerp(to, result.m_hitFraction));
            hit.normal = glm::normalize(ToGlm(normal));
            // The fraction runs from 0 to 1 along the ray: 0.25 of a ray of length 40 is a
            // distance of 10.
            hit.distance = static_cast<float>(result.m_hitFraction) * length;
            // When all hits are wanted the ray is not shortened. Otherwise each accepted hit cuts
            // it, Bullet reports nothing beyond the cut, and the last hit stored is the nearest.
            if (all) {
                hits.push_back(hit);
                return m_closestHitFraction;
            }
            hits.assign(1, hit);
            m_collisionObject = result.m_collisionObject;
            m_closestHitFraction = result.m_hitFraction;
            return result.m_hitFraction;
        }

        const Impl& impl;
        btVector3 from;
        btVector3 to;
        float length;
        std::uint32_t layerMask;
        bool hitTriggers;
        bool all;
        std::vector<RaycastHit> hits;
    };

    std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, std::uint32_t layerMask, bool hitTriggers,
                                 bool all) {
        const float length = std::min(maxDistance, MaxRayDistance);
        // Written as a negated comparison so that a NaN distance is refused along with zero and
        // negative ones. A zero direction could not be normalised. Both cases return no hits,
        // without a sync.
        if (!(length > 0.0f) || glm::length(ray.direction) == 0.0f) {
            return {};
        }
        // The game may have moved objects since the last step, so the ray is tested against their
        // current poses.
        Sync();
        const glm::vec3 direction = glm::normalize(ray.direction);
        const btVector3 from = ToBullet(ray.origin);
        const btVector3 to = ToBullet(ray.origin + direction * length);
        RayCollector collector(*this, from, to, length, layerMask, hitTriggers, all);
        world.rayTest(from, to, collector);
        std::sort(collector.hits.begin(), collector.hits.end(),
                  [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return collector.hits;
    }
};

PhysicsWorld3D::PhysicsWorld3D(Log& log)
    : _impl(std::make_unique<Impl>(log)) {
    // Bullet's world starts with a default gravity of its own, so the member's value is handed
    // over at once.
    SetGravity(_gravity);
}

// Defined here because the unique_ptr needs the complete Impl to destroy it.
PhysicsWorld3D::~PhysicsWorld3D() = default;

PhysicsWorld3D& PhysicsWorld3D::For(Application& app) {
    if (auto* world = app.GetSystem<PhysicsWorld3D>()) {
        return *world;
    }
    return app.AddSystem(std::make_unique<PhysicsWorld3D>(app.GetLog()));
}

void PhysicsWorld3D::SetGravity(const glm::vec3& gravity) {
    _gravity = gravity;
    _impl->world.setGravity(ToBullet(gravity));
}

std::optional<RaycastHit> PhysicsWorld3D::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                  bool hitTriggers) {
    std::vector<RaycastHit> hits = _impl->Cast(ray, maxDistance, layerMask, hitTriggers, false);
    return hits.empty() ? std::nullopt : std::optional<RaycastHit>(hits.front());
}

std::vector<RaycastHit> PhysicsWorld3D::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                   bool hitTriggers) {
    return _impl->Cast(ray, maxDistance, layerMask, hitTriggers, true);
}

void PhysicsWorld3D::SyncTransforms() {
    _impl->Sync();
}

void PhysicsWorld3D::FixedStep(float seconds) {
    // Without bodies nothing moves and nothing touches (contacts need a body on one side); ray
    // casts bring the colliders up to date themselves.
    if (_impl->registry.Bodies().empty() && !_impl->registry.IsAnyTouching()) {
        return;
    }
    // Syncing first lets the step start from the game's poses. Touches are collected after the
    // step, from the manifolds it leaves, and reported once the transforms hold the new poses.
    _impl->Sync();
    _impl->Step(seconds);
    _impl->registry.Report(_impl->CollectTouches());
}

void PhysicsWorld3D::Add(Collider& collider) {
    _impl->registry.AddCollider(collider);
    _impl->Sync();
}

void PhysicsWorld3D::Remove(Collider& collider) {
    _impl->RemoveCollider(collider);
}

void PhysicsWorld3D::Add(Rigidbody& rigidbody) {
    _impl->AddBody(rigidbody);
    // Colliders that are already registered and belong to this body are moved into its compound
    // now, instead of staying static until the next step.
    _impl->Sync();
}

// There is no sync here: colliders that were parts of the body are absent from Bullet until the
// next sync builds them again.
void PhysicsWorld3D::Remove(Rigidbody& rigidbody) {
    _impl->RemoveBody(rigidbody);
}

void PhysicsWorld3D::ApplySettings(Rigidbody& rigidbody) {
    _impl->ApplySettings(rigidbody);
}

} // namespace engine
