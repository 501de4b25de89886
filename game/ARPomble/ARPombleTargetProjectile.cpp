/*
 * Decides when a thrown projectile's shot is over and tells the controller. WasShot arms
 * killTimer; the first contact with anything but the pet, or the timer running out, disarms it and
 * calls ShotDone, and a contact with a target is also reported through HitTarget.
 */
#include "game/ARPomble/ARPombleTargetProjectile.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/ARPomble/ARPombleTarget.h"
#include "game/ARPomble/ARPombleTargetsController.h"
#include "game/Characters/PombleWibbet.h"

namespace game {

void ARPombleTargetProjectile::SetController(ARPombleTargetsController& controller) {
    aRPombleTargetsController = &controller;
}

void ARPombleTargetProjectile::Update() {
    // Zero or less means no shot is in flight.
    if (killTimer <= 0.0f) {
        return;
    }
    killTimer -= App().GetTime().DeltaTime();
    if (killTimer <= 0.0f) {
        EndShot();
    }
}

// The pet that throws it is no target.
void ARPombleTargetProjectile::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject& other = collision.GetGameObject();
    if (other.CompareTag(PombleWibbet::Tag) || killTimer <= 0.0f) {
        return;
    }
    // Disarmed before reporting, so further contacts of the same shot are ignored and ShotDone
    // runs once.
    killTimer = 0.0f;
    EndShot();
    App().GetLog().Write("hit:" + other.GetName());
    // The tagged collider is a child object; the ARPombleTarget component is looked up on its
    // parent.
    const engine::Transform* parent = other.GetTransform().GetParent();
    if (other.CompareTag(ARPombleTarget::HitTag) && parent != nullptr) {
        if (ARPombleTarget* target = parent->GetGameObject().GetComponent<ARPombleTarget>()) {
            if (ARPombleTargetsController* controller = aRPombleTargetsController.Get()) {
                controller->HitTarget(*target);
            }
        }
    }
}

void ARPombleTargetProjectile::EndShot() {
    if (ARPombleTargetsController* controller = aRPombleTargetsController.Get()) {
        controller->ShotDone();
    }
}

} // namespace game
