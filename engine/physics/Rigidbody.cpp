/*
 * Links a component's stored settings and velocities to the Bullet body that the 3D physics world
 * keeps for it. Setters record the value first and then pass it on, so they also work while there
 * is no body. Forces and torques are not recorded: without a dynamic body they are dropped.
 * OnEnable joins the world, and OnDisable saves the current velocities before leaving it. Velocity
 * and force calls on a dynamic body also wake it, because Bullet does not move a sleeping one.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld3D.h"

namespace engine {

using bullet::ToBullet;
using bullet::ToGlm;

void Rigidbody::SetMass(float mass) {
    // Bullet takes a mass of 0 to mean an immovable body, so zero and negative values become
    // 0.000001.
    _mass = std::max(mass, 1e-6f);
    ApplySettings();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    ApplySettings();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_kinematic != kinematic) {
        _kinematic = kinematic;
        ApplySettings();
    }
}

void Rigidbody::SetConstraints(unsigned constraints) {
    _constraints = constraints;
    ApplySettings();
}

void Rigidbody::SetContinuousCollision(bool continuous) {
    _continuous = continuous;
    ApplySettings();
}

void Rigidbody::ApplySettings() {
    if (_world != nullptr) {
        _world->ApplySettings(*this);
    }
}

glm::vec3 Rigidbody::GetVelocity() const {
    return _body != nullptr ? ToGlm(_body->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    _velocity = velocity;
    if (IsSimulated()) {
        // Bullet stores a set velocity unfiltered, so the linear factor is multiplied in here to
        // keep axes with a factor of 0 still.
        _body->setLinearVelocity(ToBullet(velocity) * _body->getLinearFactor());
        _body->activate(true);
    }
}

glm::vec3 Rigidbody::GetAngularVelocity() const {
    return _body != nullptr ? ToGlm(_body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    _angularVelocity = radiansPerSecond;
    if (IsSimulated()) {
        _body->setAngularVelocity(ToBullet(radiansPerSecond) * _body->getAngularFactor());
        _body->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!IsSimulated()) {
        return;
    }
    const btVector3 f = ToBullet(force);
    switch (mode) {
    case ForceMode::Force:
        _body->applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Bullet divides by the mass, so multiplying first cancels it: 6 on a mass of 2 is passed
        // as 12 and accelerates by 6.
        _body->applyCentralForce(f * _mass);
        break;
    case ForceMode::Impulse:
        _body->applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        _body->applyCentralImpulse(f * _mass);
        break;
    }
    _body->activate(true);
}

void Rigidbody::AddRelativeForce(const glm::vec3& localForce, ForceMode mode) {
    AddForce(GetTransform().TransformDirection(localForce), mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    if (!IsSimulated()) {
        return;
    }
    // Bullet wants the point as an offset from the centre of mass: centre (1, 0, 0) and point (3,
    // 0, 0) give an arm of (2, 0, 0).
    const btVector3 arm = ToBullet(worldPoint) - _body->getCenterOfMassPosition();
    const btVector3 scaled =
        ToBullet(force) *
        (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange ? _mass : 1.0f);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        _body->applyForce(scaled, arm);
    } else {
        _body->applyImpulse(scaled, arm);
    }
    _body->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!IsSimulated()) {
        return;
    }
    const btVector3 t = ToBullet(torque);
    switch (mode) {
    case ForceMode::Force:
        _body->applyTorque(t);
        break;
    case ForceMode::Impulse:
        _body->applyTorqueImpulse(t);
        break;
    case ForceMode::Acceleration:
        // Adding to the spin directly leaves out the inertia, which applyTorque would bring in.
        // One call adds one fixed step's worth: 10 with a step of 0.02 s adds 0.2 rad/s.
        _body->setAngularVelocity(_body->getAngularVelocity() +
                                  t * _body->getAngularFactor() * App().GetTime().FixedDeltaTime());
        break;
    case ForceMode::VelocityChange:
        _body->setAngularVelocity(_body->getAngularVelocity() + t * _body->getAngularFactor());
        break;
    }
    _body->activate(true);
}

glm::vec3 Rigidbody::GetPosition() const {
    return GetTransform().GetPosition();
}

glm::quat Rigidbody::GetRotation() const {
    return GetTransform().GetRotation();
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    GetTransform().SetPosition(position);
    // Only a kinematic body sweeps; for a dynamic one this clears the flag.
    _sweptMove = _kinematic;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    GetTransform().SetRotation(rotation);
    _sweptMove = _kinematic;
}

bool Rigidbody::IsSleeping() const {
    return _body != nullptr && !_body->isActive();
}

void Rigidbody::WakeUp() {
    if (_body != nullptr) {
        _body->activate(true);
    }
}

void Rigidbody::Sleep() {
    if (IsSimulated()) {
        // A sleeping Bullet body keeps its velocity, so it is zeroed first or the body would move
        // on when woken.
        _body->setLinearVelocity(btVector3(0, 0, 0));
        _body->setAngularVelocity(btVector3(0, 0, 0));
        _body->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::OnEnable() {
    _world = &PhysicsWorld3D::For(App());
    _world->Add(*this);
}

void Rigidbody::OnDisable() {
    if (_world != nullptr) {
        // Both getters read the live body, so they must run before Remove.
        _velocity = GetVelocity();
        _angularVelocity = GetAngularVelocity();
        _world->Remove(*this);
        _world = nullptr;
    }
}

} // namespace engine
