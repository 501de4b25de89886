/*
 * Assembles the jumping minigame's scene in code: a camera that follows the player, the player
 * with its physics body and effects, and a controller that owns the pools. Platforms, clouds, an
 * enemy and a power-up are created once, parented to the controller and handed to it with their
 * kind, which lets a run reuse them instead of creating new ones. The screen layout comes from a
 * file, and its labels and steering buttons are then wired to the controller and the player. The
 * build order matters, because later steps take pointers to objects made by earlier ones.
 */
#include "game/Scenes/WibbetJumpScene.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/Minigame/WibbetJump/WibbetJumpCameraFollow.h"
#include "game/Minigame/WibbetJump/WibbetJumpCloud.h"
#include "game/Minigame/WibbetJump/WibbetJumpEnemy.h"
#include "game/Minigame/WibbetJump/WibbetJumpGameController.h"
#include "game/Minigame/WibbetJump/WibbetJumpPlatform.h"
#include "game/Minigame/WibbetJump/WibbetJumpPlayer.h"
#include "game/Minigame/WibbetJump/WibbetJumpPowerUp.h"
#include "game/Minigame/WibbetJump/WibbetJumpSounds.h"
#include "game/Minigame/WibbetJump/WibbetJumpSteerButton.h"
#include "game/Scenes/MinigameSceneKit.h"
#include "game/Scenes/MinigameWorldKit.h"
#include "game/Scenes/ScreenFiles.h"

