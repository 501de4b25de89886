/*
 * Runs 2D physics on a Box2D world and keeps it matched with the game's transforms. Sync carries
 * object moves, changed shapes and changed attachments into Box2D; a fixed step syncs, steps,
 * writes the bodies' places back into the transforms and then reports touches through the shared
 * registry. Ray casts and point queries sync first as well, so they see moves made since the last
 * step. Callers work in world units and Box2D in metres, with the conversion made at the border
 * between them. Box2D fixtures point back to registry entries, so a collider is detached before
 * its entry is dropped.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <array>
#include <box2d/box2d.h>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/CollisionListener2D.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Solver passes in each step: more of them make contacts stiffer and steps slower.
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// Applied after scaling, so a circle on an object scaled to zero still gets a real shape.
constexpr float MinimumRadius = 0.001f; // metres
// Relative slack for comparing geometry: a coordinate of 0 may differ by 0.00001, one of 99 by
// 0.001.
constexpr float GeometryTolerance = 1e-5f;

// A body's place in the plane: where its object is and how far it is turned about z.
struct Frame {
    glm::vec2 position{0.0f};
    float angle = 0.0f; // radians
};

// Reads the turn from where the object's x axis points in the plane. A quarter turn about z sends
// it to (0, 1), and atan2(1, 0) is 90 degrees, in radians.
float TurnAboutZ(const glm::quat& rotation) {
    const glm::vec3 x = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    if (std::abs(x.x) + std::abs(x.y) > 1e-4f) {
        return std::atan2(x.y, x.x);
    }
    // Here the x axis points along z and has no usable direction in the plane, so the y axis is
    // read instead. When that still points to (0, 1), the angle is 0.
    const glm::vec3 y = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    return std::atan2(-y.x, y.y);
}

Frame FrameOf(const Transform& transform) {
    const glm::vec3 position = transform.GetPosition();
    return {{position.x, position.y}, TurnAboutZ(transform.GetRotation())};
}

// Holds no scale, because a Box2D body has none; the object's scale ends up in the points that
// GeometryIn places.
glm::mat4 MatrixOf(const Frame& frame) {
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), glm::vec3(frame.position, 0.0f));
    return glm::rotate(matrix, frame.angle, glm::vec3(0.0f, 0.0f, 1.0f));
}

// With 100 units per metre, 250 units become 2.5 metres.
b2Vec2 ToMetres(const glm::vec2& v, float unitsPerMetre) {
    return {v.x / unitsPerMetre, v.y / unitsPerMetre};
}

glm::vec2 ToUnits(const b2Vec2& v, float unitsPerMetre) {
    return {v.x * unitsPerMetre, v.y * unitsPerMetre};
}

// A collider's shape in the frame of the body that carries it, in world units.
struct Geometry {
    Collider2D::Shape::Kind kind = Collider2D::Shape::Kind::Circle;
    glm::vec2 center{0.0f};
    float radius = 0.0f;
    std::vector<glm::vec2> points;

    // Placing points through matrices gives slightly different floats from step to step. Without
    // slack, Sync would rebuild the fixtures of moving bodies over and over, and their Box2D
    // contacts would go with them. The comparison is with the geometry last built, so slow drift
    // adds up until it passes the tolerance and causes a rebuild.
    bool IsNear(const Geometry& other) const {
        const auto near = [](glm::vec2 a, glm::vec2 b) {
            return std::abs(a.x - b.x) <= GeometryTolerance * (1.0f + std::abs(a.x)) &&
                   std::abs(a.y - b.y) <= GeometryTolerance * (1.0f + std::abs(a.y));
        };
        if (kind != other.kind || points.size() != other.points.size() || !near(center, other.center) ||
            std::abs(radius - other.radius) > GeometryTolerance * (1.0f + radius)) {
            return false;
        }
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!near(points[i], other.points[i])) {
                return false;
            }
        }
        return true;
    }
};

// Tilts about x or y do not reach the plane; a half turn about y mirrors the shape.
Geometry GeometryIn(const Collider2D& collider, const Frame& frame) {
    // Takes each point from the collider's own space to the world and from there into the frame.
    // For a collider on a child object this includes its place relative to the body, so moving the
    // child under its body changes the geometry and makes Sync rebuild it.
    const Collider2D::Shape shape = collider.GetShape();
    const Transform& own = collider.GetTransform();
    const glm::vec3 scale = own.GetLossyScale();
    const glm::mat4 toFrame = glm::inverse(MatrixOf(frame)) * own.GetLocalToWorldMatrix();
    const auto place = [&](const glm::vec2& point) {
        const glm::vec4 placed = toFrame * glm::vec4(point, 0.0f, 1.0f);
        // Dropping z projects a tilted shape onto the plane, which makes it narrower there.
        return glm::vec2(placed.x, placed.y);
    };
    Geometry geometry;
    geometry.kind = shape.kind;
    geometry.center = place(shape.center);
    // A circle stays a circle under uneven scale: radius 0.5 at scale (2, -3) becomes 1.5.
    geometry.radius = shape.radius * std::max(std::abs(scale.x), std::abs(scale.y));
    for (const glm::vec2& point : shape.points) {
        geometry.points.push_back(place(point));
    }
    return geometry;
}

// Twice the signed area of the triangle o, a, b: positive when the path turns left at a, negative
// when it turns right, 0 when the three lie on a line. For (0, 0), (1, 0), (1, 1) it is 1.
float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Counter-clockwise convex hull (monotone chain); collinear and repeated points dropped.
std::vector<b2Vec2> ConvexHull(std::vector<b2Vec2> points) {
    std::sort(points.begin(), points.end(),
              [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Too few points for a hull; they go back as they are, and AddPolygon turns them down by their
    // count.
    if (points.size() < 3) {
        return points;
    }
    std::vector<b2Vec2> hull(points.size() * 2);
    std::size_t count = 0;
    for (const b2Vec2& point : points) {
        // Drops the last corner while it does not make a left turn. With (0, 0), (0, 2), (1, 0),
        // (2, 0), (2, 2), the point (1, 0) removes (0, 2) with a cross of -2, then (2, 0) removes
        // (1, 0) with a cross of 0.
        while (count >= 2 && Cross(hull[count - 2], hull[count - 1], point) <= 0.0f) {
            --count;
        }
        hull[count++] = point;
    }
    // The way back, from right to left, builds the upper chain. This bound keeps it from removing
    // corners of the finished lower chain.
    const std::size_t lower = count + 1;
    for (auto it = points.rbegin() + 1; it != points.rend(); ++it) {
        while (count >= lower && Cross(hull[count - 2], hull[count - 1], *it) <= 0.0f) {
            --count;
        }
        hull[count++] = *it;
    }
    // The upper chain ends on the point the lower one began with, so the last entry is a repeat.
    // Points all on one line leave only 2 here.
    hull.resize(count - 1);
    return hull;
}

// Shoelace formula: a rectangle of 2 by 1 sums to 4 and gives 2. The absolute value makes the
// winding irrelevant.
float Area(const std::vector<b2Vec2>& polygon) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const b2Vec2& a = polygon[i];
        const b2Vec2& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) * 0.5f;
}

// Compares squares to avoid a root. The slop is Box2D's own length for what counts as touching, in
// metres.
bool TooClose(const b2Vec2& a, const b2Vec2& b) {
    return b2DistanceSquared(a, b) <= b2_linearSlop * b2_linearSlop;
}

struct BodyEntry;

// Fixtures hold this entry's address as their user data, so it must stay in place while they
// exist; the registry keeps each entry in its own allocation.
struct ColliderEntry {
    Collider2D* collider = nullptr;
    std::uint64_t serial = 0;
    // False asks the next Sync to build the fixtures, whatever the geometry says.
    bool built = false;
    BodyEntry* body = nullptr; // the body it is part of, or nullptr for a static collider
    b2Body* ownBody = nullptr; // a static collider's own body
    std::vector<b2Fixture*> fixtures;
    Geometry geometry;
    bool trigger = false;
    // The object's matrix when ownBody was last placed; unused while the collider is part of a
    // body.
    glm::mat4 ownMatrix{0.0f};
};

// Ties a rigidbody to its Box2D body and remembers what the two last agreed on, along with values
// that BeforeStep saves for AfterStep.
struct BodyEntry {
    Rigidbody2D* rigidbody = nullptr;
    std::uint64_t serial = 0;
    b2Body* body = nullptr;
    // The object's matrix as last read or written here. When the object's matrix differs,
    // something else has moved it.
    glm::mat4 syncedMatrix{0.0f};
    float syncedAngle = 0.0f;
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 velocityBeforeStep{0.0f}; // world units
    // Where the step began, in metres, for putting frozen axes back.
    b2Vec2 heldPosition{0.0f, 0.0f};
    // Replaced during a move to a target and restored after the step; valid only while moving is
    // set.
    b2Vec2 velocityBeforeMove{0.0f, 0.0f};
    bool moving = false;
    // Set when fixtures come or go, since Box2D then works out the mass from the shapes again and
    // ApplyMass has to replace it.
    bool fixturesChanged = false;
};

// The 2D side of the bookkeeping the worlds share.
struct Dimension2D {
    using Collider = Collider2D;
    using Rigidbody = Rigidbody2D;
    using Listener = CollisionListener2D;
    using Collision = Collision2D;
    using ColliderEntry = engine::ColliderEntry;
    using BodyEntry = engine::BodyEntry;
    // The order must be enter, stay, exit: the registry uses its phase as the index into both
    // arrays.
    static constexpr std::array CollisionCalls{&Listener::OnCollisionEnter2D, &Listener::OnCollisionStay2D,
                                               &Listener::OnCollisionExit2D};
    static constexpr std::array TriggerCalls{&Listener::OnTriggerEnter2D, &Listener::OnTriggerStay2D,
                                             &Listener::OnTriggerExit2D};
    // Points and separations are the same from both sides; only directions turn round.
    static void Reverse(Collision2D& collision) {
        collision.relativeVelocity = -collision.relativeVelocity;
        for (ContactPoint2D& contact : collision.contacts) {
            contact.normal = -contact.normal;
        }
    }
};

using Registry = PhysicsRegistry<Dimension2D>;

ColliderEntry* EntryOf(const b2Fixture* fixture) {
    // Box2D's user data getter is not const, hence the cast; the entry itself comes back
    // unchanged.
    return reinterpret_cast<ColliderEntry*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

} // namespace

struct PhysicsWorld2D::Impl {
    Impl(Log& logTo, const float& scale)
        : log(logTo)
        , unitsPerMetre(scale) {}
    // The Box2D bodies go with the world, so rigidbodies still registered must not keep pointers
    // to them. They have to be alive at this point.
    ~Impl() {
        for (const auto& entry : registry.Bodies()) {
            entry->rigidbody->_body = nullptr;
        }
    }

    Log& log;
    // Refers to the owner's field, so a new scale counts here as soon as it is set, and the owner
    // must outlive this object.
    const float& unitsPerMetre;
    // In metres per second squared, so it stays the same in Box2D when the units per metre change.
    b2World world{b2Vec2(0.0f, -9.81f)};
    Registry registry;

    // Registration.

    void RemoveCollider(Collider2D& collider) {
        ColliderEntry* entry = registry.Find(collider);
        if (entry == nullptr) {
            return;
        }
        Detach(*entry);
        // Done now rather than at the next sync, so the remaining colliders set the body's centre
        // of mass and inertia at once.
        for (const auto& body : registry.Bodies()) {
            if (body->fixturesChanged) {
                ApplyMass(*body);
            }
        }
        registry.RemoveCollider(*entry);
    }

    void AddBody(Rigidbody2D& rigidbody) {
        // The entry comes first because its address goes into the body definition.
        BodyEntry& entry = registry.AddBody(rigidbody);
        const Transform& transform = rigidbody.GetTransform();
        const Frame frame = FrameOf(transform);
        b2BodyDef definition;
        definition.position = ToMetres(frame.position, unitsPerMetre);
        definition.angle = frame.angle;
        definition.linearVelocity = ToMetres(rigidbody._velocity, unitsPerMetre);
        // The rigidbody keeps degrees per second, while Box2D takes radians.
        definition.angularVelocity = glm::radians(rigidbody._angularVelocity);
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&entry);
        entry.body = world.CreateBody(&definition);
        // Recording the present transform keeps the next sync from taking it for a move by the
        // game.
        entry.syncedMatrix = transform.GetLocalToWorldMatrix();
        entry.syncedAngle = frame.angle;
        entry.syncedRotation = transform.GetRotation();
        rigidbody._body = entry.body;
        ApplySettings(entry);
    }

    void RemoveBody(Rigidbody2D& rigidbody) {
        BodyEntry* entry = registry.Find(&rigidbody);
        if (entry == nullptr) {
            return;
        }
        // Destroying the body frees its fixtures, so the entries must let go of their pointers
        // first; a later Detach would otherwise destroy them twice.
        for (const auto& collider : registry.Colliders()) {
            if (collider->body == entry) {
                // Rebuilt as static colliders, or parts of another body, at the next sync.
                collider->fixtures.clear();
                collider->body = nullptr;
                collider->built = false;
            }
        }
        world.DestroyBody(entry->body);
        rigidbody._body = nullptr;
        registry.RemoveBody(*entry);
    }

    // Bodies.

    static b2BodyType TypeOf(Rigidbody2D::BodyType type) {
        switch (type) {
        case Rigidbody2D::BodyType::Kinematic:
            return b2_kinematicBody;
        case Rigidbody2D::BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
        }
    }

    // ApplyMass has to come last: changing the type or the fixed rotation makes Box2D work out the
    // mass from the shapes again. Waking the body lets new settings, such as another gravity
    // scale, act on one that was asleep.
    void ApplySettings(BodyEntry& entry) {
        const Rigidbody2D& rigidbody = *entry.rigidbody;
        b2Body& body = *entry.body;
        body.SetType(TypeOf(rigidbody._type));
        body.SetGravityScale(rigidbody._gravityScale);
        body.SetLinearDamping(rigidbody._drag);
        body.SetAngularDamping(rigidbody._angularDrag);
        body.SetFixedRotation(rigidbody.GetFreezeRotation());
        body.SetBullet(rigidbody._continuous);
        body.SetAwake(true);
        ApplyMass(entry);
    }

    void ApplySettings(Rigidbody2D& rigidbody) {
        if (BodyEntry* entry = registry.Find(&rigidbody)) {
            ApplySettings(*entry);
        }
    }

    // Box2D derives mass from the shapes; the body's own mass replaces it, spread the same way.
    static void ApplyMass(BodyEntry& entry) {
        // Only dynamic bodies have a mass to set, but the flag is cleared for the others too, so
        // they are not visited again until their fixtures change.
        entry.fixturesChanged = false;
        b2Body& body = *entry.body;
        if (body.GetType() != b2_dynamicBody) {
            return;
        }
        body.ResetMassData();
        b2MassData mass;
        body.GetMassData(&mass);
        const float wanted = entry.rigidbody->_mass;
        // The squared distance from the body's origin to its centre of mass.
        const float offCenter = b2Dot(mass.center, mass.center);
        if (mass.mass > 0.0f) {
            // Box2D gives inertia about the body's origin. Only the part about the centre of mass
            // scales with the mass ratio; the offset part is added again for the new mass. With
            // shape mass 1, inertia 4.5 and squared distance 4, the central part is 0.5; for a
            // wanted mass of 3 the result is 1.5 + 12 = 13.5.
            const float centralInertia = mass.I - mass.mass * offCenter;
            mass.I = centralInertia * (wanted / mass.mass) + wanted * offCenter;
        } else {
            // Triggers and edges carry no mass, so a body made only of them has its centre at its
            // origin. Without inertia Box2D does not let contacts turn it.
            mass.center.SetZero();
            mass.I = 0.0f;
        }
        mass.mass = wanted;
        body.SetMassData(&mass);
    }

    void FollowObject(BodyEntry& entry) {
        const Transform& transform = entry.rigidbody->GetTransform();
        const glm::mat4 matrix = transform.GetLocalToWorldMatrix();
        // An exact comparison is enough, because AfterStep records the matrix it has written
        // itself. Anything else that changes it, a moved parent included, puts the body at the
        // object's new place without touching its velocity.
        if (matrix == entry.syncedMatrix) {
            return;
        }
        const Frame frame = FrameOf(transform);
        entry.body->SetTransform(ToMetres(frame.position, unitsPerMetre), frame.angle);
        entry.body->SetAwake(true);
        entry.syncedMatrix = matrix;
        entry.syncedAngle = frame.angle;
        entry.syncedRotation = transform.GetRotation();
    }

    Frame BodyFrame(const BodyEntry& entry) const {
        return {ToUnits(entry.body->GetPosition(), unitsPerMetre), entry.body->GetAngle()};
    }

    // Colliders.

    void Detach(ColliderEntry& entry) {
        // A static collider's fixtures go with its own body, while those on a shared body must be
        // destroyed one by one. Either way the entry ends up without fixtures and belonging to no
        // body.
        if (entry.ownBody != nullptr) {
            world.DestroyBody(entry.ownBody);
            entry.ownBody = nullptr;
        } else if (entry.body != nullptr) {
            for (b2Fixture* fixture : entry.fixtures) {
                entry.body->body->DestroyFixture(fixture);
            }
            entry.body->fixturesChanged = true;
        }
        entry.fixtures.clear();
        entry.body = nullptr;
    }

    void Build(ColliderEntry& entry, BodyEntry* body, const Geometry& geometry) {
        Detach(entry);
        // The state is recorded before the shape is made, so a shape that is turned down and
        // logged is not tried again at every sync, only after something about it changes.
        entry.built = true;
        entry.body = body;
        entry.geometry = geometry;
        entry.trigger = entry.collider->IsTrigger();
        b2Body* carrier = nullptr;
        if (body != nullptr) {
            carrier = body->body;
            body->fixturesChanged = true;
        } else {
            // Without a rigidbody the collider gets a static body at its own object, so moving the
            // object later only moves that body and needs no rebuild.
            const Frame frame = FrameOf(entry.collider->GetTransform());
            b2BodyDef definition;
            definition.type = b2_staticBody;
            definition.position = ToMetres(frame.position, unitsPerMetre);
            definition.angle = frame.angle;
            entry.ownBody = carrier = world.CreateBody(&definition);
            entry.ownMatrix = entry.collider->GetTransform().GetLocalToWorldMatrix();
        }
        b2FixtureDef definition;
        definition.density = entry.trigger ? 0.0f : 1.0f; // triggers carry no mass
        // Friction and bounciness are read only here, so a change to them waits for the next
        // rebuild.
        definition.friction = entry.collider->GetFriction();
        definition.restitution = entry.collider->GetBounciness();
        definition.isSensor = entry.trigger;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&entry);
        const auto add = [&](const b2Shape& shape) {
            // Box2D copies the shape when it creates the fixture, so pointing to a local one is
            // enough.
            definition.shape = &shape;
            entry.fixtures.push_back(carrier->CreateFixture(&definition));
        };
        switch (geometry.kind) {
        case Collider2D::Shape::Kind::Circle: {
            b2CircleShape circle;
            circle.m_p = ToMetres(geometry.center, unitsPerMetre);
            circle.m_radius = std::max(geometry.radius / unitsPerMetre, MinimumRadius);
            add(circle);
            break;
        }
        case Collider2D::Shape::Kind::Polygon:
            AddPolygon(entry, add);
            break;
        case Collider2D::Shape::Kind::Edges:
            AddEdges(entry, add);
            break;
        }
    }

    template <class Add> void AddPolygon(const ColliderEntry& entry, const Add& add) const {
        std::vector<b2Vec2> corners;
        for (const glm::vec2& point : entry.geometry.points) {
            corners.push_back(ToMetres(point, unitsPerMetre));
        }
        // The hull puts mirrored or unordered corners into counter-clockwise order and drops
        // needless ones before they are counted.
        const std::vector<b2Vec2> hull = ConvexHull(corners);
        // Box2D welds polygon corners that nearly coincide, so such a hull might not come out as
        // given.
        const bool closeCorners = std::any_of(hull.begin(), hull.end(), [&](const b2Vec2& a) {
            return std::any_of(hull.begin(), hull.end(),
                               [&](const b2Vec2& b) { return &a != &b && TooClose(a, b); });
        });
        if (hull.size() < 3 || hull.size() > b2_maxPolygonVertices || closeCorners ||
            Area(hull) <= b2_linearSlop * b2_linearSlop) {
            log.Write("[Physics2D] " + entry.collider->GetGameObject().GetName() +
                      ": the polygon needs 3 to 8 corners around a real area; it has no shape");
            return;
        }
        b2PolygonShape polygon;
        polygon.Set(hull.data(), static_cast<int32>(hull.size()));
        add(polygon);
    }

    template <class Add> void AddEdges(const ColliderEntry& entry, const Add& add) const {
        std::vector<b2Vec2> line;
        for (const glm::vec2& point : entry.geometry.points) {
            const b2Vec2 next = ToMetres(point, unitsPerMetre);
            // Measured from the last point kept, not the last one read. With the usual slop of
            // 0.005 metres, points at 0, 0.001 and 1 leave the single edge from 0 to 1.
            if (line.empty() || !TooClose(line.back(), next)) {
                line.push_back(next);
            }
        }
        if (line.size() < 2) {
            log.Write("[Physics2D] " + entry.collider->GetGameObject().GetName() +
                      ": the edges need 2 points apart; they have no shape");
            return;
        }
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            b2EdgeShape edge;
            // Each edge becomes a fixture of its own; Meet and Cast bring them together again
            // under their collider.
            edge.SetTwoSided(line[i], line[i + 1]);
            add(edge);
        }
    }

    void FollowObject(ColliderEntry& entry) {
        const Transform& transform = entry.collider->GetTransform();
        const glm::mat4 matrix = transform.GetLocalToWorldMatrix();
        // A collider on a rigidbody has no body of its own to move; its place is part of its
        // geometry.
        if (entry.ownBody == nullptr || matrix == entry.ownMatrix) {
            return;
        }
        entry.ownMatrix = matrix;
        const Frame frame = FrameOf(transform);
        entry.ownBody->SetTransform(ToMetres(frame.position, unitsPerMetre), frame.angle);
    }

    void Sync() {
        // Bodies come first, because the geometry of their colliders is measured against the place
        // they have now.
        for (const auto& body : registry.Bodies()) {
            FollowObject(*body);
        }
        for (const auto& entry : registry.Colliders()) {
            Collider2D& collider = *entry->collider;
            // A rigidbody may be enabled but not registered yet. Find then gives nullptr, and the
            // collider is static until the body joins.
            BodyEntry* body = registry.Find(collider.GetAttachedRigidbody());
            const Geometry geometry =
                GeometryIn(collider, body != nullptr ? BodyFrame(*body) : FrameOf(collider.GetTransform()));
            // A turn about x or y, or a new scale, shows up as changed geometry even on a static
            // collider. A plain move or a turn about z does not, and is left to FollowObject.
            if (!entry->built || body != entry->body || collider.IsTrigger() != entry->trigger ||
                !geometry.IsNear(entry->geometry)) {
                Build(*entry, body, geometry);
            } else {
                FollowObject(*entry);
            }
        }
        // Left to the end so that each body is worked out once, however many of its colliders
        // changed.
        for (const auto& body : registry.Bodies()) {
            if (body->fixturesChanged) {
                ApplyMass(*body);
            }
        }
    }

    void Rescale(float oldUnitsPerMetre) {
        // Keeps speeds the same in world units: going from 1 to 100 units per metre, 5 metres per
        // second becomes 0.05, still 5 units per second.
        const float ratio = oldUnitsPerMetre / unitsPerMetre;
        for (const auto& entry : registry.Bodies()) {
            entry->body->SetLinearVelocity(ratio * entry->body->GetLinearVelocity());
            // No transform has this matrix, so the next sync puts every body at its place in the
            // new scale.
            entry->syncedMatrix = glm::mat4(0.0f);
        }
        for (const auto& entry : registry.Colliders()) {
            entry->built = false;
        }
    }

    // Stepping.

    void Step(float seconds) {
        // Every body's velocity is saved before Box2D moves anything, so both sides of a contact
        // report speeds from the same moment.
        for (const auto& entry : registry.Bodies()) {
            BeforeStep(*entry, seconds);
        }
        world.Step(seconds, VelocityIterations, PositionIterations);
        for (const auto& entry : registry.Bodies()) {
            AfterStep(*entry);
        }
    }

    void BeforeStep(BodyEntry& entry, float seconds) {
        Rigidbody2D& rigidbody = *entry.rigidbody;
        b2Body& body = *entry.body;
        // Saved before the frozen axes are cleared and before a move replaces the velocity, so a
        // collision reports neither change.
        entry.velocityBeforeStep = ToUnits(body.GetLinearVelocity(), unitsPerMetre);
        entry.heldPosition = body.GetPosition();
        b2Vec2 velocity = body.GetLinearVelocity();
        velocity.x = (rigidbody._constraints & Rigidbody2D::FreezePositionX) != 0 ? 0.0f : velocity.x;
        velocity.y = (rigidbody._constraints & Rigidbody2D::FreezePositionY) != 0 ? 0.0f : velocity.y;
        body.SetLinearVelocity(velocity);
        // Only kinematic bodies are carried to a target, by the velocity that covers the way in
        // one step: 0.1 metres in 0.02 seconds takes 5 metres per second. The step length must be
        // above 0.
        entry.moving = rigidbody._moveTarget.has_value() && body.GetType() == b2_kinematicBody;
        if (entry.moving) {
            entry.velocityBeforeMove = body.GetLinearVelocity();
            const b2Vec2 target = ToMetres(*rigidbody._moveTarget, unitsPerMetre);
            body.SetLinearVelocity((1.0f / seconds) * (target - body.GetPosition()));
            body.SetAwake(true);
        }
        // A target counts for one step and is dropped even when the body is not kinematic.
        rigidbody._moveTarget.reset();
    }

    void AfterStep(BodyEntry& entry) {
        Rigidbody2D& rigidbody = *entry.rigidbody;
        b2Body& body = *entry.body;
        if (entry.moving) {
            // The velocity of the move was only a means to reach the target; the body goes on with
            // the one it had.
            body.SetLinearVelocity(entry.velocityBeforeMove);
        }
        if (body.GetType() == b2_staticBody || !body.IsAwake()) {
            return;
        }
        b2Vec2 position = body.GetPosition();
        const bool holdX = (rigidbody._constraints & Rigidbody2D::FreezePositionX) != 0;
        const bool holdY = (rigidbody._constraints & Rigidbody2D::FreezePositionY) != 0;
        // Clearing the velocity beforehand does not stop gravity and contacts from pushing during
        // the step, so frozen axes are put back. Held at y 3 and pushed to 2.9, the body returns
        // to 3 and keeps its new x.
        if (holdX || holdY) {
            position.x = holdX ? entry.heldPosition.x : position.x;
            position.y = holdY ? entry.heldPosition.y : position.y;
            body.SetTransform(position, body.GetAngle());
            const b2Vec2 velocity = body.GetLinearVelocity();
            body.SetLinearVelocity({holdX ? 0.0f : velocity.x, holdY ? 0.0f : velocity.y});
        }
        Transform& transform = rigidbody.GetTransform();
        const glm::vec2 placed = ToUnits(position, unitsPerMetre);
        // The plane has no depth, so the object keeps its own z.
        transform.SetPosition({placed.x, placed.y, transform.GetPosition().z});
        // Only the turn since the last agreement is applied, about the world's z. From 0.5 to 0.6
        // radians that is 0.1, and any tilt about x or y survives.
        const float turn = body.GetAngle() - entry.syncedAngle;
        transform.SetRotation(glm::angleAxis(turn, glm::vec3(0.0f, 0.0f, 1.0f)) * entry.syncedRotation);
        // Read back rather than computed, so rounding inside the transform does not look like a
        // move by the game at the next sync.
        entry.syncedMatrix = transform.GetLocalToWorldMatrix();
        entry.syncedAngle = body.GetAngle();
        entry.syncedRotation = transform.GetRotation();
    }

    // Contacts.

    Registry::Touches CollectTouches() const {
        // Gathers the contacts by pair of colliders: a line of edges may touch something with
        // several fixtures, and their points all go into one touch.
        Registry::Touches now;
        for (const b2Contact* contact = world.GetContactList(); contact != nullptr;
             contact = contact->GetNext()) {
            // Box2D also lists pairs whose bounding boxes overlap while the shapes are still
            // apart.
            if (!contact->IsTouching()) {
                continue;
            }
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            const auto [touch, sign] =
                registry.Meet(now, *EntryOf(contact->GetFixtureA()), *EntryOf(contact->GetFixtureB()));
            // An overlap is recorded by Meet alone; triggers hear of no contact points.
            if (touch.trigger) {
                continue;
            }
            // Box2D's normal points from fixture A toward B.
            const glm::vec2 normal = -sign * glm::vec2(manifold.normal.x, manifold.normal.y);
            for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
                touch.seenByA.contacts.push_back({ToUnits(manifold.points[i], unitsPerMetre), normal,
                                                  manifold.separations[i] * unitsPerMetre});
            }
        }
        return now;
    }

    // Queries.

    struct Filter {
        // Chooses what a query may find. The trigger flag is the one the fixtures were built with,
        // while the layer is read from the collider at the time of the query.
        std::uint32_t layerMask;
        bool hitTriggers;
        bool Accepts(const ColliderEntry& entry) const {
            return (hitTriggers || !entry.trigger) &&
                   LayerMask::Contains(layerMask, entry.collider->GetLayer());
        }
    };

    RaycastHit2D HitOf(const ColliderEntry& entry) const {
        RaycastHit2D hit;
        hit.collider = entry.collider;
        hit.rigidbody = entry.body != nullptr ? entry.body->rigidbody : nullptr;
        return hit;
    }

    std::vector<Collider2D*> CollidersAt(const glm::vec2& point, const Filter& filter) {
        struct Query final : b2QueryCallback {
            b2Vec2 point;
            Filter filter;
            std::vector<Collider2D*> found;
            bool ReportFixture(b2Fixture* fixture) override {
                const ColliderEntry* entry = EntryOf(fixture);
                // The box only narrows the search; TestPoint decides. Box2D's edges contain no
                // point, so edge colliders are not found here.
                if (filter.Accepts(*entry) && fixture->TestPoint(point) &&
                    std::find(found.begin(), found.end(), entry->collider) == found.end()) {
                    found.push_back(entry->collider);
                }
                return true;
            }
        } query;
        query.point = ToMetres(point, unitsPerMetre);
        query.filter = filter;
        // Expects a synced world: the callers sync before they ask.
        b2AABB box;
        box.lowerBound = query.point - b2Vec2(b2_linearSlop, b2_linearSlop);
        box.upperBound = query.point + b2Vec2(b2_linearSlop, b2_linearSlop);
        world.QueryAABB(&query, box);
        return query.found;
    }

    std::vector<RaycastHit2D> Cast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                   const Filter& filter, bool all) {
        // An endless distance is cut to the limit. The negated test below turns away negative
        // distances and also NaN, for which every comparison is false.
        const float length = std::min(distance, MaxRayDistance);
        if (!(length >= 0.0f) || glm::length(direction) == 0.0f) {
            return {};
        }
        Sync();
        const glm::vec2 unit = glm::normalize(direction);
        std::vector<RaycastHit2D> hits;
        // A ray that starts inside a collider meets it at once.
        for (Collider2D* inside : CollidersAt(origin, filter)) {
            RaycastHit2D hit = HitOf(*registry.Find(*inside));
            hit.point = origin;
            hit.normal = -unit;
            hits.push_back(hit);
        }
        struct Collector final : b2RayCastCallback {
            const Impl* impl;
            Filter filter;
            bool all;
            float length;
            std::vector<RaycastHit2D> found;
            float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                                float fraction) override {
                const ColliderEntry* entry = EntryOf(fixture);
                if (!filter.Accepts(*entry)) {
                    // Tells Box2D to ignore this fixture and carry on with the ray as it is.
                    return -1.0f;
                }
                RaycastHit2D hit = impl->HitOf(*entry);
                hit.point = ToUnits(point, impl->unitsPerMetre);
                hit.normal = {normal.x, normal.y};
                hit.distance = fraction * length;
                if (all) {
                    found.push_back(hit);
                    // Leaves the ray at full length, so fixtures further on are reported too, in
                    // no set order.
                    return 1.0f;
                }
                // Returning the fraction cuts the ray off at this hit. Whatever is reported later
                // is nearer, so replacing the hit leaves the nearest one.
                found.assign(1, hit);
                return fraction;
            }
        } collector;
        collector.impl = this;
        collector.filter = filter;
        collector.all = all;
        collector.length = length;
        // Box2D needs a ray of some length; at distance 0 only the colliders around the origin
        // count.
        if (length > 0.0f) {
            world.RayCast(&collector, ToMetres(origin, unitsPerMetre),
                          ToMetres(origin + unit * length, unitsPerMetre));
        }
        for (const RaycastHit2D& hit : collector.found) {
            // A line of edges is met once, where it is met first.
            const auto same = std::find_if(hits.begin(), hits.end(),
                                           [&](const auto& h) { return h.collider == hit.collider; });
            if (same == hits.end()) {
                hits.push_back(hit);
            } else if (hit.distance < same->distance) {
                *same = hit;
            }
        }
        // Hits come in the order Box2D's tree gives them, so the nearest is first only after
        // sorting.
        std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
            return a.distance < b.distance;
        });
        if (!all && hits.size() > 1) {
            hits.resize(1);
        }
        return hits;
    }

    bool Contains(const Collider2D& collider, const glm::vec2& point) {
        Sync();
        // A collider outside this world has no entry and contains nothing.
        const ColliderEntry* entry = registry.Find(collider);
        const b2Vec2 at = ToMetres(point, unitsPerMetre);
        return entry != nullptr && std::any_of(entry->fixtures.begin(), entry->fixtures.end(),
                                               [&](b2Fixture* f) { return f->TestPoint(at); });
    }
};

PhysicsWorld2D::PhysicsWorld2D(Log& log)
    : _impl(std::make_unique<Impl>(log, _unitsPerMetre)) {}

PhysicsWorld2D::~PhysicsWorld2D() = default;

// The world is made on first use and then shared by everything in the application.
PhysicsWorld2D& PhysicsWorld2D::For(Application& app) {
    if (auto* world = app.GetSystem<PhysicsWorld2D>()) {
        return *world;
    }
    return app.AddSystem(std::make_unique<PhysicsWorld2D>(app.GetLog()));
}

void PhysicsWorld2D::SetUnitsPerMetre(float unitsPerMetre) {
    // Written as a negation so that NaN is turned down along with 0 and negative values.
    if (!(unitsPerMetre > 0.0f)) {
        _impl->log.Write("[Physics2D] units per metre must be above 0; kept at " +
                         std::to_string(_unitsPerMetre));
        return;
    }
    const float old = _unitsPerMetre;
    // Must change before Rescale, which reads the new value through its reference and gets the old
    // one as an argument.
    _unitsPerMetre = unitsPerMetre;
    _impl->Rescale(old);
}

glm::vec2 PhysicsWorld2D::GetGravity() const {
    return ToUnits(_impl->world.GetGravity(), _unitsPerMetre);
}

// Taken in world units: at 100 units per metre, (0, -981) is stored as (0, -9.81). A later change
// of scale therefore changes what GetGravity returns.
void PhysicsWorld2D::SetGravity(const glm::vec2& gravity) {
    _impl->world.SetGravity(ToMetres(gravity, _unitsPerMetre));
}

std::optional<RaycastHit2D> PhysicsWorld2D::Raycast(const glm::vec2& origin, const glm::vec2& direction,
                                                    float distance, std::uint32_t layerMask,
                                                    bool hitTriggers) {
    std::vector<RaycastHit2D> hits =
        _impl->Cast(origin, direction, distance, {layerMask, hitTriggers}, false);
    return hits.empty() ? std::nullopt : std::optional<RaycastHit2D>(hits.front());
}

std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                                     float distance, std::uint32_t layerMask,
                                                     bool hitTriggers) {
    return _impl->Cast(origin, direction, distance, {layerMask, hitTriggers}, true);
}

// When several colliders cover the point, this is the one the query met first, not the topmost or
// nearest.
Collider2D* PhysicsWorld2D::OverlapPoint(const glm::vec2& point, std::uint32_t layerMask, bool hitTriggers) {
    const std::vector<Collider2D*> found = OverlapPointAll(point, layerMask, hitTriggers);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(const glm::vec2& point, std::uint32_t layerMask,
                                                         bool hitTriggers) {
    _impl->Sync();
    return _impl->CollidersAt(point, {layerMask, hitTriggers});
}

void PhysicsWorld2D::SyncTransforms() {
    _impl->Sync();
}

void PhysicsWorld2D::FixedStep(float seconds) {
    // With nothing registered there are no touches to end either, since a collider that leaves
    // takes its touches with it.
    if (_impl->registry.Colliders().empty() && _impl->registry.Bodies().empty()) {
        return;
    }
    _impl->Sync();
    _impl->Step(seconds);
    // Listeners hear of touches once Box2D's step is over, because they may add or remove
    // colliders and bodies, which Box2D forbids during a step. The transforms already hold the new
    // places by then.
    _impl->registry.Report(_impl->CollectTouches());
}

void PhysicsWorld2D::Add(Collider2D& collider) {
    _impl->registry.AddCollider(collider);
    _impl->Sync();
}

void PhysicsWorld2D::Remove(Collider2D& collider) {
    _impl->RemoveCollider(collider);
}

void PhysicsWorld2D::Add(Rigidbody2D& rigidbody) {
    _impl->AddBody(rigidbody);
    // The sync takes colliders on this object and its children, until now static or part of a body
    // further up, into the new body.
    _impl->Sync();
}

void PhysicsWorld2D::Remove(Rigidbody2D& rigidbody) {
    _impl->RemoveBody(rigidbody);
}

void PhysicsWorld2D::ApplySettings(Rigidbody2D& rigidbody) {
    _impl->ApplySettings(rigidbody);
}

bool PhysicsWorld2D::Contains(const Collider2D& collider, const glm::vec2& point) {
    return _impl->Contains(collider, point);
}

} // namespace engine
