/*
 * Decides in each frame how the bestie behaves in the room being shown. Update turns the room name
 * into a cached RoomView, then hides the model in the wardrobe, lets the bestie roam, or stands it
 * on its spot and handles taps, in that order. The room name and the spots are borrowed by pointer
 * from the screen manager or from SetHome's caller, so room changes are noticed without a call.
 * Whether it dances or jumps is read from the animator's current state, not from flags of its own.
 */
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

// Gives SeeRoom a lasting object to bind its reference to while there is no home.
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
    // The wardrobe lands here too, but Update hides the model and returns before that spot is
    // used.
    return DiscoSpot;
}

void Bestie::SetUiManager(UIManager* manager) {
    uiManager = manager;
    if (manager != nullptr) {
        // SetHome keeps the addresses of both arguments, so they must refer to data that the
        // manager itself holds, and a manager that goes away has to be replaced or cleared with
        // null first.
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
    // BestieTemplates fills in model and animator when it builds the bestie; the searches here
    // serve one put together without them.
    if (model == nullptr && root.GetChildCount() > 0) {
        model = &root.GetChild(0)->GetGameObject();
    }
    if (animator == nullptr) {
        animator = GetGameObject().GetComponentInChildren<engine::Animator>(true);
    }
    // Starting at the full cooldown makes the first jump come as soon as roaming begins, not 14
    // seconds later.
    timeSinceLastRoomAnimation = roomAnimationCooldown;
}

const Bestie::RoomView& Bestie::SeeRoom() {
    const std::string& room = HasHome() ? *_room : NoRoom;
    if (room != _roomView.name) {
        _roomView = ViewOf(room);
    }
    return _roomView;
}

Bestie::RoomView Bestie::ViewOf(const std::string& room) const {
    RoomView view;
    view.name = room;
    view.spot = SpotForRoom(room);
    if (room == UIManager::HappyScreen) {
        // Points at the member list instead of copying it, so a changed list takes effect without
        // a change of room. Rooms with no list keep null.
        view.animations = &livingroomAnimations;
    } else if (room == UIManager::HungerScreen) {
        view.animations = &kitchenAnimations;
    } else if (room == UIManager::SleepScreen) {
        view.animations = &bedroomAnimations;
    }
    view.isWardrobe = room == UIManager::CustomizationScreen;
    view.isDisco = room == UIManager::BestieScreen;
    view.isPlayroom = room == UIManager::HappyScreen;
    return view;
}

void Bestie::Update() {
    const RoomView& room = SeeRoom();
    if (room.isWardrobe) {
        ShowModel(false);
        return;
    }
    if (ShouldRoam(room)) {
        Roam(room);
        return;
    }
    ShowModel(true);
    StandAtSpot(room.spot);
    // A dance carried out of the disco is cut here, before the tap check, because HandleTap
    // refuses taps during a dance.
    if (!room.isDisco && IsDancing()) {
        ReturnToIdle();
    }
    if (HandleTap()) {
        return;
    }
    // Also ends a room jump that was still playing when roaming stopped; only a tap jump or a
    // dance may run on.
    if (!IsInState(TapJumpState) && !IsDancing()) {
        ReturnToIdle();
    }
}

bool Bestie::ShouldRoam(const RoomView& room) {
    // Returning early here keeps AppManager::instance untouched when there is no home.
    if (!HasHome() || room.isDisco) {
        return false;
    }
    return _roamingAllowed.Get(App().GetStore(), [] {
        AppManager& hub = *AppManager::instance;
        return hub.GetMeterManager().GetBestieHappinessPercentage() >= HappinessToRoam &&
               hub.GetPlayerDataManager().GetIsTutorialCompleted();
    });
}

// Between its jumps a roaming bestie waits on the spot of the room shown; in the play room it
// only shows up while it jumps.
void Bestie::Roam(const RoomView& room) {
    const std::vector<std::string>* animations = room.animations;
    if (animations != nullptr) {
        StandAtSpot(room.spot);
    }
    timeSinceLastRoomAnimation += App().GetTime().DeltaTime();
    // The wait is counted from the start of the last jump, so the clip's own length is part of the
    // 14 seconds.
    if (timeSinceLastRoomAnimation <= roomAnimationCooldown) {
        // In the play room the model stays visible until the jump has fallen back to idle, then
        // hides for the rest of the wait.
        ShowModel(!room.isPlayroom || !IsInState(IdleState));
        return;
    }
    // Restarted even when the room has nothing to play, so such a room also waits a full cooldown.
    timeSinceLastRoomAnimation = 0.0f;
    ShowModel(true);
    if (animations != nullptr && !animations->empty() && animator != nullptr) {
        const int pick = App().GetRandom().Range(0, static_cast<int>(animations->size()));
        animator->Play((*animations)[static_cast<std::size_t>(pick)]);
    }
}

void Bestie::StandAtSpot(int spot) {
    // With no home, too short a list or an empty handle, the bestie stays where it is.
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
    // The pointer counts while it is held, not just when it goes down; the tap jump state is what
    // stops a long press from starting the jump again.
    if (!input.IsPointerHeld() || input.IsPointerTakenByUi() || IsDancing() || IsInState(TapJumpState)) {
        return false;
    }
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const std::optional<engine::RaycastHit> hit =
            engine::PhysicsWorld3D::For(app).Raycast(camera->ScreenPointToRay(input.GetPointerPosition()));
        // Matched by object name, against the root that carries the tap sphere, not the model
        // below it.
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

// Asks the dance manager whether the current state is one of its dances, so this turns false by
// itself once the animator moves on.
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
