#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/render/Color.h"

namespace engine {
class Log;
}

namespace game {

// Where the home's five rooms and what stands in them are in the world, read from
// assets/home/layout.json. Rooms stand side by side along x, each drawn on a backdrop of room pixels
// (origin top-left) and seen by its own perspective camera that shows the backdrop's full height.
// Characters stand a little in front of the backdrop.
class HomeLayout {
public:
    enum Room { Bedroom = 0, Kitchen = 1, Disco = 2, Playroom = 3, Wardrobe = 4, RoomCount = 5 };
    static constexpr int BestieSpotCount = 4;
    static constexpr int PlateCount = 3;
    // The bestie's spots: 0 play room, 1 disco room (and any other), 2 kitchen, 3 bedroom.
    static constexpr std::array<Room, BestieSpotCount> BestieSpotRooms{Playroom, Disco, Kitchen, Bedroom};

    float pixelsPerUnit = 100.0f;
    float roomSpacing = 30.0f;
    glm::vec2 backdropPixels{1620.0f, 1920.0f};
    glm::vec2 backdropCentrePixels{810.0f, 960.0f};
    float backdropZ = 10.0f;
    float characterZ = 9.0f;
    float cameraFieldOfView = 50.0f;
    engine::Color cameraBackground = engine::Color::White();
    // The pet's sprites are 512 px; at this scale it reads well on the 1080 px wide screen.
    float petScale = 1.1f;
    float bestieScale = 0.85f;
    float lightPoolScale = 0.9f;
    // Feet of the pet per room, and the bestie's spots, in room pixels.
    std::array<glm::vec2, RoomCount> petSpotPixels{};
    std::array<glm::vec2, BestieSpotCount> bestieSpotPixels{};
    // The kitchen's plates and the disco room's ball.
    std::array<glm::vec2, PlateCount> platePixels{};
    // A food on a plate: its size, and how far its centre sits above the plate's centre.
    float foodPixels = 170.0f;
    float foodSeatPixels = 60.0f;
    glm::vec2 discoBallPixels{810.0f, 430.0f};
    float discoBallScale = 1.2f;
    float discoBallSpin = 40.0f; // degrees per second
    // The bedroom: the lamp, the blinds' rail and slats, the night layer over the camera's view.
    glm::vec2 lampPixels{};
    glm::vec2 blindRailPixels{};
    int blindSlats = 14;
    float blindSlatPixels = 40.0f;
    glm::vec2 nightPixels{};
    glm::vec2 nightSizePixels{1080.0f, 1920.0f};

    // The layout of the game, read once; a missing or damaged file is logged and leaves the
    // fields it could not read at their defaults.
    static const HomeLayout& Get();
    static HomeLayout Read(const std::string& file, engine::Log& log);

    float RoomCentreX(int room) const { return static_cast<float>(room) * roomSpacing; }
    // The camera distance at which the backdrop's full height fills the view.
    float CameraDistance() const;
    // A point of the backdrop, in the world.
    glm::vec3 BackdropPoint(int room, glm::vec2 roomPixel) const;
    glm::vec3 CameraPosition(int room) const;
    // The point at depth z that the room's camera sees over the given backdrop pixel.
    glm::vec3 PointInFrontOf(int room, glm::vec2 roomPixel, float z) const;
    // Scale at depth z that looks like `scale` on the backdrop.
    float ScaleAt(float z, float scale) const;
    glm::vec3 PetSpot(int room) const;
    glm::vec3 BestieSpot(int spot) const;
};

} // namespace game
