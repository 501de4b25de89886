/*
 * Keeps a component's settings in world units and degrees and converts them to the metres and
 * radians of its Box2D body. Setters store the value and hand it on when there is a world or body
 * to take it; getters prefer the live body and fall back to the stored value or the object's
 * transform. Conversions read the scale from the world, so a body may exist only while _world is
 * set. Forces are dropped unless the body is dynamic.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <box2d/b2_body.h>
#include <glm/trigonometric.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {
namespace {

b2Vec2 ToBox2D(const glm::vec2& v, float unitsPerMetre) {
    // With 100 units per metre, (250, 50) becomes (2.5, 0.5).
    return {v.x / unitsPerMetre, v.y / unitsPerMetre};
}

glm::vec2 FromBox2D(const b2Vec2& v, float unitsPerMetre) {
    return {v.x * unitsPerMetre, v.y * unitsPerMetre};
}

} // namespace

void Rigidbody2D::SetBodyType(BodyType type) {
    if (_type == type) {
        return;
    }
    _type = type;
    // Motion from the old type must not carry over, so a real change stops the body; setting the
    // same type again returned above and keeps its speed.
    _velocity = glm::vec2(0.0f);
    _angularVelocity = 0.0f;
    if (_body != nullptr) {
        _body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        _body->SetAngularVelocity(0.0f);
    }
    ApplySettings();
}

void Rigidbody2D::SetMass(float mass) {
    _mass = std::max(mass, 1e-6f);
    ApplySettings();
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    ApplySettings();
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    ApplySettings();
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    ApplySettings();
}

void Rigidbody2D::SetConstraints(unsigned constraints) {
    _constraints = constraints;
    ApplySettings();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    // Only the rotation bit changes: constraints 3 become 7 when frozen, and 7 goes back to 3.
    SetConstraints(freeze ? (_constraints | FreezeRotation) : (_constraints & ~FreezeRotation));
}

void Rigidbody2D::SetContinuousCollision(bool continuous) {
    _continuous = continuous;
    ApplySettings();
}

void Rigidbody2D::ApplySettings() {
    if (_world != nullptr) {
        _world->ApplySettings(*this);
    }
}

glm::vec2 Rigidbody2D::GetVelocity() const {
    return _body != nullptr ? FromBox2D(_body->GetLinearVelocity(), _world->GetUnitsPerMetre()) : _velocity;
}

void Rigidbody2D::SetVelocity(const glm::vec2& velocity) {
    _velocity = velocity;
    if (_body != nullptr && _type != BodyType::Static) {
        // Frozen axes are zeroed before the velocity reaches the body, while _velocity keeps the
        // value as asked. With FreezePositionX set, (4, 2) becomes (0, 2).
        glm::vec2 allowed = velocity;
        allowed.x = (_constraints & FreezePositionX) != 0 ? 0.0f : allowed.x;
        allowed.y = (_constraints & FreezePositionY) != 0 ? 0.0f : allowed.y;
        _body->SetLinearVelocity(ToBox2D(allowed, _world->GetUnitsPerMetre()));
        _body->SetAwake(true);
    }
}

float Rigidbody2D::GetAngularVelocity() const {
    return _body != nullptr ? glm::degrees(_body->GetAngularVelocity()) : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (_body != nullptr && _type != BodyType::Static && !GetFreezeRotation()) {
        _body->SetAngularVelocity(glm::radians(degreesPerSecond));
        _body->SetAwake(true);
    }
}

void Rigidbody2D::AddForce(const glm::vec2& force, ForceMode2D mode) {
    if (!IsSimulated()) {
        return;
    }
    // Only length is scaled, not mass: at 100 units per metre a force of 100 becomes 1, which
    // accelerates a mass of 2 by 0.5 metres, or 50 units, per second squared.
    const b2Vec2 f = ToBox2D(force, _world->GetUnitsPerMetre());
    if (mode == ForceMode2D::Force) {
        _body->ApplyForceToCenter(f, true);
    } else {
        _body->ApplyLinearImpulseToCenter(f, true);
    }
}

void Rigidbody2D::AddForceAtPosition(const glm::vec2& force, const glm::vec2& worldPoint, ForceMode2D mode) {
    if (!IsSimulated()) {
        return;
    }
    const float scale = _world->GetUnitsPerMetre();
    if (mode == ForceMode2D::Force) {
        // Box2D takes the point itself in world space and works out the arm, so the point is
        // scaled like a position.
        _body->ApplyForce(ToBox2D(force, scale), ToBox2D(worldPoint, scale), true);
    } else {
        _body->ApplyLinearImpulse(ToBox2D(force, scale), ToBox2D(worldPoint, scale), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!IsSimulated()) {
        return;
    }
    // Torque is force times arm: both scale with the units.
    const float scale = _world->GetUnitsPerMetre();
    // At 100 units per metre, 20000 becomes 2.
    const float metric = torque / (scale * scale);
    if (mode == ForceMode2D::Force) {
        _body->ApplyTorque(metric, true);
    } else {
        _body->ApplyAngularImpulse(metric, true);
    }
}

glm::vec2 Rigidbody2D::GetPosition() const {
    if (_body != nullptr) {
        return FromBox2D(_body->GetPosition(), _world->GetUnitsPerMetre());
    }
    const glm::vec3 position = GetTransform().GetPosition();
    return {position.x, position.y};
}

float Rigidbody2D::GetRotation() const {
    return _body != nullptr ? glm::degrees(_body->GetAngle()) : GetTransform().GetEulerAngles().z;
}

void Rigidbody2D::MovePosition(const glm::vec2& position) {
    if (_body != nullptr && _type == BodyType::Kinematic) {
        // The object is left alone here, since moving it would teleport the body. A second call
        // before the step replaces the first target.
        _moveTarget = position;
        return;
    }
    const glm::vec3 current = GetTransform().GetPosition();
    GetTransform().SetPosition({position.x, position.y, current.z});
}

bool Rigidbody2D::IsSleeping() const {
    return _body != nullptr && !_body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (_body != nullptr) {
        _body->SetAwake(true);
    }
}

void Rigidbody2D::Sleep() {
    if (_body != nullptr) {
        // Box2D clears the velocities and forces itself when a body is put to sleep.
        _body->SetAwake(false);
    }
}

void Rigidbody2D::OnEnable() {
    _world = &PhysicsWorld2D::For(App());
    _world->Add(*this);
}

void Rigidbody2D::OnDisable() {
    if (_world != nullptr) {
        // The last motion is copied out before Remove, while the getters can still read the body.
        _velocity = GetVelocity();
        _angularVelocity = GetAngularVelocity();
        _world->Remove(*this);
        _world = nullptr;
    }
}

} // namespace engine
