/*
 * Builds the taco toss as a 3D world of flat pictures with separate, invisible box colliders for
 * the physics. The builder makes the camera and landscape, then the controller, and stores in its
 * fields the parts it works with: basket front, pinwheel, leaves, score effect, taco pool, sounds
 * and labels. Positions derive from a few constants, so the basket's walls, floor, rim and
 * pictures move together. Missing sounds or a missing screen file leave fields empty but do not
 * stop the build. The shared minigame screens come last, when the controller's fields are filled.
 */
#include "game/Scenes/TacoTossScene.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/JsonFile.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/Minigame/MiniGameParticle.h"
#include "game/Minigame/TacoToss/TacoTossGameController.h"
#include "game/Minigame/TacoToss/TacoTossGameTaco.h"
#include "game/Scenes/MinigameSceneKit.h"
#include "game/Scenes/ScreenFiles.h"

namespace game {
namespace {

// World units, y up; the camera looks down +z from just behind the hand.
constexpr glm::vec3 CameraPosition{0.0f, 0.0f, -7.0f};
// Where each taco starts: 1.5 above the ground and 7 in front of the camera, with the basket's
// centre 12 further on.
constexpr glm::vec3 TacoRest{0.0f, -2.5f, 0.0f};
constexpr glm::vec3 TacoSize{1.1f, 0.8f, 0.6f};
constexpr glm::vec2 TacoPicture{1.3f, 1.0f};
// Heavy enough that a throw carries it just about to the basket with no wind.
constexpr float TacoMass = 3.2f;
constexpr int TacoCount = 3;
constexpr float GroundY = -4.0f;
// The middle of the basket's underside, on the ground; heights of its parts are added to this y.
constexpr glm::vec3 Basket{0.0f, GroundY, 12.0f};
// Measured to the inner faces of the walls, so changing the wall thickness leaves the opening at
// 3.4.
constexpr float BasketHalfWidth = 1.7f;
constexpr float BasketHeight = 2.0f;
constexpr float WallThickness = 0.2f;
constexpr glm::vec2 BasketPicture{3.8f, 2.4f};
constexpr glm::vec3 Pinwheel{-3.4f, -1.6f, 9.0f};
// Far enough out that the leaves start at the edges of the view.
constexpr float LeafHeight = 0.0f;
constexpr float LeafDepth = 20.0f;
constexpr int WindSources = 3;

constexpr const char* ScreenFile = "taco_toss.json";
constexpr const char* SoundSection = "tacoToss";

engine::SpriteRenderer& AddSprite(engine::GameObject& object, const char* sprite, glm::vec2 size, int order) {
    engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

// Sets the position after the parent is attached, through SetPosition rather than
// SetLocalPosition, so callers give world coordinates even for a child.
engine::GameObject& Place(engine::SceneManager& scenes, const std::string& name, glm::vec3 position,
                          engine::Transform* parent = nullptr) {
    engine::GameObject& object = scenes.CreateObject(name, parent);
    object.GetTransform().SetPosition(position);
    return object;
}

// Takes the centre and the full size, not half extents. The box has no picture; whatever is seen
// at that spot is a separate object.
engine::BoxCollider& AddBox(engine::SceneManager& scenes, const std::string& name, glm::vec3 centre,
                            glm::vec3 size) {
    engine::BoxCollider& box = Place(scenes, name, centre).AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    return box;
}

void BuildCamera(engine::SceneManager& scenes) {
    engine::GameObject& object = Place(scenes, "TacoTossCamera", CameraPosition);
    object.SetTag(engine::Camera::MainCameraTag);
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.farClipPlane = 200.0f;
    camera.backgroundColor = engine::Color::FromHex("#8CCBFF");
}

void BuildLandscape(engine::SceneManager& scenes) {
    AddSprite(Place(scenes, "TacoTossHills", {0.0f, 9.0f, 40.0f}), "minigame/taco_toss/hills", {72.0f, 54.0f},
              -20);
    engine::GameObject& grass = Place(scenes, "TacoTossGrass", {0.0f, GroundY, 24.0f});
    // Tipped by 90 degrees about x, the picture lies flat and its height runs along z: 56 around z
    // = 24 covers -4 to 52.
    grass.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    AddSprite(grass, "minigame/taco_toss/grass", {40.0f, 56.0f}, -15);
    // The box is 1 thick and centred half a unit below GroundY, so its top face is exactly at -4,
    // level with the grass picture.
    AddBox(scenes, "Ground", {0.0f, GroundY - 0.5f, 24.0f}, {60.0f, 1.0f, 80.0f});
}

// The basket: walls to bounce off, a bottom that scores and a rim that rustles.
engine::SpriteRenderer& BuildBasket(engine::SceneManager& scenes) {
    const float middle = Basket.y + BasketHeight / 2.0f;
    // Distance from the basket's centre to the middle of a wall: 1.7 + 0.1 = 1.8, which puts the
    // inner faces at 1.7.
    const float side = BasketHalfWidth + WallThickness / 2.0f;
    // Both wall kinds are 3.6 long, twice the side distance, so they overlap at the corners and
    // leave no slit for a taco to slip through.
    const glm::vec3 sideWall{WallThickness, BasketHeight, 2.0f * side};
    const glm::vec3 endWall{2.0f * side, BasketHeight, WallThickness};
    AddBox(scenes, "BasketWallLeft", {Basket.x - side, middle, Basket.z}, sideWall);
    AddBox(scenes, "BasketWallRight", {Basket.x + side, middle, Basket.z}, sideWall);
    AddBox(scenes, "BasketWallFront", {Basket.x, middle, Basket.z - side}, endWall);
    AddBox(scenes, "BasketWallBack", {Basket.x, middle, Basket.z + side}, endWall);
    const glm::vec3 floor{2.0f * BasketHalfWidth, 0.3f, 2.0f * BasketHalfWidth};
    // The floor stands on the ground, from -4 to -3.7, and fills the opening between the walls.
    // Its name is taken from TacoTossGameTaco, as is the rim's below, so the spelling is kept in
    // one place.
    AddBox(scenes, TacoTossGameTaco::HitChecker, {Basket.x, Basket.y + 0.15f, Basket.z}, floor);
    // The rim fills the opening from -2.4 to -2, flush with the wall tops. It has to be a trigger:
    // a solid box here would close the basket like a lid.
    AddBox(scenes, TacoTossGameTaco::BasketSoundCheck, {Basket.x, Basket.y + BasketHeight - 0.2f, Basket.z},
           {floor.x, 0.4f, floor.z})
        .SetTrigger(true);
    // Half the picture's height above the ground, less 0.05, so its lower edge sinks slightly into
    // the grass instead of floating.
    const float pictureY = Basket.y + BasketPicture.y / 2.0f - 0.05f;
    // The basket is two pictures, at the back wall (z 13.8) and the front wall (z 10.2), so that a
    // taco can be seen between them. Only the front one is returned, for the controller's
    // basketBottom.
    AddSprite(Place(scenes, "basketTop", {Basket.x, pictureY, Basket.z + side}),
              "minigame/taco_toss/basket_back", BasketPicture, -4);
    return AddSprite(Place(scenes, "basketBottom", {Basket.x, pictureY, Basket.z - side}),
                     "minigame/taco_toss/basket_front", BasketPicture,
                     TacoTossGameController::BasketFrontBelowTaco);
}

engine::Transform& BuildPinwheel(engine::SceneManager& scenes) {
    // Halfway between the pinwheel's hub and the ground: centre -2.8 with height 2.4 spans -4 to
    // -1.6. The extra 0.01 in z keeps the stick just behind the top.
    const glm::vec3 stick{Pinwheel.x, (Pinwheel.y + GroundY) / 2.0f, Pinwheel.z + 0.01f};
    AddSprite(Place(scenes, "pinwheelStick", stick), "minigame/taco_toss/pinwheel_stick",
              {0.3f, Pinwheel.y - GroundY}, -6);
    engine::GameObject& top = Place(scenes, "pinwheelTop", Pinwheel);
    AddSprite(top, "minigame/taco_toss/pinwheel_top", {1.6f, 1.6f}, -5);
    return top.GetTransform();
}

// Called once for each side. Both emitters get the same place and settings here and differ only in
// name and in the controller field that holds them.
engine::ParticleSystem& BuildLeaves(engine::SceneManager& scenes, const std::string& name) {
    engine::ParticleSystem& leaves =
        Place(scenes, name, {0.0f, LeafHeight, LeafDepth}).AddComponent<engine::ParticleSystem>();
    leaves.sprite = "minigame/taco_toss/leaf";
    leaves.loop = true;
    // No burst, only a steady stream: a rate of 2 with a lifetime of 12 keeps about 24 leaves in
    // the air for each emitter.
    leaves.burst = 0;
    leaves.rate = 2.0f;
    leaves.lifetime = 12.0f;
    leaves.speed = 1.0f;
    leaves.startSize = 1.0f;
    leaves.endSize = 0.7f;
    leaves.gravity = {0.0f, -0.25f, 0.0f};
    leaves.sortingOrder = 6;
    return leaves;
}

engine::GameObject& BuildScoreEffect(engine::SceneManager& scenes) {
    // At the height of the basket's rim and 1.5 nearer to the camera than its centre.
    engine::GameObject& object =
        Place(scenes, "TacoTossScoreEffect", {Basket.x, Basket.y + BasketHeight, Basket.z - 1.5f});
    engine::ParticleSystem& sparkles = object.AddComponent<engine::ParticleSystem>();
    sparkles.sprite = "minigame/taco_toss/sparkle";
    sparkles.burst = 18;
    sparkles.duration = 0.1f;
    sparkles.lifetime = 1.0f;
    sparkles.speed = 5.0f;
    sparkles.startSize = 0.9f;
    sparkles.endSize = 0.2f;
    sparkles.gravity = {0.0f, -4.0f, 0.0f};
    sparkles.sortingOrder = 12;
    object.AddComponent<MiniGameParticle>();
    // Switched off until it is needed, so building the scene does not show a burst.
    object.SetActive(false);
    return object;
}

// The tacos are made up front and share one rest position, each a child of the pool that the
// controller is given.
void BuildTacos(engine::SceneManager& scenes, TacoTossGameController& controller) {
    engine::GameObject& pool = scenes.CreateObject("tacoPool");
    controller.tacoPool = &pool;
    for (int index = 0; index < TacoCount; ++index) {
        engine::GameObject& taco =
            Place(scenes, "Taco" + std::to_string(index), TacoRest, &pool.GetTransform());
        taco.SetTag(TacoTossGameTaco::Tag);
        taco.AddComponent<engine::BoxCollider>().SetSize(TacoSize);
        engine::Rigidbody& body = taco.AddComponent<engine::Rigidbody>();
        body.SetMass(TacoMass);
        // The basket walls are only 0.2 thick; without continuous collision a fast taco could pass
        // through one between two physics steps.
        body.SetContinuousCollision(true);
        // A kinematic body is not moved by gravity, so the taco stays at its rest position until
        // this is turned off.
        body.SetKinematic(true);
        AddSprite(taco, "minigame/taco_toss/taco", TacoPicture, TacoTossGameTaco::TopSortingOrder);
        taco.AddComponent<TacoTossGameTaco>();
    }
}

engine::AudioSource& AddSound(engine::SceneManager& scenes, const std::string& name,
                              engine::AudioClipPtr clip) {
    engine::AudioSource& source = scenes.CreateObject(name).AddComponent<engine::AudioSource>();
    source.SetClip(std::move(clip));
    return source;
}

void BuildSounds(engine::SceneManager& scenes, TacoTossGameController& controller) {
    engine::Application& app = engine::Application::Current();
    const std::optional<nlohmann::json> table = engine::JsonFile::Read(
        engine::Application::AssetPath("sounds/sounds.json"), app.GetLog(), "[TacoToss] no sounds: ");
    // With no file or no section this is an empty object, and the lookups below then yield null
    // clips and no wind. The file's root and the section must be JSON objects, because value()
    // throws on other types.
    const nlohmann::json sounds =
        table ? table->value(SoundSection, nlohmann::json::object()) : nlohmann::json::object();
    // The contains() check must come first: operator[] on a const json object may not be used with
    // a key that is absent.
    const auto clip = [&](const char* name) {
        return sounds.contains(name) && sounds[name].is_string()
                   ? app.GetAudio().LoadClip(sounds[name].get<std::string>())
                   : nullptr;
    };
    controller.throwAS = &AddSound(scenes, "throwAS", clip("throw"));
    controller.basketAS = &AddSound(scenes, "basketAS", clip("basket"));
    controller.scoreAS = &AddSound(scenes, "scoreAS", clip("score"));
    for (const nlohmann::json& path : sounds.value("wind", nlohmann::json::array())) {
        if (path.is_string()) {
            // Clips that fail to load are left out, so windClips holds no null entries but may be
            // empty.
            if (engine::AudioClipPtr wind = app.GetAudio().LoadClip(path.get<std::string>())) {
                controller.windClips.push_back(std::move(wind));
            }
        }
    }
    for (int index = 0; index < WindSources; ++index) {
        // Wind sources start without a clip; the clips are kept apart in windClips, and their
        // number need not match the three sources.
        controller.windAS.emplace_back(&AddSound(scenes, "windAS" + std::to_string(index), nullptr));
    }
}

void BindScreen(engine::SceneManager& scenes, TacoTossGameController& controller) {
    engine::GameObject* root = ScreenFiles::Build(scenes, ScreenFile, nullptr);
    // The label fields are then left as they were; the game world does not depend on this screen.
    if (root == nullptr) {
        return;
    }
    const engine::ScreenBinding screen(*root, engine::Application::Current().GetLog());
    controller.instText = screen.Get<engine::Text>("instText");
    controller.tacosText = screen.Get<engine::Text>("tacosText");
    controller.windMeterTxt = screen.Get<engine::Text>("windMeterTxt");
    controller.windMeterImg = screen.Get<engine::RectTransform>("windMeterImg");
}

} // namespace

void BuildTacoTossScene(engine::SceneManager& scenes) {
    BuildCamera(scenes);
    BuildLandscape(scenes);
    engine::GameObject& object = scenes.CreateObject("TacoTossGameController");
    TacoTossGameController& controller = object.AddComponent<TacoTossGameController>();
    controller.basketBottom = &BuildBasket(scenes);
    controller.pinwheelTop = &BuildPinwheel(scenes);
    controller.leavesPSLeft = &BuildLeaves(scenes, "leavesPSLeft");
    controller.leavesPSRight = &BuildLeaves(scenes, "leavesPSRight");
    controller.scoreEffect = &BuildScoreEffect(scenes);
    BuildTacos(scenes, controller);
    BuildSounds(scenes, controller);
    BindScreen(scenes, controller);
    MinigameSceneKit::Build(scenes, controller);
}

} // namespace game
