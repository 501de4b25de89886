#include "game/Characters/Bestie.h"

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/render/Camera.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/BestieManager.h"
#include "game/Misc/DanceManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Misc/PlayerDataManager.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

const std::string NoRoom;

} // namespace

int Bestie::SpotForRoom(std::string_view room) {
    if (room == UIManager::HappyScreen) {
        return PlayroomSpot;
    }
    if (room == UIManager::HungerScreen) {
        return KitchenSpot;
    }
    if (room == UIManager::SleepScreen) {
        return BedroomSpot;
    }
    return DiscoSpot;
}

void Bestie::SetUiManager(UIManager* manager) {
    uiManager = manager;
    if (manager != nullptr) {
        SetHome(manager->GetCurrentMainScreenName(), manager->bestiePositions);
    } else {
        _room = nullptr;
        _spots = nullptr;
    }
}

void Bestie::SetHome(const std::string& currentRoom,
                     const std::vector<engine::Handle<engine::GameObject>>& spots) {
    _room = &currentRoom;
    _spots = &spots;
}

void Bestie::Start() {
    const engine::Transform& root = GetTransform();
    if (model == nullptr && root.GetChildCount() > 0) {
        model = &root.GetChild(0)->GetGameObject();
    }
    if (animator == nullptr) {
        animator = GetGameObject().GetComponentInChildren<engine::Animator>(true);
    }
    timeSinceLastRoomAnimation = roomAnimationCooldown;
}

const std::string& Bestie::Room() const {
    return HasHome() ? *_room : NoRoom;
}

void Bestie::Update() {
    if (Room() == UIManager::CustomizationScreen) {
        ShowModel(false);
        return;
    }
    if (ShouldRoam()) {
        Roam();
        return;
    }
    ShowModel(true);
    StandAtSpot(SpotForRoom(Room()));
    if (Room() != UIManager::BestieScreen && IsDancing()) {
        ReturnToIdle();
    }
    if (HandleTap()) {
        return;
    }
    if (!IsInState(TapJumpState) && !IsDancing()) {
        ReturnToIdle();
    }
}

bool Bestie::ShouldRoam() const {
    AppManager& hub = *AppManager::instance;
    return HasHome() && Room() != UIManager::BestieScreen &&
           hub.GetMeterManager().GetBestieHappinessPercentage() >= HappinessToRoam &&
           hub.GetPlayerDataManager().GetIsTutorialCompleted();
}

// Between its jumps a roaming bestie waits on the spot of the room shown; in the play room it
// only shows up while it jumps.
void Bestie::Roam() {
    const std::vector<std::string>* animations = RoomAnimations();
    if (animations != nullptr) {
        StandAtSpot(SpotForRoom(Room()));
    }
    timeSinceLastRoomAnimation += App().GetTime().DeltaTime();
    if (timeSinceLastRoomAnimation <= roomAnimationCooldown) {
        ShowModel(Room() != UIManager::HappyScreen || !IsInState(IdleState));
        return;
    }
    timeSinceLastRoomAnimation = 0.0f;
    ShowModel(true);
    if (animations != nullptr && !animations->empty() && animator != nullptr) {
        const int pick = App().GetRandom().Range(0, static_cast<int>(animations->size()));
        animator->Play((*animations)[static_cast<std::size_t>(pick)]);
    }
}

const std::vector<std::string>* Bestie::RoomAnimations() const {
    const std::string& room = Room();
    if (room == UIManager::HappyScreen) {
        return &livingroomAnimations;
    }
    if (room == UIManager::HungerScreen) {
        return &kitchenAnimations;
    }
    if (room == UIManager::SleepScreen) {
        return &bedroomAnimations;
    }
    return nullptr;
}

void Bestie::StandAtSpot(int spot) {
    if (_spots == nullptr || spot >= static_cast<int>(_spots->size()) || (*_spots)[spot] == nullptr) {
        return;
    }
    const engine::Transform& place = (*_spots)[spot]->GetTransform();
    GetTransform().SetPosition(place.GetPosition());
    GetTransform().SetRotation(place.GetRotation());
}

bool Bestie::HandleTap() {
    engine::Application& app = App();
    const engine::Input& input = app.GetInput();
    if (!input.IsPointerHeld() || input.IsPointerTakenByUi() || IsDancing() || IsInState(TapJumpState)) {
        return false;
    }
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const std::optional<engine::RaycastHit> hit =
            engine::PhysicsWorld3D::For(app).Raycast(camera->ScreenPointToRay(input.GetPointerPosition()));
        if (hit && hit->GetGameObject().GetName() == GetGameObject().GetName() && animator != nullptr) {
            animator->Play(TapJumpState);
            AppManager::instance->GetBestieManager().PlaySound();
        }
    }
    return true;
}

void Bestie::ReturnToIdle() {
    if (animator != nullptr) {
        animator->Play(IdleState);
    }
}

void Bestie::Dance() {
    if (animator != nullptr) {
        const DanceManager& dances = AppManager::instance->GetDanceManager();
        animator->Play(dances.GetAnimation(dances.GetEquippedDance()));
    }
}

bool Bestie::IsDancing() const {
    return animator != nullptr &&
           AppManager::instance->GetDanceManager().GetIsBestieDancing(animator->GetCurrentStateName());
}

bool Bestie::IsInState(std::string_view state) const {
    return animator != nullptr && animator->GetCurrentStateName() == state;
}

void Bestie::ShowModel(bool shown) {
    if (model != nullptr) {
        model->SetActive(shown);
    }
}

} // namespace game
