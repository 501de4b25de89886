#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Canvas;
} // namespace engine

namespace game {

// Switches between the room cameras when the screen manager changes rooms.
class BackgroundManager final : public engine::Component {
public:
    static constexpr std::size_t RoomCount = 5;

    void Awake() override;
    void ChangeBackground(const std::string& backgroundName);
    engine::Camera* GetCurrentCamera() const { return currentCamera; }

    std::array<engine::Camera*, RoomCount> cameras{};
    engine::Canvas* canvas = nullptr;

private:
    engine::Camera* currentCamera = nullptr;
};

} // namespace game
