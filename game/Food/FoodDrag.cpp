/*
 * Lets one food be dragged and fed by polling the pointer each frame. Update starts a drag only
 * for a press that hits this food's collider, moves the food while the pointer is held, and hands
 * a release to the CheckMouth routine. That routine either puts the food back or reports the meal
 * to FoodManager, shrinks the food into the mouth and destroys it. Two flags steer this: pressed
 * marks a drag in progress, and draggable goes off at the release until the food is back at its
 * starting position.
 */
#include "game/Food/FoodDrag.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/render/Camera.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Food/FoodManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

template <class T> T* FindTagged(const engine::SceneManager& scenes, const char* tag) {
    engine::GameObject* object = scenes.FindWithTag(tag);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

} // namespace

void FoodDrag::Start() {
    engine::Transform& transform = GetTransform();
    // A missed drop returns here, so the food has to stand at its place before Start runs.
    originalPosition = transform.GetPosition();
    pomble = FindTagged<PombleWibbet>(App().GetSceneManager(), PombleWibbet::Tag);
    uiManager = FindTagged<UIManager>(App().GetSceneManager(), UIManager::Tag);
    transform.SetLocalScale(glm::vec3(DragScale));
    draggable = true;
}

void FoodDrag::Update() {
    const engine::Input& input = App().GetInput();
    if (!pressed) {
        // The ray cast comes last, so it is made only in a frame with a new press that may be
        // acted on.
        if (!input.WasPointerPressed() || !MayTouch() || !IsUnderPointer()) {
            return;
        }
        OnPress();
    } else if (input.IsPointerHeld() && MayTouch()) {
        OnDrag();
    }
    if (pressed && input.WasPointerReleased()) {
        pressed = false;
        if (MayTouch()) {
            OnRelease();
        }
    }
}

bool FoodDrag::MayTouch() const {
    return draggable && uiManager != nullptr && !uiManager->GetIsFoodShopScreenActive();
}

// Every collider along the ray counts: the pet's round body reaches out in front of the plates,
// and a food over it is still the food the player sees and means.
bool FoodDrag::IsUnderPointer() const {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Input& input = App().GetInput();
    if (camera == nullptr || input.IsPointerTakenByUi()) {
        return false;
    }
    const std::vector<engine::RaycastHit> hits =
        engine::PhysicsWorld3D::For(App()).RaycastAll(camera->ScreenPointToRay(input.GetPointerPosition()));
    const engine::GameObject* self = &GetGameObject();
    return std::any_of(hits.begin(), hits.end(),
                       [self](const engine::RaycastHit& hit) { return &hit.GetGameObject() == self; });
}

void FoodDrag::OnPress() {
    // Update calls this only after IsUnderPointer found a camera in the same frame.
    const engine::Camera* camera = engine::Camera::Main();
    pressed = true;
    distance = camera->WorldToScreenPoint(GetTransform().GetPosition());
    const glm::vec2 pointer = App().GetInput().GetPointerPosition();
    // Keeping the offset stops the food from jumping to the pointer: food at (400, 300) pressed at
    // (410, 295) gives 10 and -5, and a pointer at (500, 400) then puts it at (490, 405).
    posX = pointer.x - distance.x;
    posY = pointer.y - distance.y;
}

void FoodDrag::OnDrag() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const glm::vec2 pointer = App().GetInput().GetPointerPosition();
    GetTransform().SetPosition(camera->ScreenToWorldPoint({pointer.x - posX, pointer.y - posY, distance.z}));
}

void FoodDrag::OnRelease() {
    StartRoutine(CheckMouth());
}

// A pet swapped since the food was put out is the one that eats it.
engine::Routine FoodDrag::CheckMouth() {
    draggable = false;
    if (pomble == nullptr) {
        pomble = FindTagged<PombleWibbet>(App().GetSceneManager(), PombleWibbet::Tag);
    }
    const PombleWibbet* pet = pomble;
    const glm::vec3 mouth = pet != nullptr ? pet->GetValidMouthPosition() : glm::vec3(0.0f);
    // A distance of exactly MouthDistance is a miss. The zero mouth used for a missing pet is
    // never measured, since the null test comes first.
    if (pet == nullptr || glm::distance(GetTransform().GetPosition(), mouth) >= MouthDistance) {
        ReturnToOriginalPosition();
        co_return;
    }
    pomble->SetState(PombleState::EatSit, true, false);
    // Counted before the swallow starts, so the meal does not depend on the animation finishing.
    AppManager::instance->GetFoodManager().EatFood(foodID);
    if (!AppManager::instance->GetPlayerDataManager().GetIsTutorialCompleted()) {
        AdvanceTutorial();
    }
    co_await Swallow(mouth);
    co_await engine::WaitForSeconds{AfterSwallowSeconds};
    App().GetSceneManager().Destroy(GetGameObject());
}

// Each frame the food covers the share of the remaining way that the time so far is of the whole.
engine::Routine FoodDrag::Swallow(glm::vec3 mouth) {
    engine::Transform& transform = GetTransform();
    // Taken once before the loop, because the scale it is based on changes each frame: from 1.8
    // the target is 0.81.
    const glm::vec3 smallest = transform.GetLocalScale() * SwallowScale;
    for (float elapsed = 0.0f; elapsed < SwallowSeconds;) {
        elapsed += App().GetTime().DeltaTime();
        // With frames of 0.045 s the shares are 0.1, 0.2 and so on, taking the scale from 1.8 to
        // 1.701 and then to about 1.523. The cap at 1 makes the last frame end at the mouth and
        // the smallest size instead of overshooting.
        const float share = std::min(elapsed / SwallowSeconds, 1.0f);
        transform.SetLocalScale(transform.GetLocalScale() + (smallest - transform.GetLocalScale()) * share);
        transform.SetPosition(transform.GetPosition() + (mouth - transform.GetPosition()) * share);
        co_await engine::NextFrame{};
    }
}

void FoodDrag::ReturnToOriginalPosition() {
    App().GetLog().Write("returnToOriginalPosition");
    GetTransform().SetPosition(originalPosition);
    draggable = true;
}

void FoodDrag::AdvanceTutorial() {
    if (uiManager != nullptr) {
        uiManager->AdvanceTutorial();
    }
}

} // namespace game
