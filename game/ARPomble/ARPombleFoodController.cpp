/*
 * Turns pointer input into feeding. Once InitGame has set the game up, a press picks up a food
 * item, each held frame moves it with the pointer and records its position, and the release either
 * throws it or puts it back. The recorded positions supply the throw direction, and ARPombleFood
 * takes over the flight. Bringing the item close to the pet feeds it without a throw. DestroyGame
 * swaps the panels back and stops the input handling.
 */
#include "game/ARPomble/ARPombleFoodController.h"

#include <glm/geometric.hpp>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "game/ARPomble/ARPombleFood.h"
#include "game/Characters/PombleState.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
namespace {

constexpr float TurnSpeed = 3.0f;
constexpr float PickDistance = 1000.0f;
// The mouth's reach, in the pet's own units, or as a share of its body's.
constexpr float MouthRadius = 0.12f;
constexpr float MouthShare = 0.4f;

} // namespace

void ARPombleFoodController::InitGame() {
    AppManager& hub = *AppManager::instance;
    hub.GetAnalyticsManager().ReportARModeStarted("feed_pomble");
    SetActiveIfAny(gamePanel, false);
    SetActiveIfAny(foodPanel, true);
    SetActiveIfAny(foodHolder, true);
    FindPomble();
    ShowHelpTheFirstTime();
    // Set last, so Update handles no input until the panels and the pet are ready.
    isInit = true;
}

// Looks the pet up by tag each time the game starts. Without one the game still runs, because
// later uses check the handle.
void ARPombleFoodController::FindPomble() {
    engine::GameObject* found = App().GetSceneManager().FindWithTag(PombleWibbet::Tag);
    pomble = found != nullptr ? found->GetComponent<PombleWibbet>() : nullptr;
    if (PombleWibbet* pet = pomble.Get()) {
        pet->RotateTo(glm::vec3(0.0f), TurnSpeed);
        pet->SetState(PombleState::Idle);
        AddMouth();
    }
    AppManager::instance->GetUISoundsPlayer().StopMusic();
}

// The trigger a thrown food has to reach, made on the pet the first time it is fed here.
void ARPombleFoodController::AddMouth() const {
    // Called only after FindPomble has found a pet, so this is not null.
    PombleWibbet* pet = pomble.Get();
    engine::Transform& body = pet->GetTransform();
    for (const engine::Transform* child : body.GetChildren()) {
        // The mouth stays on the pet between games, so starting again must not add a second one.
        if (child->GetGameObject().CompareTag(ARPombleFood::MouthTag)) {
            return;
        }
    }
    // The body's collider stops what flies at the pet, so the mouth stands out in front of it.
    glm::vec3 at = body.InverseTransformPoint(pet->GetValidMouthPosition());
    float radius = MouthRadius;
    if (const auto* bodyCollider = pet->GetGameObject().GetComponent<engine::SphereCollider>()) {
        // Moves the mouth to the front of the body's sphere along local -z. A centre at z 0 with
        // radius 0.5 puts it at -0.5 with a radius of 0.2.
        at.z = bodyCollider->GetCenter().z - bodyCollider->GetRadius();
        radius = bodyCollider->GetRadius() * MouthShare;
    }
    engine::GameObject& mouth = App().GetSceneManager().CreateObject(ARPombleFood::MouthTag, &body);
    mouth.SetTag(ARPombleFood::MouthTag);
    mouth.GetTransform().SetLocalPosition(at);
    auto& trigger = mouth.AddComponent<engine::SphereCollider>();
    trigger.SetRadius(radius);
    // As a trigger it lets food pass and reports it to OnTriggerEnter instead of bouncing it off.
    trigger.SetTrigger(true);
}

void ARPombleFoodController::ShowHelpTheFirstTime() {
    engine::Store& store = App().GetStore();
    if (helpPopUp != nullptr && !store.HasKey(HelpFlag)) {
        // Stored as the pop-up is shown, so later games skip it; the help button can still open
        // it.
        store.SetString(HelpFlag, "true");
        helpPopUp->SetActive(true);
    }
}

void ARPombleFoodController::HelpButtonPressed() {
    if (helpPopUp != nullptr && !helpPopUp->IsActiveSelf()) {
        helpPopUp->SetActive(true);
    }
}

void ARPombleFoodController::Update() {
    if (!isInit) {
        return;
    }
    const engine::Input& input = App().GetInput();
    // A press on the interface must not also grab food behind it.
    if (input.WasPointerPressed() && !input.IsPointerTakenByUi()) {
        PickUp();
    }
    // Checked after PickUp, so a press and release within one frame picks the item up and lets it
    // go at once. The queue is then empty, and the throw has zero length.
    if (input.WasPointerReleased() && foodObject != nullptr) {
        Release();
    } else if (foodObject != nullptr) {
        Hold();
    }
}

