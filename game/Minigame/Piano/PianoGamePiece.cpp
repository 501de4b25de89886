/*
 * Takes one pooled tile through resting, flying and hidden. Initialize resets what a flight
 * changed (collider, body, sprite, order and rotation), so a reused tile starts like a new one.
 * RecyclePiece just stops the flight and hides the object, leaving the rest to the next
 * Initialize. A component handle that is null has its step skipped.
 */
#include "game/Minigame/Piano/PianoGamePiece.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

constexpr int FlyingOrder = 3;
constexpr int RestingOrder = 2;

} // namespace

void PianoGamePiece::Initialize(float x, float y) {
    _flying = false;
    GetGameObject().SetActive(true);
    if (coll != nullptr) {
        coll->SetEnabled(true);
    }
    if (rb != nullptr) {
        rb->SetBodyType(engine::Rigidbody2D::BodyType::Kinematic);
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetAngularVelocity(0.0f);
    }
    if (mainRenderer != nullptr) {
        mainRenderer->sprite = restingSprite;
        mainRenderer->sortingOrder = RestingOrder;
    }
    GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    MoveTo(x, y);
}

void PianoGamePiece::MoveTo(float x, float y) {
    // The depth set in the scene is kept; the board decides x and y alone.
    const float z = GetTransform().GetLocalPosition().z;
    GetTransform().SetLocalPosition({x, y, z});
}

void PianoGamePiece::Click(engine::Random& random, int laneNum) {
    _flying = true;
    if (coll != nullptr) {
        coll->SetEnabled(false);
    }
    if (mainRenderer != nullptr) {
        mainRenderer->sprite = tappedSprite;
        mainRenderer->sortingOrder = FlyingOrder;
    }
    // The integer Range leaves out its upper end: sideways is 300 to 600, up 300 to 599.
    const float sideways = static_cast<float>(random.Range(LeastPush, MostPush + 1));
    const float up = static_cast<float>(random.Range(LeastPush, MostPush));
    const float torque = static_cast<float>(random.Range(-MostTorque, MostTorque));
    if (rb != nullptr) {
        // A kinematic body ignores forces, so it must turn dynamic before the push.
        rb->SetBodyType(engine::Rigidbody2D::BodyType::Dynamic);
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetAngularVelocity(0.0f);
        // Lanes 0 and 1 fly left, the others right: a draw of 450 pushes lane 1 by -450.
        rb->AddForce({laneNum < 2 ? -sideways : sideways, up});
        rb->AddTorque(torque);
    }
    if (aS != nullptr) {
        aS->SetPitch(random.Range(LowestPitch, HighestPitch));
        aS->Play();
    }
}

void PianoGamePiece::RecyclePiece() {
    _flying = false;
    if (rb != nullptr) {
        rb->SetBodyType(engine::Rigidbody2D::BodyType::Kinematic);
    }
    GetGameObject().SetActive(false);
}

} // namespace game