namespace game {
namespace {

using Kit = MinigameWorldKit;

using Kind = WibbetJumpGameController::Kind;

constexpr const char* ScreenFile = "wibbet_jump.json";
constexpr const char* Art = "minigame/wibbet_jump/";
// Half the view's height in world units: 12 units tall, 6.75 across.
constexpr float ViewHalfHeight = 6.0f;
// Size of the platform pool. The view is 12 units tall, so 20 platforms spread evenly over it
// would stand 0.6 units apart.
constexpr int PlatformCount = 20;
constexpr int CloudCount = 4;
// Just under the first whole unit of height, so a run starts at 0 with a few platforms below.
constexpr glm::vec3 PlayerStart{0.0f, 0.95f, 0.0f};
// The collider is 0.7 across under a picture 1.0 wide, so the picture's edges can overlap
// something without a contact.
constexpr float PlayerRadius = 0.35f;
// Light enough that the jetpack's push outweighs its gravity and the arrows turn it quickly.
constexpr float PlayerMass = 0.5f;

std::string Sprite(const char* name) {
    return std::string(Art) + name;
}

// The start position is the controller's own constant, so the scene and the controller agree on
// where the camera begins.
engine::Camera& BuildCamera(engine::SceneManager& scenes) {
    engine::Camera& camera =
        Kit::AddCamera(scenes, "WibbetJumpCamera", ViewHalfHeight, WibbetJumpGameController::CameraStart);
    camera.backgroundColor = engine::Color::FromHex("#8CCBFF");
    return camera;
}

// Created without a parent, so the burst does not travel with the player's transform. Its sorting
// order of 20 is above that of everything else built here.
engine::GameObject& BuildEffect(engine::SceneManager& scenes) {
    engine::GameObject& object = scenes.CreateObject("bounceEffect");
    Kit::AddParticleBurst(object, {.sprite = Sprite("puff"),
                                   .sortingOrder = 20,
                                   .count = 8,
                                   .duration = 0.1f,
                                   .lifetime = 0.4f,
                                   .speed = 2.0f,
                                   .startSize = 0.35f,
                                   .gravity = -2.0f});
    return object;
}

// Builds the player with two child pictures that move along with it. The sorting orders stack them
// around the body: jetpack 9, jumper 10, shield 11. Both children are handed to WibbetJumpPlayer,
// together with the bounce effect.
engine::GameObject& BuildPlayer(engine::SceneManager& scenes) {
    engine::GameObject& object = scenes.CreateObject("player");
    object.SetTag(WibbetJumpPlayer::Tag);
    object.GetTransform().SetPosition(PlayerStart);
    engine::Rigidbody2D& body = object.AddComponent<engine::Rigidbody2D>();
    body.SetMass(PlayerMass);
    // With a scale of zero the world's gravity does not pull on the body, so the freshly built
    // player stays at its start position.
    body.SetGravityScale(0.0f);
    // A circle would otherwise pick up spin from contacts and turn the jumper, jetpack and shield
    // pictures with it.
    body.SetFreezeRotation(true);
    body.SetContinuousCollision(true);
    object.AddComponent<engine::CircleCollider2D>().SetRadius(PlayerRadius);
    Kit::AddSprite(object, Sprite("jumper"), {1.0f, 1.0f}, 10);
    engine::GameObject& jetpack = scenes.CreateObject("jetpackSprite", &object.GetTransform());
    jetpack.GetTransform().SetLocalPosition({0.0f, -0.3f, 0.0f});
    Kit::AddSprite(jetpack, Sprite("jetpack_on"), {0.9f, 0.9f}, 9);
    engine::GameObject& shield = scenes.CreateObject("shieldSprite", &object.GetTransform());
    Kit::AddSprite(shield, Sprite("shield_on"), {1.5f, 1.5f}, 11);
    // The sounds sit on the player's object, where BuildWibbetJumpScene looks them up to give them
    // to the controller.
    object.AddComponent<WibbetJumpSounds>();
    WibbetJumpPlayer& player = object.AddComponent<WibbetJumpPlayer>();
    player.jetpackSprite = &jetpack;
    player.shieldSprite = &shield;
    player.bounceEffect = &BuildEffect(scenes);
    return object;
}

// Gives the pooled objects one common parent, the controller's transform.
engine::Transform& Parent(WibbetJumpGameController& controller) {
    return controller.GetTransform();
}

// Each platform carries the sprite names for the normal, bouncy, moving and cloud looks, so the
// same pooled object can take on a different look when it is reused. No position is set here, so
// all of them start at their parent's origin until they are placed.
void BuildPlatforms(engine::SceneManager& scenes, WibbetJumpGameController& controller) {
    for (int i = 0; i < PlatformCount; ++i) {
        engine::GameObject& object = scenes.CreateObject("Platform" + std::to_string(i), &Parent(controller));
        Kit::AddSprite(object, Sprite("platform_normal_0"), {1.4f, 0.45f}, 5);
        engine::BoxCollider2D& collider = object.AddComponent<engine::BoxCollider2D>();
        collider.SetSize({1.3f, 0.3f});
        // A trigger reports an overlap without blocking the body, which lets the player rise
        // through a platform from below. Made solid, it would stop the jump at its underside.
        collider.SetTrigger(true);
        WibbetJumpPlatform& platform = object.AddComponent<WibbetJumpPlatform>();
        platform.spriteVariations = {Sprite("platform_normal_0"), Sprite("platform_normal_1"),
                                     Sprite("platform_normal_2")};
        platform.spriteVariationBouncy = Sprite("platform_bouncy");
        platform.spriteVariationMoving = Sprite("platform_moving");
        platform.spriteVariationCloud = Sprite("platform_cloud");
        controller.AddToPool(object, Kind::Platform);
    }
}

// Clouds have no collider, so they never touch the player. Their order of -5 keeps them under the
// platforms, which use 5. Each one gets the camera, so the camera has to exist before this runs.
void BuildClouds(engine::SceneManager& scenes, WibbetJumpGameController& controller, engine::Camera& camera) {
    for (int i = 0; i < CloudCount; ++i) {
        engine::GameObject& object = scenes.CreateObject("Cloud" + std::to_string(i), &Parent(controller));
        object.GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
        Kit::AddSprite(object, Sprite("cloud_0"), {2.6f, 1.3f}, -5);
        WibbetJumpCloud& cloud = object.AddComponent<WibbetJumpCloud>();
        cloud.spriteVariations = {Sprite("cloud_0"), Sprite("cloud_1")};
        cloud.camera = &camera;
        controller.AddToPool(object, Kind::Cloud);
    }
}

void BuildEnemy(engine::SceneManager& scenes, WibbetJumpGameController& controller) {
    engine::GameObject& object = scenes.CreateObject("Enemy0", &Parent(controller));
    Kit::AddSprite(object, Sprite("enemy_0"), {2.6f, 1.3f}, 6);
    engine::CircleCollider2D& collider = object.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(0.45f);
    collider.SetTrigger(true);
    object.AddComponent<WibbetJumpEnemy>().spriteVariations = {Sprite("enemy_0"), Sprite("enemy_1")};
    controller.AddToPool(object, Kind::Enemy);
}

// One pooled object serves as either power-up: it starts with the jetpack picture and knows the
// sprite names of both. Its trigger is 0.8 across, slightly inside the 0.9 picture.
void BuildPowerUp(engine::SceneManager& scenes, WibbetJumpGameController& controller) {
    engine::GameObject& object = scenes.CreateObject("PowerUp0", &Parent(controller));
    Kit::AddSprite(object, Sprite("powerup_jetpack"), {0.9f, 0.9f}, 6);
    engine::CircleCollider2D& collider = object.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(0.4f);
    collider.SetTrigger(true);
    WibbetJumpPowerUp& powerUp = object.AddComponent<WibbetJumpPowerUp>();
    powerUp.spriteVariationJetpack = Sprite("powerup_jetpack");
    powerUp.spriteVariationShield = Sprite("powerup_shield");
    controller.AddToPool(object, Kind::PowerUp);
}

// If the layout cannot be built, this returns early, and the controller's screen fields stay unset
// and no steering is attached. The player is captured by reference, so it must outlive the
// buttons.
void BindScreen(engine::SceneManager& scenes, WibbetJumpGameController& controller,
                WibbetJumpPlayer& player) {
    const std::optional<engine::ScreenBinding> binding = ScreenFiles::BuildToBind(scenes, ScreenFile);
    if (!binding) {
        return;
    }
    controller.panelGameControls = binding->Find("panelGameControls");
    controller.textScore = binding->Get<engine::Text>("textScore");
    controller.textTapToStart = binding->Get<engine::Text>("textTapToStart");
    // Press and release are reported separately, so the player can steer for as long as the button
    // is held. Each side is checked on its own, and a layout lacking one button still gets the
    // other.
    if (engine::GameObject* left = binding->Find("leftButton")) {
        WibbetJumpSteerButton& steer = left->AddComponent<WibbetJumpSteerButton>();
        steer.onPressed = [&player] { player.OnLeftButtonPressed(); };
        steer.onReleased = [&player] { player.OnLeftButtonReleased(); };
    }
    if (engine::GameObject* right = binding->Find("rightButton")) {
        WibbetJumpSteerButton& steer = right->AddComponent<WibbetJumpSteerButton>();
        steer.onPressed = [&player] { player.OnRightButtonPressed(); };
        steer.onReleased = [&player] { player.OnRightButtonReleased(); };
    }
}

} // namespace

// The camera comes first because the clouds need it, and the player comes before the follow
// component and the controller that point to it. The pools must be filled after the controller
// exists, since it is both their parent and their owner.
void BuildWibbetJumpScene(engine::SceneManager& scenes) {
    engine::Camera& camera = BuildCamera(scenes);
    engine::GameObject& player = BuildPlayer(scenes);
    camera.GetGameObject().AddComponent<WibbetJumpCameraFollow>().player = &player;
    engine::GameObject& object = scenes.CreateObject("WibbetJumpGameController");
    WibbetJumpGameController& controller = object.AddComponent<WibbetJumpGameController>();
    controller.camera = &camera;
    controller.player = &player;
    controller.sounds = player.GetComponent<WibbetJumpSounds>();
    BuildPlatforms(scenes, controller);
    BuildClouds(scenes, controller, camera);
    BuildEnemy(scenes, controller);
    BuildPowerUp(scenes, controller);
    // Dereferencing the lookup relies on BuildPlayer having added WibbetJumpPlayer to this object.
    BindScreen(scenes, controller, *player.GetComponent<WibbetJumpPlayer>());
    // Runs last, so the shared minigame screens receive a controller whose pools and labels are
    // already in place. The restart callback refers to the controller and must not outlive it.
    MinigameSceneKit::Build(scenes, controller, [&controller] { controller.Restart(); });
}

} // namespace game
