#pragma once

#include <array>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

// Where the home's five rooms are in the world. Rooms stand side by side along x, each drawn on
// a backdrop of 1620x1920 room pixels (one world unit = 100 room pixels) and seen by its own
// perspective camera that shows the backdrop's middle 1080x1920. Characters stand a little in
// front of the backdrop.
struct HomeLayout {
    enum Room { Bedroom = 0, Kitchen = 1, Disco = 2, Playroom = 3, Wardrobe = 4, RoomCount = 5 };

    static constexpr float PixelsPerUnit = 100.0f;
    static constexpr float RoomSpacing = 30.0f;
    static constexpr glm::vec2 BackdropPixels{1620.0f, 1920.0f};
    static constexpr float BackdropZ = 10.0f;
    static constexpr float CharacterZ = 9.0f;
    static constexpr float CameraFieldOfView = 50.0f;
    // The camera distance at which the backdrop's full height fills the view.
    static constexpr float CameraDistance = 20.587266f; // 9.6 / tan(25 degrees)
    // The pet's sprites are 512 px; at this scale it reads well on the 1080 px wide screen.
    static constexpr float PetScale = 1.1f;
    static constexpr float BestieScale = 0.85f;

    // Feet of the pet per room, in room pixels (origin top-left of the backdrop).
    static constexpr std::array<glm::vec2, RoomCount> PetSpotPixels{
        glm::vec2{810.0f, 1640.0f}, glm::vec2{810.0f, 1560.0f}, glm::vec2{810.0f, 1640.0f},
        glm::vec2{810.0f, 1640.0f}, glm::vec2{810.0f, 1640.0f}};

    // The bestie's spots: 0 play room, 1 disco room (and any other), 2 kitchen, 3 bedroom.
    static constexpr std::array<Room, 4> BestieSpotRooms{Playroom, Disco, Kitchen, Bedroom};
    static constexpr std::array<glm::vec2, 4> BestieSpotPixels{
        glm::vec2{1120.0f, 1680.0f}, glm::vec2{1110.0f, 1680.0f}, glm::vec2{1190.0f, 1560.0f},
        glm::vec2{1150.0f, 1700.0f}};

    static float RoomCentreX(int room) { return static_cast<float>(room) * RoomSpacing; }

    // A point of the backdrop, in the world.
    static glm::vec3 BackdropPoint(int room, glm::vec2 roomPixel) {
        return {RoomCentreX(room) + (roomPixel.x - BackdropPixels.x * 0.5f) / PixelsPerUnit,
                (BackdropPixels.y - roomPixel.y) / PixelsPerUnit, BackdropZ};
    }

    static glm::vec3 CameraPosition(int room) {
        return {RoomCentreX(room), BackdropPixels.y * 0.5f / PixelsPerUnit, BackdropZ - CameraDistance};
    }

    // The point at depth z that the room's camera sees over the given backdrop pixel.
    static glm::vec3 PointInFrontOf(int room, glm::vec2 roomPixel, float z) {
        const glm::vec3 camera = CameraPosition(room);
        const glm::vec3 onBackdrop = BackdropPoint(room, roomPixel);
        const float t = (z - camera.z) / (onBackdrop.z - camera.z);
        return camera + (onBackdrop - camera) * t;
    }

    // Scale at depth z that looks like `scale` on the backdrop.
    static float ScaleAt(float z, float scale) {
        return scale * (z - (BackdropZ - CameraDistance)) / CameraDistance;
    }

    static glm::vec3 PetSpot(int room) { return PointInFrontOf(room, PetSpotPixels[room], CharacterZ); }
    static glm::vec3 BestieSpot(int spot) {
        return PointInFrontOf(BestieSpotRooms[spot], BestieSpotPixels[spot], CharacterZ - 0.1f);
    }
};

} // namespace game
