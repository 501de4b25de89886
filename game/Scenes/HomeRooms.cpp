#include "game/Scenes/HomeRooms.h"

#include <array>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scenes/HomeLayout.h"
#include "game/Scenes/Palette.h"
#include "game/UI/BackgroundManager.h"
#include "game/UI/UIManager.h"
#include "game/Utils/RotateComponent.h"

namespace game {
namespace {

struct RoomLook {
    const char* name;
    const char* backdrop;
};

constexpr std::array<RoomLook, HomeLayout::RoomCount> Rooms{{
    {"Bedroom", "home/rooms/bedroom"},
    {"Kitchen", "home/rooms/kitchen"},
    {"DiscoRoom", "home/rooms/disco"},
    {"PlayRoom", "home/rooms/playroom"},
    {"Wardrobe", "home/rooms/wardrobe"},
}};

constexpr std::array<glm::vec2, 3> PlatePixels{glm::vec2{450.0f, 1636.0f}, glm::vec2{810.0f, 1636.0f},
                                               glm::vec2{1170.0f, 1636.0f}};
constexpr glm::vec2 BackdropCentrePixels{810.0f, 960.0f};
constexpr glm::vec2 DiscoBallPixels{810.0f, 430.0f};
constexpr int BackdropOrder = -100;
constexpr int LightOrder = -50;
constexpr int FurnitureOrder = 10;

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
    object.SetTag(engine::Camera::MainCameraTag);
    object.GetTransform().SetPosition(HomeLayout::CameraPosition(index));
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = HomeLayout::CameraFieldOfView;
    camera.backgroundColor = Palette::Cream;
    return camera;
}

void AddDiscoBall(engine::SceneManager& scenes, engine::Transform& room, UIManager& ui) {
    engine::GameObject& disco = scenes.CreateObject("discoBall", &room);
    const glm::vec3 ballAt =
        HomeLayout::PointInFrontOf(HomeLayout::Disco, DiscoBallPixels, HomeLayout::BackdropZ - 0.2f);
    Sprite(scenes, "DiscoBallSprite", disco.GetTransform(), "home/rooms/disco_ball", ballAt, FurnitureOrder,
           1.2f)
        .AddComponent<RotateComponent>()
        .rotateSpeed = {0.0f, 0.0f, 40.0f};
    Sprite(scenes, "DiscoLights", disco.GetTransform(), "home/rooms/disco_lights",
           HomeLayout::PointInFrontOf(HomeLayout::Disco, BackdropCentrePixels, HomeLayout::BackdropZ - 0.3f),
           FurnitureOrder);
    disco.SetActive(false);
    ui.discoBall = &disco;
}

} // namespace

std::array<engine::Transform*, 5> BuildHomeRooms(engine::SceneManager& scenes, UIManager& ui,
                                                 BackgroundManager& background) {
    std::array<engine::Transform*, 5> roots{};
    for (int index = 0; index < HomeLayout::RoomCount; ++index) {
        const RoomLook& look = Rooms[static_cast<std::size_t>(index)];
        engine::GameObject& room = scenes.CreateObject(look.name);
        engine::Transform& parent = room.GetTransform();
        roots[static_cast<std::size_t>(index)] = &parent;
        Sprite(scenes, "Backdrop", parent, look.backdrop,
               HomeLayout::BackdropPoint(index, BackdropCentrePixels), BackdropOrder);
        background.cameras[static_cast<std::size_t>(index)] = &RoomCamera(scenes, look.name, parent, index);

        engine::GameObject& spot = scenes.CreateObject("PombleSpot", &parent);
        spot.GetTransform().SetPosition(HomeLayout::PetSpot(index));
        ui.pomblePositions.push_back(&spot);

        // The room's light: a warm pool on the floor around the pet's spot, drawn flat as the
        // camera sees it.
        glm::vec3 poolAt = HomeLayout::PetSpot(index);
        poolAt.z += 0.05f;
        engine::GameObject& light = Sprite(scenes, std::string(look.name) + "Light", parent,
                                           "home/rooms/light_pool", poolAt, LightOrder, 0.9f);
        light.SetActive(false);
        ui.pombleDirectionalLights.push_back(&light);

        if (index == HomeLayout::Kitchen) {
            for (std::size_t plate = 0; plate < PlatePixels.size(); ++plate) {
                Sprite(scenes, "Plate" + std::to_string(plate), parent, "home/rooms/plate",
                       HomeLayout::PointInFrontOf(index, PlatePixels[plate], HomeLayout::CharacterZ - 0.4f),
                       FurnitureOrder, HomeLayout::ScaleAt(HomeLayout::CharacterZ - 0.4f, 1.0f));
            }
        }
        if (index == HomeLayout::Disco) {
            AddDiscoBall(scenes, parent, ui);
        }
    }
    for (int spotIndex = 0; spotIndex < static_cast<int>(HomeLayout::BestieSpotRooms.size()); ++spotIndex) {
        engine::GameObject& spot = scenes.CreateObject("BestieSpot" + std::to_string(spotIndex));
        spot.GetTransform().SetPosition(HomeLayout::BestieSpot(spotIndex));
        ui.bestiePositions.push_back(&spot);
    }
    return roots;
}

} // namespace game
