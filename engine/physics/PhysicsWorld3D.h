#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/FrameSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Application;
class Collider;
class Log;
class Rigidbody;

// The 3D physics of the running scenes, on Bullet. Made on the first collider or body
// (For(app)); bodies and colliders join it while they are enabled and leave it when disabled or
// destroyed. Each fixed step it reads the poses the game gave its objects, steps, writes the
// dynamic bodies' poses back, then tells the objects' CollisionListener components of contacts
// and trigger overlaps. Contacts need a dynamic body on one side; trigger overlaps a body on one
// side (a kinematic one will do).
class PhysicsWorld3D final : public FrameSystem {
public:
    // Rays are cut at this length.
    static constexpr float MaxRayDistance = 10000.0f;
    // Colliders closer than this count as touching.
    static constexpr float ContactOffset = 0.01f;

    explicit PhysicsWorld3D(Log& log);
    ~PhysicsWorld3D() override;
    PhysicsWorld3D(const PhysicsWorld3D&) = delete;
    PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;

    // The application's world, made on first use.
    static PhysicsWorld3D& For(Application& app);

    glm::vec3 GetGravity() const { return _gravity; }
    void SetGravity(const glm::vec3& gravity);

    // The nearest collider along the ray, on a layer of the mask. Rays starting inside a collider
    // do not see it. Triggers count unless `hitTriggers` is false.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = MaxRayDistance,
                                      std::uint32_t layerMask = LayerMask::DefaultRaycastLayers,
                                      bool hitTriggers = true);
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = MaxRayDistance,
                                      std::uint32_t layerMask = LayerMask::DefaultRaycastLayers,
                                      bool hitTriggers = true) {
        return Raycast(Ray{origin, direction}, maxDistance, layerMask, hitTriggers);
    }
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = MaxRayDistance,
                                       std::uint32_t layerMask = LayerMask::DefaultRaycastLayers,
                                       bool hitTriggers = true);

    // Takes in the poses, shapes and settings the game changed since the last step. Steps and
    // queries do it by themselves.
    void SyncTransforms();

    void FixedStep(float seconds) override;

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    void ApplySettings(Rigidbody& rigidbody);

    std::unique_ptr<Impl> _impl;
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
};

} // namespace engine
