#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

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
    engine::Camera* GetCurrentCamera() const;

    std::array<engine::Handle<engine::Camera>, RoomCount> cameras{};
    engine::Handle<engine::Canvas> canvas;

private:
    engine::Handle<engine::Camera> currentCamera;
};

} // namespace game
