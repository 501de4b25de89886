/*
 * Switches between two states. In the air the body is dynamic: physics steps pull it toward the
 * nearest donut and turn it upright, until it collides with something it is moving toward. On the
 * ground it is kinematic and a child of what it landed on, until a press sends it off along its
 * own up. It starts airborne, so the first landing needs no press.
 */
#include "game/Minigame/DonutHop/DonutHopPlayer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/Minigame/DonutHop/DonutHopPlanet.h"

namespace game {
namespace {

// The shortest turn that carries one unit direction onto another.
glm::quat TurnBetween(const glm::vec3& from, const glm::vec3& to) {
    // Rounding can push the dot product of unit vectors just past 1, where acos would give NaN.
    const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const glm::vec3 axis = glm::cross(from, to);
    // Parallel directions give no usable axis: equal ones need no turn, opposite ones a half turn
    // about some perpendicular axis.
    if (glm::length(axis) < 1e-6f) {
        if (cosine > 0.0f) {
            return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        }
        // The helper axis must not be near-parallel to from, or this cross product would vanish
        // too: from = (1, 0, 0) takes y.
        const glm::vec3 side = std::abs(from.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(glm::cross(from, side)));
    }
    return glm::angleAxis(std::acos(cosine), glm::normalize(axis));
}

} // namespace

void DonutHopPlayer::Awake() {
    body = GetGameObject().GetComponent<engine::Rigidbody>();
}

// A press on the screens' buttons is theirs, not a hop.
void DonutHopPlayer::Update() {
    const engine::Input& input = App().GetInput();
    if (!airborne && input.WasPointerPressed() && !input.IsPointerTakenByUi()) {
        Jump();
    }
}

// Off the donut, pushed along its own up.
void DonutHopPlayer::Jump() {
    airborne = true;
    GetTransform().SetParent(nullptr, true);
    if (body != nullptr) {
        // A kinematic body does not respond to forces, so it turns dynamic before the push.
        body->SetKinematic(false);
        body->AddForce(GetTransform().Up() * JumpForce);
    }
}

DonutHopPlanet* DonutHopPlayer::NearestPlanet() const {
    const glm::vec3 position = GetTransform().GetPosition();
    DonutHopPlanet* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (DonutHopPlanet* planet : planets) {
        if (planet == nullptr) {
            continue;
        }
        const float distance = glm::distance(position, planet->GetTransform().GetPosition());
        if (distance < nearestDistance) {
            nearest = planet;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void DonutHopPlayer::FixedUpdate() {
    DonutHopPlanet* planet = NearestPlanet();
    if (!airborne || planet == nullptr || body == nullptr) {
        return;
    }
    const glm::vec3 toCentre = planet->GetTransform().GetPosition() - GetTransform().GetPosition();
    // At the very centre there is no direction to pull in, and normalizing a zero vector would
    // give NaN.
    if (glm::length(toCentre) > 0.0f) {
        body->AddForce(glm::normalize(toCentre) * planet->gravitationalForce);
    }
    TurnAwayFrom(*planet, App().GetTime().FixedDeltaTime());
}

void DonutHopPlayer::TurnAwayFrom(const DonutHopPlanet& planet, float deltaTime) {
    const glm::vec3 away = GetTransform().GetPosition() - planet.GetTransform().GetPosition();
    if (glm::length(away) == 0.0f) {
        return;
    }
    const glm::quat rotation = GetTransform().GetRotation();
    const glm::quat upright = TurnBetween(GetTransform().Up(), glm::normalize(away)) * rotation;
    // From a step of 0.02 s on, 50 × 0.02 = 1 and the turn is complete at once; the cap keeps
    // longer steps from overshooting.
    body->MoveRotation(glm::slerp(rotation, upright, std::min(TurnRate * deltaTime, 1.0f)));
}

// A hop lands on what it falls onto; the donut it leaves still touches it as it takes off.
void DonutHopPlayer::OnCollisionEnter(const engine::Collision& collision) {
    if (!airborne) {
        return;
    }
    engine::Transform& ground = collision.GetGameObject().GetTransform();
    const glm::vec3 toGround = ground.GetPosition() - GetTransform().GetPosition();
    const glm::vec3 approach = -collision.relativeVelocity;
    // A positive product means the hopper moves toward the other body's centre. With the ground
    // below at (0, -1, 0), falling at 5 gives 5 and lands; rising at 5 gives -5 and is ignored.
    if (glm::dot(approach, toGround) <= 0.0f) {
        return;
    }
    Land(ground);
}

void DonutHopPlayer::Land(engine::Transform& ground) {
    airborne = false;
    if (body != nullptr) {
        // Both velocities are cleared before the body turns kinematic, so no speed from the fall
        // is left for the next hop.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->SetKinematic(true);
    }
    GetTransform().SetParent(&ground, true);
}

} // namespace game
