/*
 * Builds the world side of the home: one root object per room holding a backdrop, a camera, a pet
 * spot and a light, plus plates in the kitchen and a ball in the disco. BuildHomeRooms walks the
 * rooms by index, and that index ties the results together: the table of looks, the returned
 * roots, the background manager's cameras and the UI manager's pet spots and lights share one
 * order. Places and scales come mainly from HomeLayout, and the helpers turn them into objects
 * under the room's root.
 */
#include "game/Scenes/HomeRooms.h"

#include <array>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Food/FoodUIManager.h"
#include "game/Scenes/HomeLayout.h"
#include "game/UI/BackgroundManager.h"
#include "game/UI/UIManager.h"
#include "game/Utils/RotateComponent.h"

namespace game {
namespace {

struct RoomLook {
    const char* name;
    const char* backdrop;
};

// Looked up by room index, so the rows must keep the order of HomeLayout's room constants. With
// two rows swapped, the kitchen's plates would be hung in a room with another name and backdrop.
constexpr std::array<RoomLook, HomeLayout::RoomCount> Rooms{{
    {"Bedroom", "home/rooms/bedroom"},
    {"Kitchen", "home/rooms/kitchen"},
    {"DiscoRoom", "home/rooms/disco"},
    {"PlayRoom", "home/rooms/playroom"},
    {"Wardrobe", "home/rooms/wardrobe"},
}};

// Lower orders are drawn first: the backdrop at -100, the light pool over it at -50, then plates
// and disco pieces at 10.
constexpr int BackdropOrder = -100;
constexpr int LightOrder = -50;
constexpr int FurnitureOrder = 10;
// The height of the plate's picture (rooms/plate.svg).
constexpr float PlatePixelHeight = 120.0f;

engine::GameObject& Sprite(engine::SceneManager& scenes, const std::string& name, engine::Transform& parent,
                           const std::string& sprite, const glm::vec3& position, int order,
                           float scale = 1.0f) {
    engine::GameObject& object = scenes.CreateObject(name, &parent);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(glm::vec3(scale));
    engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingOrder = order;
    return object;
}

engine::Camera& RoomCamera(engine::SceneManager& scenes, const std::string& name, engine::Transform& room,
                           int index) {
    engine::GameObject& object = scenes.CreateObject(name + "Camera", &room);
    // The camera of each room carries the main camera tag, so the tag alone does not tell the
    // rooms apart; the background manager's array, filled by room index, does.
    object.SetTag(engine::Camera::MainCameraTag);
    const HomeLayout& layout = HomeLayout::Get();
    object.GetTransform().SetPosition(layout.CameraPosition(index));
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = layout.cameraFieldOfView;
    camera.backgroundColor = layout.cameraBackground;
    return camera;
}

void AddDiscoBall(engine::SceneManager& scenes, engine::Transform& room, UIManager& ui) {
    const HomeLayout& layout = HomeLayout::Get();
    engine::GameObject& disco = scenes.CreateObject("discoBall", &room);
    const glm::vec3 ballAt =
        layout.PointInFrontOf(HomeLayout::Disco, layout.discoBallPixels, layout.backdropZ - 0.2f);
    Sprite(scenes, "DiscoBallSprite", disco.GetTransform(), "home/rooms/disco_ball", ballAt, FurnitureOrder,
           layout.discoBallScale)
        .AddComponent<RotateComponent>()
        .rotateSpeed = {0.0f, 0.0f, layout.discoBallSpin};
    Sprite(scenes, "DiscoLights", disco.GetTransform(), "home/rooms/disco_lights",
           layout.PointInFrontOf(HomeLayout::Disco, layout.backdropCentrePixels, layout.backdropZ - 0.3f),
           FurnitureOrder);
    // The ball and its lights hang under this one parent, so switching the parent hides or shows
    // both together. They start hidden.
    disco.SetActive(false);
    ui.discoBall = &disco;
}

// Each plate object stands where the centre of its food goes, the plate drawn below that point.
void AddPlates(engine::SceneManager& scenes, engine::Transform& kitchen) {
    const HomeLayout& layout = HomeLayout::Get();
    const float plateZ = layout.characterZ - 0.4f;
    const glm::vec2 seat{0.0f, layout.foodSeatPixels};
    for (std::size_t plate = 0; plate < layout.platePixels.size(); ++plate) {
        engine::GameObject& object =
            Sprite(scenes, FoodUIManager::PlateNames[plate], kitchen, "home/rooms/plate",
                   layout.PointInFrontOf(HomeLayout::Kitchen, layout.platePixels[plate] - seat, plateZ),
                   FurnitureOrder, layout.ScaleAt(plateZ, 1.0f));
        // The pivot is raised by the seat as a share of the picture's height. With a seat of 12
        // pixels it is 0.5 + 12 / 120 = 0.6, so the picture's centre hangs 12 of its pixels below
        // the object, which itself marks the food's centre.
        object.GetComponent<engine::SpriteRenderer>()->pivot = {0.5f, 0.5f + seat.y / PlatePixelHeight};
    }
}

} // namespace

std::array<engine::Transform*, 5> BuildHomeRooms(engine::SceneManager& scenes, UIManager& ui,
                                                 BackgroundManager& background) {
    const HomeLayout& layout = HomeLayout::Get();
    // The size is fixed at five, so RoomCount must not grow beyond it, or the writes below run
    // past the end.
    std::array<engine::Transform*, 5> roots{};
    for (int index = 0; index < HomeLayout::RoomCount; ++index) {
        const RoomLook& look = Rooms[static_cast<std::size_t>(index)];
        engine::GameObject& room = scenes.CreateObject(look.name);
        engine::Transform& parent = room.GetTransform();
        roots[static_cast<std::size_t>(index)] = &parent;
        Sprite(scenes, "Backdrop", parent, look.backdrop,
               layout.BackdropPoint(index, layout.backdropCentrePixels), BackdropOrder);
        background.cameras[static_cast<std::size_t>(index)] = &RoomCamera(scenes, look.name, parent, index);

        engine::GameObject& spot = scenes.CreateObject("PombleSpot", &parent);
        spot.GetTransform().SetPosition(layout.PetSpot(index));
        // One push per room with no gaps, so entry i belongs to room i as long as the list was
        // empty before. The lights below follow the same rule.
        ui.pomblePositions.push_back(&spot);

        // The room's light: a warm pool on the floor around the pet's spot, drawn flat as the
        // camera sees it.
        glm::vec3 poolAt = layout.PetSpot(index);
        // Shifted a little in depth so that the pool does not lie in the same plane as the pet's
        // spot.
        poolAt.z += 0.05f;
        engine::GameObject& light =
            Sprite(scenes, std::string(look.name) + "Light", parent, "home/rooms/light_pool", poolAt,
                   LightOrder, layout.lightPoolScale);
        light.SetActive(false);
        ui.pombleDirectionalLights.push_back(&light);

        if (index == HomeLayout::Kitchen) {
            AddPlates(scenes, parent);
        }
        if (index == HomeLayout::Disco) {
            AddDiscoBall(scenes, parent, ui);
        }
    }
    // These spots have no parent, so switching a room's root does not affect them. They are
    // numbered by spot and not by room.
    for (int spotIndex = 0; spotIndex < static_cast<int>(HomeLayout::BestieSpotRooms.size()); ++spotIndex) {
        engine::GameObject& spot = scenes.CreateObject("BestieSpot" + std::to_string(spotIndex));
        spot.GetTransform().SetPosition(layout.BestieSpot(spotIndex));
        ui.bestiePositions.push_back(&spot);
    }
    return roots;
}

} // namespace game
