#include "game/ARPomble/ARPombleController.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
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

namespace game {
namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

} // namespace

void ARPombleController::Start() {
    onScreenshotTakenMethod = [this] { OnScreenshotTaken(); };
    ssPreviewAndSave = GetGameObject().GetComponent<SSPreviewAndSave>();
    EnterSetup();
    CreatePomble();
    SetActive(captureButton, true);
}

void ARPombleController::OnScreenshotButtonPressed() {
    SetActive(gamePanel, false);
    AppManager::instance->GetAnalyticsManager().ReportARModeStarted("screenshot_taken");
    if (ssPreviewAndSave != nullptr) {
        ssPreviewAndSave->TakeScreenshot(onScreenshotTakenMethod);
    } else {
        OnScreenshotTaken();
    }
}

void ARPombleController::OnScreenshotTaken() {
    SetActive(gamePanel, true);
}

void ARPombleController::EnterSetup() {
    inSetup = true;
    SetActive(setupPanel, true);
    SetActive(bottomPanel, true);
}

void ARPombleController::CreatePomble() {
    AppManager& hub = *AppManager::instance;
    const PombleManager& pets = hub.GetPombleManager();
    engine::GameObject* pet = App().GetSceneManager().Instantiate(
        pets.GetPombleTemplate(pets.GetEquippedPomble()), &GetTransform());
    pomble = pet;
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
    if (!engine::PhysicsWorld3D::For(App()).Raycast(ray, maxRayDistance, engine::LayerMask::Everything)) {
        return;
    }
    SetPombleVisible(true);
    SetActive(bottomPanel, false);
    SetActive(placePanel, true);
    const glm::vec3 at = GetTransform().GetPosition();
    App().GetLog().Write(ARPositionText::Of(at));
}

void ARPombleController::InitGame() {
    inSetup = false;
    SetActive(generatePlanes, false);
    SetPombleVisible(true);
    SetActive(setupPanel, false);
    SetActive(gamePanel, true);
    CollectAndHidePlanes();
    inGame = true;
}

void ARPombleController::CollectAndHidePlanes() {
    for (engine::GameObject* plane : App().GetSceneManager().FindAllWithTag(PlaneTag)) {
        generatedPlanes.emplace_back(plane);
        plane->SetActive(false);
    }
}

void ARPombleController::ResetToSetupMenu() {
    inGame = false;
    inSetup = true;
    SetActive(generatePlanes, true);
    SetPombleVisible(false);
    for (const engine::Handle<engine::GameObject>& plane : generatedPlanes) {
        SetActive(plane, true);
    }
    generatedPlanes.clear();
    SetActive(setupPanel, true);
    SetActive(gamePanel, false);
}

void ARPombleController::ReturnToMainMenuFromSetup() {
    SetActive(generatePlanes, false);
    CollectAndHidePlanes();
    DestroyPlanes();
    App().GetSceneManager().LoadScene(SceneNames::Master);
}

void ARPombleController::ReturnToMainMenuFromGame() {
    DestroyPlanes();
    App().GetSceneManager().LoadScene(SceneNames::Master);
}

// The hidden planes are ours to remove too: a search by tag sees only the shown ones.
void ARPombleController::DestroyPlanes() {
    engine::SceneManager& scenes = App().GetSceneManager();
    std::vector<engine::Handle<engine::GameObject>> planes = generatedPlanes;
    for (engine::GameObject* shown : scenes.FindAllWithTag(PlaneTag)) {
        if (std::find(planes.begin(), planes.end(), engine::Handle<engine::GameObject>(shown)) ==
            planes.end()) {
            planes.emplace_back(shown);
        }
    }
    for (auto plane = planes.rbegin(); plane != planes.rend(); ++plane) {
        if (engine::GameObject* object = plane->Get()) {
            scenes.Destroy(*object);
        }
    }
    generatedPlanes.clear();
}

void ARPombleController::Dance() {
    AppManager& hub = *AppManager::instance;
    hub.GetAnalyticsManager().ReportARModeStarted("dance_time");
    hub.GetUISoundsPlayer().PlayDanceMusic(hub.GetDanceManager().GetEquippedDance());
    if (PombleWibbet* wibbet = GetPombleWibbet()) {
        wibbet->SetState(PombleState::Dance1);
    }
    App().GetLog().Write("Start Dance");
}

} // namespace game
