#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"

class btRigidBody;

namespace engine {

class PhysicsWorld3D;

// A 3D body moved by the physics world. Its shape is made of the colliders on its object and on
// children that have no body of their own. A dynamic body writes its pose back to its object after
// each step; a kinematic one follows its object (moved by the game) and pushes dynamic bodies
// aside. Moving a body's object by hand teleports it. Angular velocities are in radians per second.
class Rigidbody final : public Component {
public:
    enum Constraints : unsigned {
        None = 0,
        FreezePositionX = 1u << 1,
        FreezePositionY = 1u << 2,
        FreezePositionZ = 1u << 3,
        FreezeRotationX = 1u << 4,
        FreezeRotationY = 1u << 5,
        FreezeRotationZ = 1u << 6,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    float GetMass() const { return _mass; }
    void SetMass(float mass);
    bool GetUseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    // The share of velocity lost each second is about drag (0: none).
    float GetDrag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag > 0.0f ? drag : 0.0f; }
    float GetAngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = drag > 0.0f ? drag : 0.0f; }
    unsigned GetConstraints() const { return _constraints; }
    void SetConstraints(unsigned constraints);
    // Sweeps fast bodies between steps so that they do not pass through thin colliders.
    bool GetContinuousCollision() const { return _continuous; }
    void SetContinuousCollision(bool continuous);

    glm::vec3 GetVelocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 GetAngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);

    // Forces reach dynamic bodies only.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    glm::vec3 GetPosition() const;
    glm::quat GetRotation() const;
    // A kinematic body sweeps to the new pose in the next step (pushing what lies in its way); a
    // dynamic one is put there.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld3D;

    void ApplySettings();
    bool IsSimulated() const { return _body != nullptr && !_kinematic; }

    PhysicsWorld3D* _world = nullptr;
    btRigidBody* _body = nullptr; // owned by the world while the component is enabled
    float _mass = 1.0f;
    bool _useGravity = true;
    bool _kinematic = false;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    unsigned _constraints = None;
    bool _continuous = false;
    bool _sweptMove = false;
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
};

} // namespace engine
