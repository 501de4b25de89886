/*
 * Takes a food item through one throw: Throw detaches it from the holder and hands it to physics,
 * and ResetFood brings it back. The return comes either from killTimer running out in Update or,
 * after the mouth trigger is reached, from a delayed call. isInWorld is true from the throw until
 * the return, and the controller uses it to refuse picking up an item in flight.
 */
#include "game/ARPomble/ARPombleFood.h"

#include <glm/geometric.hpp>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/ARPomble/ARPombleFoodController.h"
#include "game/Characters/PombleWibbet.h"

namespace game {
namespace {

constexpr float ThrowStrength = 35.0f;
constexpr float MaxThrow = 2.0f;
// Far from everything, while the item waits to come back after the pet ate it.
constexpr glm::vec3 OutOfTheWay{1000.0f, 1000.0f, 1000.0f};
constexpr const char* Untagged = "Untagged";

std::string Vector(const glm::vec3& v) {
    std::ostringstream text;
    text << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    return text.str();
}

} // namespace

void ARPombleFood::Throw(ARPombleFoodController& controller, const glm::vec3& resetPosition,
                         engine::Transform& holder, glm::vec3 direction, PombleWibbet* pet) {
    aRPombleFoodController = &controller;
    resetPos = resetPosition;
    foodHolder = &holder;
    pomble = pet;
    // Restarts the countdown, so an item that misses the mouth returns after 3 seconds.
    killTimer = SecondsInTheWorld;
    engine::Rigidbody* body = rigidBody.Get();
    if (body != nullptr) {
        // A kinematic body would ignore the impulse below.
        body->SetKinematic(false);
    }
    GetTransform().SetParent(nullptr);
    direction *= ThrowStrength;
    // A drag of 0.04 becomes 1.4 and passes unchanged, while 0.1 becomes 3.5 and is cut to 2.
    // Forward is added after the cap, so the final impulse may be larger.
    if (glm::length(direction) > MaxThrow) {
        direction = glm::normalize(direction) * MaxThrow;
    }
    App().GetLog().Write("direction:" + Vector(direction) + " mag:" + std::to_string(glm::length(direction)));
    if (body != nullptr) {
        body->AddForce(direction + GetTransform().Forward(), engine::ForceMode::Impulse);
    }
    isInWorld = true;
}

void ARPombleFood::Update() {
    // Zero or less means no countdown is running, so a resting item does nothing here.
    if (killTimer <= 0.0f) {
        return;
    }
    killTimer -= App().GetTime().DeltaTime();
    if (killTimer <= 0.0f) {
        ResetFood();
    }
}

void ARPombleFood::ResetFood() {
    // Makes a repeated call harmless once the item is back in the holder.
    if (!isInWorld) {
        return;
    }
    if (engine::Rigidbody* body = rigidBody.Get()) {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        // Physics must let go before the item is put back, or gravity could pull it out of the
        // holder.
        body->SetKinematic(true);
    }
    engine::Transform& transform = GetTransform();
    transform.SetParent(foodHolder.Get(), false);
    transform.SetLocalPosition(resetPos);
    transform.SetLocalEulerAngles(glm::vec3(0.0f));
    isInWorld = false;
}

// Hitting an untagged object only changes the pet's state; the item keeps flying until its timer
// or the mouth ends the throw.
void ARPombleFood::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.GetGameObject().CompareTag(Untagged)) {
        SetPetState(PombleState::WrongAR);
    }
}

void ARPombleFood::OnTriggerEnter(engine::Collider& other) {
    // An item resting or being dragged cannot be eaten through the trigger.
    if (!isInWorld) {
        return;
    }
    App().GetLog().Write("on trigger: " + other.GetGameObject().GetName());
    if (other.GetGameObject().CompareTag(MouthTag)) {
        GetEaten();
    }
}

void ARPombleFood::GetEaten() {
    App().GetLog().Write("eat food");
    GetTransform().SetPosition(OutOfTheWay);
    if (engine::Rigidbody* body = rigidBody.Get()) {
        body->SetVelocity(glm::vec3(0.0f));
    }
    // Switches off the flight countdown. With 0.3 seconds left, it would otherwise bring the item
    // back before the full second after eating had passed.
    killTimer = 0.0f;
    Invoke("ResetFood", SecondsAfterEating, [this] { ResetFood(); });
    SetPetState(PombleState::EatingAR);
}

void ARPombleFood::SetPetState(PombleState state) const {
    if (PombleWibbet* pet = pomble.Get()) {
        pet->SetState(state);
    }
}

} // namespace game
