#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/FrameSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Application;
class Collider2D;
class Log;
class Rigidbody2D;

// The 2D physics of the running scenes, on Box2D, in the x/y plane. Made on the first 2D collider
// or body (For(app)); bodies and colliders join it while they are enabled and leave it when
// disabled or destroyed. Each fixed step it reads the poses the game gave its objects, steps,
// writes the moving bodies' poses back, then tells the objects' CollisionListener2D components of
// contacts and trigger overlaps, which need a dynamic body on one side.
//
// The game works in world units; the world converts them to the metres Box2D is tuned for by
// its units-per-metre scale (1 by default: a world unit is a metre). A game laid out in canvas
// units would set 100. Gravity is kept in metres per second squared, so it stays real whatever
// the scale.
class PhysicsWorld2D final : public FrameSystem {
public:
    // Rays are cut at this length (world units).
    static constexpr float MaxRayDistance = 10000.0f;

    explicit PhysicsWorld2D(Log& log);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // The application's world, made on first use.
    static PhysicsWorld2D& For(Application& app);

    float GetUnitsPerMetre() const { return _unitsPerMetre; }
    void SetUnitsPerMetre(float unitsPerMetre);
    // World units per second squared.
    glm::vec2 GetGravity() const;
    void SetGravity(const glm::vec2& gravity);

    // The nearest collider along the ray, on a layer of the mask; triggers count unless
    // `hitTriggers` is false.
    std::optional<RaycastHit2D> Raycast(const glm::vec2& origin, const glm::vec2& direction,
                                        float distance = MaxRayDistance,
                                        std::uint32_t layerMask = LayerMask::DefaultRaycastLayers,
                                        bool hitTriggers = true);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit2D> RaycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                         float distance = MaxRayDistance,
                                         std::uint32_t layerMask = LayerMask::DefaultRaycastLayers,
                                         bool hitTriggers = true);
    // A collider that holds the point, or nullptr.
    Collider2D* OverlapPoint(const glm::vec2& point,
                             std::uint32_t layerMask = LayerMask::DefaultRaycastLayers,
                             bool hitTriggers = true);
    std::vector<Collider2D*> OverlapPointAll(const glm::vec2& point,
                                             std::uint32_t layerMask = LayerMask::DefaultRaycastLayers,
                                             bool hitTriggers = true);

    // Takes in the poses, shapes and settings the game changed since the last step. Steps and
    // queries do it by themselves.
    void SyncTransforms();

    void FixedStep(float seconds) override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct Impl;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& rigidbody);
    void Remove(Rigidbody2D& rigidbody);
    void ApplySettings(Rigidbody2D& rigidbody);
    bool Contains(const Collider2D& collider, const glm::vec2& point);

    std::unique_ptr<Impl> _impl;
    float _unitsPerMetre = 1.0f;
};

} // namespace engine
