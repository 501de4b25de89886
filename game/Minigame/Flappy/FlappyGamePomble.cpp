/*
 * Moves the pet by physics and tells the controller when its run ends. Start measures the screen
 * edges and switches gravity off, so the body floats until StartGame or a flap gives it its weight
 * back. In each DoUpdate a press flaps, the picture tilts with the vertical speed, and leaving the
 * screen counts as a collision. Contacts from physics end in the same Collided, which acts once
 * per run through isAlive.
 */
#include "game/Minigame/Flappy/FlappyGamePomble.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/Minigame/Flappy/FlappyGameController.h"

namespace game {

namespace {

constexpr float CameraDistance = 10.0f;

glm::vec3 ScreenToWorld(float x, float y) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr ? camera->ScreenToWorldPoint({x, y, CameraDistance}) : glm::vec3(0.0f);
}

} // namespace

void FlappyGamePomble::Start() {
    // The top edge is the bottom edge mirrored, which holds only while the camera is centred on y
    // = 0.
    maxY = -ScreenToWorld(0.0f, 0.0f).y;
    minY = ScreenToWorld(0.0f, 1.0f).y;
    // The scale must be read before it is zeroed, since StartGame and Flap restore gravity from
    // this value.
    startingGravityScale = rb->GetGravityScale();
    rb->SetGravityScale(0.0f);
    ResetPomble();
}

void FlappyGamePomble::DoUpdate() {
    const engine::Input& input = App().GetInput();
    if (input.WasPointerPressed() && !input.IsPointerTakenByUi()) {
        Flap();
    }
    Tilt();
    const float y = GetTransform().GetPosition().y;
    if (y > maxY || y < minY) {
        Collided();
    }
}

void FlappyGamePomble::SetAlternativeGravityScale() {
    rb->SetGravityScale(alternativeGravityScale);
}

void FlappyGamePomble::ResetPomble() {
    const float leftEdge = ScreenToWorld(0.0f, 0.0f).x;
    // With the left edge at x = -5 the pet waits at -4.25, a little inside the screen.
    GetTransform().SetPosition({leftEdgeFactor * leftEdge, 0.0f, 0.0f});
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    spriteRenderer->GetGameObject().SetActive(true);
    spriteRenderer->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    rb->SetVelocity(glm::vec2(0.0f));
    rb->SetAngularVelocity(0.0f);
}

void FlappyGamePomble::StartGame() {
    isAlive = true;
    GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    rb->SetGravityScale(startingGravityScale);
}

void FlappyGamePomble::SetKinematic() {
    rb->SetVelocity(glm::vec2(0.0f));
    rb->SetAngularVelocity(0.0f);
    rb->SetKinematic(true);
}

void FlappyGamePomble::UnsetKinematic() {
    rb->SetKinematic(false);
    rb->SetVelocity(glm::vec2(0.0f));
    rb->SetAngularVelocity(0.0f);
}

void FlappyGamePomble::Flap() {
    controller->PlayFlapSound();
    if (rb->GetGravityScale() != startingGravityScale) {
        rb->SetGravityScale(startingGravityScale);
    }
    // Dropping the vertical speed first gives each flap the same rise, however fast the pet was
    // falling.
    rb->SetVelocity({rb->GetVelocity().x, 0.0f});
    rb->SetAngularVelocity(0.0f);
    rb->AddForce({0.0f, flapStr});
}

void FlappyGamePomble::Collided() {
    // Physics contacts and the edge test in DoUpdate can both report the same end, so later calls
    // stop here.
    if (!isAlive) {
        return;
    }
    rb->SetGravityScale(0.0f);
    rb->SetVelocity(glm::vec2(0.0f));
    isAlive = false;
    spriteRenderer->GetGameObject().SetActive(false);
    controller->StartGameOver();
    if (ps) {
        ps->GetTransform().SetPosition(GetTransform().GetPosition());
        ps->SetActive(true);
    }
}

void FlappyGamePomble::OnCollisionEnter2D(const engine::Collision2D&) {
    Collided();
}

void FlappyGamePomble::Tilt() {
    // Nose up while rising, down while falling: the picture only, the body stays upright.
    const float tilt = std::clamp(rb->GetVelocity().y * tiltPerSpeed, maxTiltDown, maxTiltUp);
    spriteRenderer->SetLocalEulerAngles({0.0f, 0.0f, tilt});
}

} // namespace game
