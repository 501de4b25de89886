#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"

struct b2Body;

namespace engine {

class PhysicsWorld2D;

// A 2D body moved by the physics world in its object's x/y plane. Its shape is made of the 2D
// colliders on its object and on children that have no body of their own. A dynamic body falls
// and is pushed; a kinematic one moves only by its velocity or MovePosition and pushes dynamic
// bodies aside; a static one stays. After each step a moving body writes its position (z kept)
// and its turn about z back to its object; moving the object by hand teleports the body.
// Rotations are in degrees; the mass is set, not derived from the shapes.
class Rigidbody2D final : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };
    enum Constraints : unsigned {
        None = 0,
        FreezePositionX = 1u << 0,
        FreezePositionY = 1u << 1,
        FreezeRotation = 1u << 2,
        FreezePosition = FreezePositionX | FreezePositionY,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    BodyType GetBodyType() const { return _type; }
    void SetBodyType(BodyType type);
    bool IsKinematic() const { return _type == BodyType::Kinematic; }
    // Kinematic, or back to dynamic.
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }
    float GetMass() const { return _mass; }
    void SetMass(float mass);
    float GetGravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    float GetDrag() const { return _drag; }
    void SetDrag(float drag);
    float GetAngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    unsigned GetConstraints() const { return _constraints; }
    void SetConstraints(unsigned constraints);
    bool GetFreezeRotation() const { return (_constraints & FreezeRotation) != 0; }
    void SetFreezeRotation(bool freeze);
    // Sweeps a fast body between steps so that it does not pass through thin colliders.
    bool GetContinuousCollision() const { return _continuous; }
    void SetContinuousCollision(bool continuous);

    // World units per second.
    glm::vec2 GetVelocity() const;
    void SetVelocity(const glm::vec2& velocity);
    // Degrees per second, counter-clockwise.
    float GetAngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Forces reach dynamic bodies only. Torques turn counter-clockwise.
    void AddForce(const glm::vec2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint,
                            ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    glm::vec2 GetPosition() const;
    // Degrees about z.
    float GetRotation() const;
    // A kinematic body travels there during the next step (pushing what lies in its way); any
    // other is put there.
    void MovePosition(const glm::vec2& position);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    void ApplySettings();
    bool IsSimulated() const { return _body != nullptr && _type == BodyType::Dynamic; }

    PhysicsWorld2D* _world = nullptr;
    b2Body* _body = nullptr; // owned by the world while the component is enabled
    BodyType _type = BodyType::Dynamic;
    float _mass = 1.0f;
    float _gravityScale = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    unsigned _constraints = None;
    bool _continuous = false;
    std::optional<glm::vec2> _moveTarget;
    glm::vec2 _velocity{0.0f};
    float _angularVelocity = 0.0f;
};

} // namespace engine
