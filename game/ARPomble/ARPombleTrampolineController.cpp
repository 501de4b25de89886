/*
 * Runs rounds of the trampoline game around a pet it finds in the scene. InitGame builds the
 * trampoline and the ground and holds the pet in the air, StartGame lets physics take it, StopGame
 * puts it back, and DestroyGame also removes what was built and restores the panels. During a
 * round the bounce component on the pet calls Scored and SetCanMoveTrampoline, while Update moves
 * the trampoline and watches for a fall. The pet is only borrowed and is not destroyed here.
 */
#include "game/ARPomble/ARPombleTrampolineController.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/ARPomble/ARPombleController.h"
#include "game/ARPomble/ARPombleTrampolineBounce.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

constexpr glm::vec3 PombleStartsAt{0.0f, 0.8f, 0.0f};
constexpr float AimDistance = 1000.0f;

} // namespace

void ARPombleTrampolineController::InitGame() {
    SetActiveIfAny(gamePanel, false);
    SetActiveIfAny(trampolinePanel, true);
    PreparePomble();
    engine::SceneManager& scenes = App().GetSceneManager();
    trampoline = scenes.Instantiate(trampolineTemplate, &GetTransform());
    if (engine::GameObject* made = trampoline.Get()) {
        made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    }
    // What the pet lands on when it misses, and what the view aims the trampoline at.
    engine::GameObject& ground = scenes.CreateObject(ARPombleTrampolineBounce::GroundName, &GetTransform());
    ground.AddComponent<engine::PlaneCollider>();
    // Kept for DestroyGame. The bounce component knows this object by the name it was created
    // with.
    _ground = &ground;
    canMoveTrampoline = false;
}

void ARPombleTrampolineController::PreparePomble() {
    engine::GameObject* found = App().GetSceneManager().FindWithTag(PombleWibbet::Tag);
    pomble = found != nullptr ? found->GetComponent<PombleWibbet>() : nullptr;
    if (found == nullptr) {
        return;
    }
    found->GetTransform().SetLocalPosition(PombleStartsAt);
    // The body stays on the pet after DestroyGame, so a later InitGame finds it. A new one starts
    // kinematic, which keeps the pet hovering until StartGame.
    if (found->GetComponent<engine::Rigidbody>() == nullptr) {
        auto& body = found->AddComponent<engine::Rigidbody>();
        body.SetKinematic(true);
        body.SetConstraints(engine::Rigidbody::FreezeRotation);
    }
    if (found->GetComponent<ARPombleTrampolineBounce>() == nullptr) {
        found->AddComponent<ARPombleTrampolineBounce>();
    }
    // DestroyGame disables this component instead of removing it, so a reused one has to be
    // switched on again.
    found->GetComponent<ARPombleTrampolineBounce>()->SetEnabled(true);
}

void ARPombleTrampolineController::SetPombleFalling(bool falling) const {
    if (PombleWibbet* pet = pomble.Get()) {
        if (auto* body = pet->GetGameObject().GetComponent<engine::Rigidbody>()) {
            // Clearing the velocity makes each drop begin from rest, with no speed left over from
            // the round before.
            body->SetVelocity(glm::vec3(0.0f));
            body->SetKinematic(!falling);
        }
    }
}

void ARPombleTrampolineController::StartGame() {
    inGame = true;
    SetActiveIfAny(startButton, false);
    SetPombleFalling(true);
    score = 0;
    WriteScore();
    // Locked until the first bounce, so the opening drop finds the trampoline at the centre.
    canMoveTrampoline = false;
}

void ARPombleTrampolineController::Update() {
    if (!inGame) {
        return;
    }
    if (canMoveTrampoline) {
        FollowTheView();
    }
    // Backstop for a pet that gets below the ground without a collision being reported.
    if (const PombleWibbet* pet = pomble.Get();
        pet != nullptr && pet->GetTransform().GetLocalPosition().y < FallenBelow) {
        StopGame();
    }
}

void ARPombleTrampolineController::FollowTheView() const {
    const engine::Camera* camera = engine::Camera::Main();
    engine::GameObject* made = trampoline.Get();
    if (camera == nullptr || made == nullptr) {
        return;
    }
    // If the pet's layer were left in, a pet in the middle of the view would catch the ray and the
    // trampoline would jump to it.
    const std::uint32_t mask = engine::LayerMask::Everything &
                               ~engine::LayerMask::Of(engine::LayerMask::IgnoreRaycast) &
                               ~engine::LayerMask::Of(ARPombleController::PombleLayer);
    const std::optional<engine::RaycastHit> hit = engine::PhysicsWorld3D::For(App()).Raycast(
        camera->ViewportPointToRay({0.5f, 0.5f}), AimDistance, mask);
    if (!hit) {
        return;
    }
    engine::Transform& transform = made->GetTransform();
    transform.SetPosition(hit->point);
    // Only the sideways part of the hit counts: a hit at local (1.2, 0.3, -0.4) puts the
    // trampoline at (1.2, 0, -0.4), level with the root.
    glm::vec3 local = transform.GetLocalPosition();
    local.y = 0.0f;
    transform.SetLocalPosition(local);
}

void ARPombleTrampolineController::Scored() {
    ++score;
    WriteScore();
}

void ARPombleTrampolineController::WriteScore() const {
    if (engine::Text* label = scoreText.Get()) {
        label->SetText(std::to_string(score));
    }
}

// Reached from a ground contact, the fall check and DestroyGame, so it has to work without a
// running round too. The score label keeps the last result until the next StartGame.
void ARPombleTrampolineController::StopGame() {
    inGame = false;
    SetActiveIfAny(startButton, true);
    SetPombleFalling(false);
    if (PombleWibbet* pet = pomble.Get()) {
        pet->GetTransform().SetLocalPosition(PombleStartsAt);
    }
    if (engine::GameObject* made = trampoline.Get()) {
        made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    }
}

void ARPombleTrampolineController::DestroyGame() {
    StopGame();
    SetActiveIfAny(gamePanel, true);
    SetActiveIfAny(trampolinePanel, false);
    if (PombleWibbet* pet = pomble.Get()) {
        pet->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        if (auto* bounce = pet->GetGameObject().GetComponent<ARPombleTrampolineBounce>()) {
            bounce->SetEnabled(false);
        }
    }
    engine::SceneManager& scenes = App().GetSceneManager();
    // Either handle may be empty, for instance when InitGame never ran.
    for (engine::GameObject* made : {trampoline.Get(), _ground.Get()}) {
        if (made != nullptr) {
            scenes.Destroy(*made);
        }
    }
}

} // namespace game
