/*
 * Turns the pet's collisions into game events: a ground contact stops the round, a trampoline
 * contact launches the pet again and reports a point. The score itself lives in the controller,
 * which is looked up through the pet's parent at each event, so a pet without one there still
 * bounces but scores nothing. The sideways part of the launch is random, with an inward lean when
 * the pet is far out.
 */
#include "game/ARPomble/ARPombleTrampolineBounce.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "game/ARPomble/ARPombleTrampolineController.h"

namespace game {
namespace {

constexpr float NormalJitter = 0.25f;
constexpr float ReturnPush = 0.5f;
constexpr float ReturnJitter = 0.3f;

ARPombleTrampolineController* ControllerOf(const engine::Transform& pet) {
    const engine::Transform* root = pet.GetParent();
    return root != nullptr ? root->GetGameObject().GetComponent<ARPombleTrampolineController>() : nullptr;
}

std::string Position(const glm::vec3& at) {
    std::ostringstream text;
    text << '(' << at.x << ", " << at.y << ", " << at.z << ')';
    return text.str();
}

} // namespace

void ARPombleTrampolineBounce::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject& other = collision.GetGameObject();
    if (other.GetName() == GroundName) {
        App().GetLog().Write("hit ground");
        if (ARPombleTrampolineController* controller = ControllerOf(GetTransform())) {
            controller->StopGame();
        }
    } else if (other.CompareTag(TrampolineTag)) {
        Bounce();
    }
}

// Far from the middle the bounce pushes the pet back toward it.
void ARPombleTrampolineBounce::Bounce() const {
    auto* body = GetGameObject().GetComponent<engine::Rigidbody>();
    if (body == nullptr) {
        return;
    }
    // The fall speed is dropped first, so the impulse gives the same upward kick after a short or
    // a long fall.
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
    engine::Random& random = App().GetRandom();
    const glm::vec3 at = GetTransform().GetLocalPosition();
    const glm::vec3 flat{at.x, 0.0f, at.z};
    glm::vec3 push{0.0f, BounceUp, 0.0f};
    // At local (3, y, 0) the distance 3 exceeds 2, so back is (-0.5, 0, 0) and push.x lands
    // between -0.8 and -0.2. The test also keeps a zero-length vector away from normalize.
    if (glm::length(flat) > CentreReach) {
        const glm::vec3 back = -glm::normalize(flat) * ReturnPush;
        push.x = back.x + random.Range(-ReturnJitter, ReturnJitter);
        push.z = back.z + random.Range(-ReturnJitter, ReturnJitter);
        App().GetLog().Write("hit trampoline return :" + Position(at));
    } else {
        push.x = random.Range(-NormalJitter, NormalJitter);
        push.z = random.Range(-NormalJitter, NormalJitter);
        App().GetLog().Write("hit trampoline normal :" + Position(at));
    }
    body->AddForce(push, engine::ForceMode::Impulse);
    if (ARPombleTrampolineController* controller = ControllerOf(GetTransform())) {
        controller->Scored();
        // StartGame locks the trampoline in place; the first bounce of a round unlocks it here.
        controller->SetCanMoveTrampoline(true);
    }
}

} // namespace game