void ARPombleFoodController::PickUp() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    // The mask limits the ray to the food layer, so neither the pet nor the planes on other layers
    // block the pick.
    const std::optional<engine::RaycastHit> hit = engine::PhysicsWorld3D::For(App()).Raycast(
        camera->ScreenPointToRay(App().GetInput().GetPointerPosition()), PickDistance,
        engine::LayerMask::Of(ARPombleFood::Layer));
    if (!hit || !hit->GetGameObject().CompareTag(ARPombleFood::Tag)) {
        return;
    }
    ARPombleFood* food = hit->GetGameObject().GetComponent<ARPombleFood>();
    // An item in flight, or eaten and waiting to return, cannot be taken.
    if (food == nullptr || food->GetIsInWorld()) {
        return;
    }
    foodObject = food;
    // A local position, valid because the item keeps its parent while held. Both PutBack and the
    // end of a throw return it there.
    foodObjectStartPos = food->GetTransform().GetLocalPosition();
    // Positions left from an earlier drag would otherwise distort the direction of this one.
    foodObjectLastPosQueue.clear();
}

// A food let go while moving flies on in the direction it was moving.
void ARPombleFoodController::Release() {
    ARPombleFood* food = foodObject.Get();
    // The front is the oldest position kept, so the throw follows the last stretch of the drag,
    // not the whole of it.
    const glm::vec3 oldest =
        foodObjectLastPosQueue.empty() ? food->GetTransform().GetPosition() : foodObjectLastPosQueue.front();
    if (!foodObjectLastPosQueue.empty()) {
        foodObjectLastPosQueue.pop_front();
    }
    // With x positions 0.00, 0.02 and 0.05 recorded, the direction is 0.05 along x; if that
    // exceeds MinThrow, Throw scales it by 35 to 1.75.
    const glm::vec3 direction = food->GetTransform().GetPosition() - oldest;
    const float length = glm::length(direction);
    App().GetLog().Write("dir mag: " + std::to_string(length) +
                         " queue legnth: " + std::to_string(foodObjectLastPosQueue.size()));
    if (length <= MinThrow) {
        App().GetLog().Write("dont throw - reset");
        PutBack();
        return;
    }
    App().GetLog().Write("throw");
    engine::GameObject* holder = foodHolder.Get();
    if (holder != nullptr) {
        // Passes the starting position along, since the item returns by itself without this
        // controller's help.
        food->Throw(*this, foodObjectStartPos, holder->GetTransform(), direction, pomble.Get());
    }
    // Control passes to the item; a handle kept here would let Hold drag it out of its flight.
    foodObject = nullptr;
}

void ARPombleFoodController::Hold() {
    const engine::Camera* camera = engine::Camera::Main();
    ARPombleFood* food = foodObject.Get();
    if (camera == nullptr) {
        return;
    }
    const glm::vec2 pointer = App().GetInput().GetPointerPosition();
    // HoldDepth supplies the distance from the camera that a flat pointer position lacks.
    food->GetTransform().SetPosition(camera->ScreenToWorldPoint({pointer.x, pointer.y, HoldDepth}));
    const glm::vec3 at = food->GetTransform().GetPosition();
    // Measured to the pet's own position, not to the mouth trigger.
    if (PombleWibbet* pet = pomble.Get();
        pet != nullptr && glm::distance(at, pet->GetTransform().GetPosition()) < FeedByHandDistance) {
        pet->SetState(PombleState::EatingAR);
        PutBack();
        // PutBack has cleared foodObject and moved the item, so its position must not be recorded.
        return;
    }
    // Dropping the oldest first keeps at most QueueLength positions, a sliding window over the
    // latest frames.
    if (foodObjectLastPosQueue.size() >= QueueLength) {
        foodObjectLastPosQueue.pop_front();
    }
    foodObjectLastPosQueue.push_back(at);
}

// Letting go of the handle also ends the drag, so Update stops calling Hold.
void ARPombleFoodController::PutBack() {
    if (ARPombleFood* food = foodObject.Get()) {
        food->GetTransform().SetLocalPosition(foodObjectStartPos);
    }
    foodObject = nullptr;
}

void ARPombleFoodController::DestroyGame() {
    SetActiveIfAny(gamePanel, true);
    SetActiveIfAny(foodPanel, false);
    SetActiveIfAny(foodHolder, false);
    // Update returns at once from here on, until InitGame runs again.
    isInit = false;
}

} // namespace game
