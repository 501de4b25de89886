/*
 * Runs the AR scene as a switch between setup and game. In setup, Update casts a ray from the
 * screen centre each frame until InitGame is called; the first hit reveals the pet and the place
 * prompt. InitGame hides the found planes and opens the game menu, ResetToSetupMenu undoes that,
 * and both return methods destroy the planes before loading the home scene. The list of hidden
 * planes is shared by all of these steps, so planes hidden by one can be restored or removed by
 * another.
 */
#include "game/ARPomble/ARPombleController.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "game/ARPomble/ARFoundPlanes.h"
#include "game/ARPomble/ARPositionText.h"
#include "game/Characters/PombleState.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/DanceManager.h"
#include "game/Misc/PombleManager.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Scenes/SceneNames.h"
#include "game/Social/SSPreviewAndSave.h"
#include "game/Utils/Constants.h"
#include "game/Utils/SetActiveIfAny.h"

namespace game {
void ARPombleController::Start() {
    // The callback captures this object, so it must not be called after the controller is gone.
    onScreenshotTakenMethod = [this] { OnScreenshotTaken(); };
    ssPreviewAndSave = GetGameObject().GetComponent<SSPreviewAndSave>();
    EnterSetup();
    CreatePomble();
    SetActiveIfAny(captureButton, true);
}

// The menu is hidden before the capture so that it stays out of the picture, and OnScreenshotTaken
// brings it back. Without a screenshot component that is called directly, or the menu would stay
// hidden.
void ARPombleController::OnScreenshotButtonPressed() {
    SetActiveIfAny(gamePanel, false);
    AppManager::instance->GetAnalyticsManager().ReportARModeStarted("screenshot_taken");
    if (ssPreviewAndSave != nullptr) {
        ssPreviewAndSave->TakeScreenshot(onScreenshotTakenMethod);
    } else {
        OnScreenshotTaken();
    }
}

void ARPombleController::OnScreenshotTaken() {
    SetActiveIfAny(gamePanel, true);
}

void ARPombleController::EnterSetup() {
    inSetup = true;
    SetActiveIfAny(setupPanel, true);
    SetActiveIfAny(bottomPanel, true);
}

void ARPombleController::CreatePomble() {
    AppManager& hub = *AppManager::instance;
    const PombleManager& pets = hub.GetPombleManager();
    // As a child of this object at local zero, the pet follows the AR root wherever that moves.
    engine::GameObject* pet = App().GetSceneManager().Instantiate(
        pets.GetPombleTemplate(pets.GetEquippedPomble()), &GetTransform());
    pomble = pet;
    // Without a pet the mode still runs, because the later steps reach it through GetPombleWibbet,
    // which then returns null.
    if (pet == nullptr) {
        return;
    }
    engine::Transform& transform = pet->GetTransform();
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(PetScale));
    // Aiming in the games looks past the pet.
    if (auto* body = pet->GetComponent<engine::SphereCollider>()) {
        body->SetLayer(PombleLayer);
    }
    if (PombleWibbet* wibbet = GetPombleWibbet()) {
        wibbet->SetCostume(App().GetStore().GetInt(Constants::EQUIPPED_COSTUME));
    }
    // Stays invisible until a surface is found. The object itself remains active.
    SetPombleVisible(false);
}

PombleWibbet* ARPombleController::GetPombleWibbet() const {
    const engine::GameObject* pet = pomble.Get();
    return pet != nullptr ? pet->GetComponent<PombleWibbet>() : nullptr;
}

void ARPombleController::SetPombleVisible(bool visible) const {
    if (PombleWibbet* wibbet = GetPombleWibbet()) {
        wibbet->SetInvisible(!visible);
    }
}

void ARPombleController::Update() {
    if (inSetup) {
        SearchForSurface();
    }
}

// Once a surface was under the centre the place prompt stays, whatever later frames see.
void ARPombleController::SearchForSurface() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const engine::Ray ray = camera->ViewportPointToRay({0.5f, 0.5f});
    // Only whether something was hit counts. The hit point is not used, and the pet stays at this
    // object's position.
    if (!engine::PhysicsWorld3D::For(App()).Raycast(ray, maxRayDistance, engine::LayerMask::Everything)) {
        return;
    }
    SetPombleVisible(true);
    SetActiveIfAny(bottomPanel, false);
    SetActiveIfAny(placePanel, true);
    const glm::vec3 at = GetTransform().GetPosition();
    App().GetLog().Write(ARPositionText::Of(at));
}

void ARPombleController::InitGame() {
    // Stops the search in Update, which would otherwise switch the place prompt on again at the
    // next hit.
    inSetup = false;
    SetActiveIfAny(generatePlanes, false);
    SetPombleVisible(true);
    SetActiveIfAny(setupPanel, false);
    SetActiveIfAny(gamePanel, true);
    // Adds to the list that ResetToSetupMenu shows again and the way home destroys.
    ARFoundPlanes::CollectAndHide(App().GetSceneManager(), generatedPlanes);
    inGame = true;
}

// The pet is hidden again here, but with inSetup set the next hit in Update brings it back.
void ARPombleController::ResetToSetupMenu() {
    inGame = false;
    inSetup = true;
    SetActiveIfAny(generatePlanes, true);
    SetPombleVisible(false);
    ARFoundPlanes::ShowAgain(generatedPlanes);
    SetActiveIfAny(setupPanel, true);
    SetActiveIfAny(gamePanel, false);
}

void ARPombleController::ReturnToMainMenuFromSetup() {
    SetActiveIfAny(generatePlanes, false);
    // Setup may still have planes on show, so they are gathered and hidden first, then destroyed
    // through the same list.
    ARFoundPlanes::CollectAndHide(App().GetSceneManager(), generatedPlanes);
    ARFoundPlanes::DestroyAll(App().GetSceneManager(), generatedPlanes);
    App().GetSceneManager().LoadScene(SceneNames::Master);
}

void ARPombleController::ReturnToMainMenuFromGame() {
    // InitGame has already put the planes in the list, so no gathering is needed here.
    ARFoundPlanes::DestroyAll(App().GetSceneManager(), generatedPlanes);
    App().GetSceneManager().LoadScene(SceneNames::Master);
}

void ARPombleController::Dance() {
    AppManager& hub = *AppManager::instance;
    hub.GetAnalyticsManager().ReportARModeStarted("dance_time");
    hub.GetUISoundsPlayer().PlayDanceMusic(hub.GetDanceManager().GetEquippedDance());
    // The music above has started by now, so it plays even when there is no pet to dance.
    if (PombleWibbet* wibbet = GetPombleWibbet()) {
        wibbet->SetState(PombleState::Dance1);
    }
    App().GetLog().Write("Start Dance");
}

} // namespace game
