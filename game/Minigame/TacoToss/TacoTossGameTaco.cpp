/*
 * Runs one throw of a pooled taco, from hand to rest. A kinematic body marks a taco that is held,
 * so Update counts time down only after AddForce has handed it to physics. Collisions record the
 * touch and the score along the way, and once TossIsOver says so, EndToss freezes the body and
 * asks the controller for the next toss. SetControllerAndInit has to come before Reset, which puts
 * the taco back at the position remembered there.
 */
#include "game/Minigame/TacoToss/TacoTossGameTaco.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Minigame/TacoToss/TacoTossGameController.h"

namespace game {

bool TacoTossGameTaco::TossIsOver(float timeLeft, bool hasHitSomething, float speed) {
    if (timeLeft <= 0.0f) {
        return true;
    }
    // A landed taco gets a full second of flight first: at speed 0.02 after a touch, 3.9 s left
    // ends the toss and 4.5 s left does not.
    return timeLeft < SettleSecondsLeft && hasHitSomething && speed < StillSpeed;
}

void TacoTossGameTaco::SetControllerAndInit(TacoTossGameController& owner) {
    rb = GetGameObject().GetComponent<engine::Rigidbody>();
    sr = GetGameObject().GetComponent<engine::SpriteRenderer>();
    controller = &owner;
    startPos = GetTransform().GetPosition();
}

void TacoTossGameTaco::Reset() {
    timeLeft = FlightSeconds;
    GetGameObject().SetActive(false);
    inPlay = true;
    scored = false;
    hasHitSomething = false;
    isSleeping = false;
    if (rb != nullptr) {
        rb->SetVelocity(glm::vec3(0.0f));
        rb->SetAngularVelocity(glm::vec3(0.0f));
        rb->SetKinematic(true);
    }
    GetTransform().SetPosition(startPos);
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ToTopSortingOrder();
}

void TacoTossGameTaco::Show() {
    GetGameObject().SetActive(true);
}

void TacoTossGameTaco::ToBottomSortingOrder() {
    if (sr != nullptr) {
        sr->sortingOrder = BottomSortingOrder;
    }
}

void TacoTossGameTaco::ToTopSortingOrder() {
    if (sr != nullptr) {
        sr->sortingOrder = TopSortingOrder;
    }
}

void TacoTossGameTaco::AddForce(const glm::vec3& force) {
    if (rb == nullptr) {
        return;
    }
    // Physics has to own the body before the push, since a kinematic body does not respond to
    // forces.
    rb->SetKinematic(false);
    rb->AddForce(force);
}

bool TacoTossGameTaco::IsKinematic() const {
    // A taco without a body counts as held, which also keeps Update away from the rb it
    // dereferences.
    return rb == nullptr || rb->IsKinematic();
}

void TacoTossGameTaco::Update() {
    if (IsKinematic() || isSleeping) {
        return;
    }
    timeLeft -= App().GetTime().DeltaTime();
    if (TossIsOver(timeLeft, hasHitSomething, glm::length(rb->GetVelocity()))) {
        EndToss();
    }
}

void TacoTossGameTaco::EndToss() {
    // The toss is closed before the controller is called, because StartNewToss may take this same
    // taco for another throw; closing it afterwards would undo that.
    rb->SetKinematic(true);
    isSleeping = true;
    if (controller != nullptr) {
        controller->StartNewToss();
    }
}

// Its first touch of anything takes it out of the wind; the basket's bottom scores once a throw.
void TacoTossGameTaco::OnCollisionEnter(const engine::Collision& collision) {
    hasHitSomething = true;
    if (collision.GetGameObject().GetName() == HitChecker) {
        // Later touches of the bottom find scored set and add nothing until Reset clears it.
        if (!scored && controller != nullptr) {
            controller->Hit();
        }
        scored = true;
    }
    inPlay = false;
}

void TacoTossGameTaco::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().GetName() == BasketSoundCheck && controller != nullptr) {
        controller->PlayBasketAS();
    }
}

} // namespace game
