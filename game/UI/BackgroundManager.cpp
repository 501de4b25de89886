/*
 * Keeps one room camera enabled at a time and hands it to the canvas as the room changes.
 */
#include "game/UI/BackgroundManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

// The order is tied to the cameras array: the name at index i selects cameras[i], so both must
// change together.
constexpr std::array<const char*, BackgroundManager::RoomCount> RoomNames{
    UIManager::SleepScreen, UIManager::HungerScreen, UIManager::BestieScreen, UIManager::HappyScreen,
    UIManager::CustomizationScreen};

} // namespace

engine::Camera* BackgroundManager::GetCurrentCamera() const {
    return currentCamera;
}

void BackgroundManager::Awake() {
    // Everything is switched off first, so that only the first room's camera is left on.
    for (engine::Camera* camera : cameras) {
        if (camera != nullptr) {
            camera->SetEnabled(false);
        }
    }
    currentCamera = cameras[0];
    if (currentCamera != nullptr) {
        currentCamera->SetEnabled(true);
    }
}

void BackgroundManager::ChangeBackground(const std::string& backgroundName) {
    if (currentCamera != nullptr) {
        currentCamera->SetEnabled(false);
    }
    // A name that matches no room leaves currentCamera as it was, and it is enabled again below.
    for (std::size_t i = 0; i < RoomCount; ++i) {
        if (backgroundName == RoomNames[i]) {
            currentCamera = cameras[i];
        }
    }
    if (canvas != nullptr) {
        canvas->worldCamera = currentCamera;
    }
    if (currentCamera != nullptr) {
        currentCamera->SetEnabled(true);
    }
}

} // namespace game
