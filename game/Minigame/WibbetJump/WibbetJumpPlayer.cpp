/*
 * Carries the jumper through a run: the buttons only set flags, and the physics step turns them
 * into sideways force, wraps the position at the view's sides and adds the jetpack's push.
 * Platforms call Bounce, power-ups start the two timed effects and Update ends them. Whether a run
 * is on is not kept here but asked of the controller, found by its tag in Start. OnStartGame turns
 * gravity on, and OnEndGame puts the player back for the next run.
 */
#include "game/Minigame/WibbetJump/WibbetJumpPlayer.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Minigame/MiniGameController.h"
#include "game/Minigame/WibbetJump/WibbetJumpGameController.h"
#include "game/Minigame/WibbetJump/WibbetJumpPlatform.h"
#include "game/Minigame/WibbetJump/WibbetJumpSounds.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
void WibbetJumpPlayer::Awake() {
    rigidBody = GetGameObject().GetComponent<engine::Rigidbody2D>();
    sounds = GetGameObject().GetComponent<WibbetJumpSounds>();
    // Taken before a run moves the player; OnEndGame returns it here.
    startPos = GetTransform().GetPosition();
}

void WibbetJumpPlayer::Start() {
    if (engine::GameObject* controller = App().GetSceneManager().FindWithTag(MiniGameController::Tag)) {
        gc = controller->GetComponent<WibbetJumpGameController>();
    }
    StopJetpack();
    StopShield();
}

engine::Rigidbody2D* WibbetJumpPlayer::GetRigidBody() const {
    return rigidBody;
}

bool WibbetJumpPlayer::GetIsInGame() const {
    return gc != nullptr && gc->GetIsInGame();
}

void WibbetJumpPlayer::Update() {
    const float deltaTime = App().GetTime().DeltaTime();
    // Both timers keep falling below zero while no effect is on. That does no harm, as the flags
    // are tested too and a start sets its timer afresh.
    jetpackPowerUpTimer -= deltaTime;
    shieldPowerUpTimer -= deltaTime;
    if (isJetpacking && jetpackPowerUpTimer < 0.0f) {
        StopJetpack();
    }
    if (isShielding && shieldPowerUpTimer < 0.0f) {
        StopShield();
    }
}

void WibbetJumpPlayer::FixedUpdate() {
    if (!GetIsInGame() || rigidBody == nullptr) {
        return;
    }
    WrapAroundTheView();
    Steer();
    if (isJetpacking) {
        rigidBody->AddForce({0.0f, jetpackSpeed});
    }
}

void WibbetJumpPlayer::WrapAroundTheView() {
    const WibbetJumpGameController::ViewEdges view = gc->GetViewEdges();
    glm::vec3 position = GetTransform().GetPosition();
    if (position.x < view.left) {
        // It lands exactly on the far edge, and the comparisons are strict, so the next step
        // doesn't send it straight back.
        position.x = view.right;
    } else if (position.x > view.right) {
        position.x = view.left;
    } else {
        return;
    }
    GetTransform().SetPosition(position);
}

void WibbetJumpPlayer::Steer() {
    const float speed = rigidBody->GetVelocity().x;
    // The limit stops further pushing but doesn't slow a faster player. At -10 the left push ends
    // while the right one still works, so with both buttons held left wins until that limit.
    if (moveLeft && speed > -maxSteerSpeed) {
        rigidBody->AddForce({-movementSpeed, 0.0f});
    } else if (moveRight && speed < maxSteerSpeed) {
        rigidBody->AddForce({movementSpeed, 0.0f});
    }
}

void WibbetJumpPlayer::OnLeftButtonPressed() {
    // Only a press is tied to a run; a release clears its flag at any time.
    if (GetIsInGame()) {
        moveLeft = true;
    }
}

void WibbetJumpPlayer::OnRightButtonPressed() {
    if (GetIsInGame()) {
        moveRight = true;
    }
}

void WibbetJumpPlayer::Bounce(float speed) {
    if (rigidBody != nullptr) {
        // The upward speed is replaced, not added to, so a bounce is as high after a long fall as
        // after a short one.
        rigidBody->SetVelocity({rigidBody->GetVelocity().x, speed});
    }
    if (sounds != nullptr) {
        // Anything above the plain jump speed counts as a spring: 20 plays Spring, 10 plays
        // Bounce.
        speed > WibbetJumpPlatform::jumpSpeed ? sounds->Spring() : sounds->Bounce();
    }
    if (bounceEffect != nullptr) {
        bounceEffect->GetTransform().SetPosition(GetTransform().GetPosition());
        // Switched off first, so that an effect still on from the last bounce is activated anew.
        bounceEffect->SetActive(false);
        bounceEffect->SetActive(true);
    }
}

bool WibbetJumpPlayer::TakeDamage() {
    // A hit doesn't use the shield up; it lasts until its timer ends.
    if (isShielding) {
        return true;
    }
    if (gc != nullptr) {
        gc->GameOver();
    }
    return false;
}

void WibbetJumpPlayer::OnStartGame() {
    if (rigidBody != nullptr) {
        rigidBody->SetGravityScale(runGravityScale);
    }
}

void WibbetJumpPlayer::OnEndGame() {
    StopJetpack();
    StopShield();
    if (rigidBody != nullptr) {
        rigidBody->SetGravityScale(0.0f);
        rigidBody->SetVelocity({0.0f, 0.0f});
        rigidBody->SetAngularVelocity(0.0f);
    }
    GetTransform().SetPosition(startPos);
    // Cleared so that a press from this run doesn't steer the next one.
    moveLeft = false;
    moveRight = false;
}

void WibbetJumpPlayer::StartJetpack() {
    App().GetLog().Write("Jetpack");
    isJetpacking = true;
    // Set, not added to: a second jetpack taken with 4 seconds left makes it 10 again, not 14.
    jetpackPowerUpTimer = jetpackSeconds;
    SetActiveIfAny(jetpackSprite, true);
}

void WibbetJumpPlayer::StartShield() {
    App().GetLog().Write("Shield");
    isShielding = true;
    shieldPowerUpTimer = shieldSeconds;
    SetActiveIfAny(shieldSprite, true);
}

void WibbetJumpPlayer::StopJetpack() {
    isJetpacking = false;
    jetpackPowerUpTimer = 0.0f;
    SetActiveIfAny(jetpackSprite, false);
}

void WibbetJumpPlayer::StopShield() {
    isShielding = false;
    shieldPowerUpTimer = 0.0f;
    SetActiveIfAny(shieldSprite, false);
}

} // namespace game
