/*
 * Lays out the donut hop game from fixed tables: a camera, a backdrop of stars, four donuts and
 * the hopper above the first of them. Donuts are built before the hopper, because it receives
 * handles to them. The controller is created last and passed to the minigame kit, which adds the
 * shared screens.
 */
#include "game/Scenes/DonutHopScene.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Minigame/DonutHop/DonutHopGameController.h"
#include "game/Minigame/DonutHop/DonutHopPlanet.h"
#include "game/Minigame/DonutHop/DonutHopPlayer.h"
#include "game/Scenes/MinigameSceneKit.h"

namespace game {
namespace {

// Centre, radius and picture of one donut. The radius serves both the collider and the picture, so
// the two stay the same size.
struct PlanetPlace {
    float x;
    float y;
    float radius;
    const char* sprite;
};

// World units: the camera shows 20 of them from the bottom of the screen to the top.
constexpr float ViewHalfHeight = 10.0f;
// The first entry is also where the hopper starts, so changing the order moves the start.
constexpr std::array<PlanetPlace, 4> Planets{{
    {-2.3f, 4.4f, 1.5f, "minigame/donut_hop/donut_pink"},
    {2.5f, 0.9f, 1.8f, "minigame/donut_hop/donut_mint"},
    {-2.1f, -3.1f, 1.3f, "minigame/donut_hop/donut_lilac"},
    {2.3f, -6.6f, 1.6f, "minigame/donut_hop/donut_yellow"},
}};
// Each star is x, y and the width of its square picture.
constexpr std::array<std::array<float, 3>, 7> Stars{{{-4.3f, 7.4f, 0.5f},
                                                     {4.1f, 5.8f, 0.35f},
                                                     {0.4f, 3.2f, 0.3f},
                                                     {-4.6f, 0.2f, 0.4f},
                                                     {0.3f, -1.6f, 0.45f},
                                                     {4.4f, -3.4f, 0.3f},
                                                     {-3.8f, -7.8f, 0.5f}}};
constexpr float PlayerRadius = 0.55f;
constexpr float PlayerStartHeight = 1.6f; // above the first donut's rim

engine::SpriteRenderer& AddSprite(engine::GameObject& object, const char* sprite, float size, int order) {
    engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = {size, size};
    renderer.sortingOrder = order;
    return renderer;
}

void BuildCamera(engine::SceneManager& scenes) {
    engine::GameObject& object = scenes.CreateObject("DonutHopCamera");
    object.SetTag(engine::Camera::MainCameraTag);
    object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = ViewHalfHeight;
    camera.backgroundColor = engine::Color::FromHex("#4A2545");
}

void BuildStars(engine::SceneManager& scenes) {
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        engine::GameObject& star = scenes.CreateObject("DonutHopStar" + std::to_string(i));
        // At z 1 the stars lie behind the donuts' plane at z 0, and their sorting order of -1 also
        // draws them first.
        star.GetTransform().SetPosition({Stars[i][0], Stars[i][1], 1.0f});
        AddSprite(star, "minigame/donut_hop/star", Stars[i][2], -1);
    }
}

// A donut's y axis points at the camera, so its spin turns it in the picture; its picture lies
// in the screen's plane.
DonutHopPlanet& BuildPlanet(engine::SceneManager& scenes, std::size_t index) {
    const PlanetPlace& place = Planets[index];
    const std::string name = "DonutHopPlanet" + std::to_string(index);
    engine::GameObject& object = scenes.CreateObject(name);
    object.GetTransform().SetPosition({place.x, place.y, 0.0f});
    // Turning by -90 degrees about x sends the local y axis to -z, where the camera sits at z -10.
    // The picture's own +90 below cancels it, so the sprite ends up unrotated in the world until
    // the donut spins.
    object.GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    object.AddComponent<engine::SphereCollider>().SetRadius(place.radius);
    engine::GameObject& picture = scenes.CreateObject(name + "Picture", &object.GetTransform());
    picture.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // The picture is as wide as the collider: a radius of 1.5 gives 3 units.
    AddSprite(picture, place.sprite, 2.0f * place.radius, 0);
    return object.AddComponent<DonutHopPlanet>();
}

void BuildPlayer(engine::SceneManager& scenes, const std::vector<engine::Handle<DonutHopPlanet>>& planets) {
    engine::GameObject& object = scenes.CreateObject("DonutHopPlayer");
    const PlanetPlace& first = Planets.front();
    // For the first donut this is y = 4.4 + 1.5 + 1.6 = 7.5. The hopper's collider then ends at
    // 6.95, which is 1.05 above the rim at 5.9, and the top of the view is at 10.
    object.GetTransform().SetPosition({first.x, first.y + first.radius + PlayerStartHeight, 0.0f});
    object.AddComponent<engine::SphereCollider>().SetRadius(PlayerRadius);
    engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
    // World gravity is off, so the hopper does not fall toward the bottom of the screen by itself.
    body.SetUseGravity(false);
    // Freezing z keeps the hopper in the donuts' plane, where it can meet their colliders;
    // freezing rotation stops a hit from tipping it over.
    body.SetConstraints(engine::Rigidbody::FreezePositionZ | engine::Rigidbody::FreezeRotation);
    // The picture is 1.21 units wide against a collider 1.1 across, so it slightly overlaps a
    // donut it touches. Order 1 draws it over the donuts.
    AddSprite(object, "minigame/donut_hop/hopper", 2.2f * PlayerRadius, 1);
    object.AddComponent<DonutHopPlayer>().planets = planets;
}

} // namespace

void BuildDonutHopScene(engine::SceneManager& scenes) {
    BuildCamera(scenes);
    BuildStars(scenes);
    std::vector<engine::Handle<DonutHopPlanet>> planets;
    for (std::size_t i = 0; i < Planets.size(); ++i) {
        // The handles keep the order of Planets, so index 0 is the donut under the hopper's start.
        planets.emplace_back(&BuildPlanet(scenes, i));
    }
    BuildPlayer(scenes, planets);
    engine::GameObject& controller = scenes.CreateObject("DonutHopGameController");
    MinigameSceneKit::Build(scenes, controller.AddComponent<DonutHopGameController>());
}

} // namespace game
