/*
 * Waits for a tap on the box and then runs its opening as a timed sequence: sparkles, animation,
 * the pet's release and the box's removal. Awake and Start look up what the box needs, Update
 * watches for the tap, and OpenLootBox schedules the rest with delays that all count from the same
 * moment.
 */
#include "game/Misc/LootBox.h"

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/effects/Burst.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/render/Camera.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/UI/UIManager.h"

namespace game {

void LootBox::Awake() {
    engine::GameObject* home = App().GetSceneManager().FindWithTag(UIManager::Tag);
    uiManager = home != nullptr ? home->GetComponent<UIManager>() : nullptr;
}

void LootBox::Start() {
    boxCollider = GetGameObject().GetComponent<engine::BoxCollider>();
}

void LootBox::Update() {
    if (!isOpened && WasTapped()) {
        OpenLootBox();
    }
}

// A release over the box itself, as the room camera sees it.
bool LootBox::WasTapped() const {
    engine::Application& app = App();
    const engine::Camera* camera = engine::Camera::Main();
    if (!app.GetInput().WasPointerReleased() || camera == nullptr) {
        return false;
    }
    const std::optional<engine::RaycastHit> hit = engine::PhysicsWorld3D::For(app).Raycast(
        camera->ScreenPointToRay(app.GetInput().GetPointerPosition()));
    // The hit is matched by object name, not identity, so the collider must sit on an object named
    // like this one.
    return hit && hit->GetGameObject().GetName() == GetGameObject().GetName();
}

void LootBox::OpenLootBox() {
    AppManager::instance->GetUISoundsPlayer().OpenBox();
    // Stops Update from opening the box again while the sequence runs.
    isOpened = true;
    // The handles are tested when the call fires, not now, as their objects may be gone by then.
    Invoke("PlayParticles", SparklesAt, [this] {
        if (particles != nullptr) {
            particles->Play();
        }
    });
    Invoke("PlayOpen", OpenAnimationAt, [this] {
        if (anim != nullptr) {
            anim->Play(OpenState);
        }
    });
    Invoke("LetPombleOut", PombleOutAt, [this] { LetPombleOut(); });
    // The other steps use this component, so GoneAt has to stay the largest delay.
    Invoke("Destroy", GoneAt, [this] { App().GetSceneManager().Destroy(GetGameObject()); });
}

void LootBox::LetPombleOut() {
    if (modLootBoxGeo != nullptr) {
        modLootBoxGeo->SetActive(false);
    }
    if (uiManager != nullptr) {
        uiManager->InstantiatePomble(pombleID, true);
    }
}

} // namespace game
