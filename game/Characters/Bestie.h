#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/store/StoreReading.h"

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace game {

class UIManager;

// The pet's little companion. It stands at the spot of the room being shown, roams through the
// bedroom, kitchen and play room with little jumps while it is happy, hides in the wardrobe,
// jumps when tapped and dances with the pet.
//
// Room animations: our rooms stand side by side (HomeLayout), so a room animation's motion is
// authored relative to the room's own origin, which is the bestie's spot in that room: the keys
// of the model's local position are world units from the spot at the bestie's depth (one room
// pixel is 0.0094657 units there; x right, y up). While it roams, the bestie's root stays on the
// spot of the room shown and the animations carry its model through the room from there.
class Bestie final : public engine::Component {
public:
    static constexpr const char* Name = "Bestie";
    static constexpr const char* IdleState = "idle";
    static constexpr const char* TapJumpState = "prototypeJump";
    static constexpr int HappinessToRoam = 20;
    // The spots, by index into the screen manager's bestiePositions.
    static constexpr int PlayroomSpot = 0;
    static constexpr int DiscoSpot = 1;
    static constexpr int KitchenSpot = 2;
    static constexpr int BedroomSpot = 3;

    // The spot of a room; the disco room's for every room without one of its own.
    static int SpotForRoom(std::string_view room);

    void Start() override;
    void Update() override;

    void ReturnToIdle();
    void Dance();
    bool IsDancing() const;

    // The screen manager whose room and spots the bestie follows; it hands itself over when it
    // creates the bestie.
    void SetUiManager(UIManager* manager);
    // The room and spots of a home run without a screen manager (a test room, another scene).
    // Both must outlive the bestie.
    void SetHome(const std::string& currentRoom,
                 const std::vector<engine::Handle<engine::GameObject>>& spots);

    engine::Handle<engine::Animator> animator;
    std::vector<std::string> bedroomAnimations{"bedroomJump_01", "bedroomJump_02"};
    std::vector<std::string> livingroomAnimations{"livingRoomJump_sofa", "livingRoomJump_window",
                                                  "livingRoomJump_wiggle"};
    std::vector<std::string> kitchenAnimations{"kichenJump_01", "kichenJump_02"};
    float timeSinceLastRoomAnimation = 0.0f;
    float roomAnimationCooldown = 14.0f;
    engine::Handle<engine::GameObject> model;
    engine::Handle<UIManager> uiManager;

private:
    // What the room shown asks of the bestie, worked out once per room: the name is compared in
    // every frame, the rest only when it changed.
    struct RoomView {
        std::string name;
        int spot = DiscoSpot;
        const std::vector<std::string>* animations = nullptr;
        bool isWardrobe = false;
        bool isDisco = false;
        bool isPlayroom = false;
    };

    bool HasHome() const { return _room != nullptr; }
    const RoomView& SeeRoom();
    RoomView ViewOf(const std::string& room) const;
    bool ShouldRoam(const RoomView& room);
    void Roam(const RoomView& room);
    void StandAtSpot(int spot);
    // True when this frame's press was handled (whether or not it hit the bestie).
    bool HandleTap();
    bool IsInState(std::string_view state) const;
    void ShowModel(bool shown);

    const std::string* _room = nullptr;
    const std::vector<engine::Handle<engine::GameObject>>* _spots = nullptr;
    RoomView _roomView;                         // that of no room
    engine::StoreReading<bool> _roamingAllowed; // whether its needs let it roam
};

} // namespace game
