/*
 * Builds the flappy game's scene: the camera and sky, the pet, two scenery layers, the obstacles,
 * the sounds and the text on the screen. The pet is made first, then the controller, and the later
 * steps fill the controller's fields with what they create. Obstacles and scenery pieces are all
 * made ahead and held in lists or under pool objects. The shared minigame screens are added last.
 */
#include "game/Scenes/FlappyScene.h"

#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScreenBinding.h"
#include "game/Minigame/Flappy/FlappyCourse.h"
#include "game/Minigame/Flappy/FlappyGameBackgroundLayer.h"
#include "game/Minigame/Flappy/FlappyGameController.h"
#include "game/Minigame/Flappy/FlappyGameObstacle.h"
#include "game/Minigame/Flappy/FlappyGamePomble.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/PombleManager.h"
#include "game/Scenes/MinigameSceneKit.h"
#include "game/Scenes/MinigameWorldKit.h"
#include "game/Scenes/ScreenFiles.h"

namespace game {

namespace {

using Kit = MinigameWorldKit;

constexpr float ViewHalfHeight = 5.0f;
constexpr float CameraZ = -10.0f;
const glm::vec2 PartSize{1.2f, 8.0f};
// The collider is 0.1 narrower than the picture at each side and 0.05 shorter at each end, so
// grazing the edge of the drawing is not a hit.
const glm::vec2 PartColliderSize{1.0f, 7.9f};
constexpr float PombleSize = 0.72f;
// The circle is 0.52 across inside a picture of 0.72, leaving 0.1 of leeway all round.
constexpr float PombleRadius = 0.26f;
constexpr float PombleGravityScale = 1.6f;
// Back to front, with gaps between the layers. The pet's parts use 4 to 7 around PombleOrder, so a
// new layer must stay clear of those.
constexpr int SkyOrder = -20;
constexpr int FarOrder = -15;
constexpr int NearOrder = -10;
constexpr int ObstacleOrder = 0;
constexpr int PombleOrder = 5;
constexpr int EffectOrder = 20;
constexpr const char* Art = "minigames/flappy/";
constexpr const char* Sounds = "sounds/minigames/flappy/";

// A scenery look: its picture, world size, y of its bottom edge and spacing range.
struct SceneryLook {
    const char* sprite;
    glm::vec2 size;
    float bottomY;
    float minOffsetX;
    float maxOffsetX;
};

// The bottom edges lie below the view's lower edge at -5, so the cut base of a picture is not
// seen: near_0 runs from -5.3 to -3.5.
const SceneryLook NearLooks[] = {
    {"near_0", {3.6f, 1.8f}, -ViewHalfHeight - 0.3f, 0.0f, 0.6f},
    {"near_1", {2.6f, 1.5f}, -ViewHalfHeight - 0.2f, 0.0f, 0.6f},
    {"near_2", {1.5f, 2.1f}, -ViewHalfHeight - 0.1f, 0.2f, 0.8f},
};
const SceneryLook FarLooks[] = {
    {"far_0", {3.0f, 1.5f}, 2.4f, 0.6f, 2.0f},
    {"far_1", {2.1f, 1.2f}, 3.4f, 0.6f, 2.0f},
    {"far_2", {4.0f, 1.8f}, -ViewHalfHeight + 0.6f, 0.3f, 1.2f},
};

void AddCamera(engine::SceneManager& scenes) {
    engine::Camera& camera = Kit::AddCamera(scenes, "MainCamera", ViewHalfHeight, {0.0f, 0.0f, CameraZ});
    Kit::AddSky(scenes, camera, std::string(Art) + "sky", SkyOrder);
}

// A burst of pictures that flies out when shown, then hides itself.
engine::GameObject& AddBurst(engine::SceneManager& scenes, const char* name, const char* sprite, int count,
                             float gravity) {
    engine::GameObject& object = scenes.CreateObject(name);
    // Without gravity a piece would travel 1.8 * 0.5 = 0.9 units in its lifetime. The named fields
    // must stay in the order in which the struct declares them, as C++ requires.
    Kit::AddParticleBurst(object, {.sprite = std::string(Art) + sprite,
                                   .sortingOrder = EffectOrder,
                                   .count = count,
                                   .lifetime = 0.5f,
                                   .speed = 1.8f,
                                   .startSize = 0.3f,
                                   .endSize = 0.06f,
                                   .gravity = gravity});
    return object;
}

// The equipped pet with a wing on each side, tilting as one picture.
FlappyGamePomble& AddPomble(engine::SceneManager& scenes) {
    engine::GameObject& object = scenes.CreateObject("pomble");
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(PombleGravityScale);
    // The pet moves only up and down: its x is frozen, and a hit cannot turn the body.
    body.SetConstraints(engine::Rigidbody2D::FreezePositionX | engine::Rigidbody2D::FreezeRotation);
    // Continuous collision keeps a fast fall from passing through an obstacle between two physics
    // steps.
    body.SetContinuousCollision(true);
    object.AddComponent<engine::CircleCollider2D>().SetRadius(PombleRadius);
    auto& pomble = object.AddComponent<FlappyGamePomble>();
    pomble.rb = &body;
    // The picture is a child of its own, so tilting it turns the pet and both wings while the body
    // and its collider stay upright.
    engine::GameObject& picture = scenes.CreateObject("spriteRenderer", &object.GetTransform());
    pomble.spriteRenderer = &picture.GetTransform();
    // Without an AppManager the pet falls back to id 0, so the scene can be built alone.
    const int petId =
        AppManager::instance != nullptr ? AppManager::instance->GetPombleManager().GetEquippedPomble() : 0;
    const glm::vec2 wingSize{0.34f, 0.26f};
    engine::GameObject& backWing = scenes.CreateObject("backWing", &picture.GetTransform());
    backWing.GetTransform().SetLocalPosition({-0.26f, 0.04f, 0.0f});
    // The parts are layered as one pet: back wing 4, body 5, eyes 6, front wing 7. The back wing
    // is the same picture mirrored.
    Kit::AddSprite(backWing, std::string(Art) + "wing", wingSize, PombleOrder - 1).flipX = true;
    engine::GameObject& pet = scenes.CreateObject("body", &picture.GetTransform());
    Kit::AddSprite(pet, "home/pets/body_" + std::to_string(petId), {PombleSize, PombleSize}, PombleOrder);
    engine::GameObject& eyes = scenes.CreateObject("eyes", &picture.GetTransform());
    Kit::AddSprite(eyes, "home/pets/eyes_open", {PombleSize, PombleSize}, PombleOrder + 1);
    engine::GameObject& frontWing = scenes.CreateObject("frontWing", &picture.GetTransform());
    frontWing.GetTransform().SetLocalPosition({0.24f, 0.0f, 0.0f});
    Kit::AddSprite(frontWing, std::string(Art) + "wing", wingSize, PombleOrder + 2);
    // The puff is a scene object of its own and not a child of the pet, so it does not follow the
    // pet's movement.
    pomble.ps = &AddBurst(scenes, "ps", "puff", 12, -1.0f);
    return pomble;
}

void AddSounds(engine::SceneManager& scenes, FlappyGameController& controller) {
    engine::Transform& parent = controller.GetTransform();
    controller.hitAS = Kit::AddSound(scenes, parent, "hitAS", std::string(Sounds) + "hit.wav");
    controller.dingAS = Kit::AddSound(scenes, parent, "dingAS", std::string(Sounds) + "ding.wav");
    controller.flapAS = Kit::AddSound(scenes, parent, "flapAS", "");
    engine::AudioSystem& audio = engine::Application::Current().GetAudio();
    // Both flap sounds are loaded while the scene is built and kept in a list apart from the
    // source that plays flaps.
    controller.possibleFlaps = {audio.LoadClip(std::string(Sounds) + "flap-1.wav"),
                                audio.LoadClip(std::string(Sounds) + "flap-2.wav")};
}

// Makes one variant of an upper or lower part, hidden at first. Kind "up" and variant 0 give the
// object "up0" with the picture "up_0". The collider sits on the same object, so showing or hiding
// the part does the same for its collision.
engine::GameObject& AddPart(engine::SceneManager& scenes, engine::Transform& obstacle, const char* kind,
                            int variant) {
    const std::string name = std::string(kind) + std::to_string(variant);
    engine::GameObject& part = scenes.CreateObject(name, &obstacle);
    Kit::AddSprite(part, std::string(Art) + kind + "_" + std::to_string(variant), PartSize, ObstacleOrder);
    part.AddComponent<engine::BoxCollider2D>().SetSize(PartColliderSize);
    part.SetActive(false);
    return part;
}

void AddObstacles(engine::SceneManager& scenes, FlappyGameController& controller) {
    engine::GameObject& layer = scenes.CreateObject("worldLayer0");
    controller.worldLayer0 = &layer.GetTransform();
    for (int i = 0; i < FlappyCourse::obstacleCount; ++i) {
        engine::GameObject& object =
            scenes.CreateObject("FlappyObstacle" + std::to_string(i), &layer.GetTransform());
        auto& obstacle = object.AddComponent<FlappyGameObstacle>();
        // Every obstacle owns a full set of variants, so changing its look needs no new objects.
        // The same index in upArray and downArray is the same variant number.
        for (int variant = 0; variant < FlappyScene::partVariants; ++variant) {
            obstacle.upArray.emplace_back(&AddPart(scenes, object.GetTransform(), "up", variant));
            obstacle.downArray.emplace_back(&AddPart(scenes, object.GetTransform(), "down", variant));
        }
        controller.allObs.emplace_back(&obstacle);
    }
}

// Fills a layer and its pool. The two handles are the controller's own fields, passed by reference
// and set here. N is deduced from the table of looks, so adding a look needs no other change.
template <std::size_t N>
void AddScenery(engine::SceneManager& scenes, const char* layerName, const char* poolName,
                const char* pieceName, int poolSize, const SceneryLook (&looks)[N], int order,
                engine::Handle<engine::Transform>& layer, engine::Handle<engine::Transform>& pool) {
    layer = &scenes.CreateObject(layerName).GetTransform();
    pool = &scenes.CreateObject(poolName).GetTransform();
    for (int i = 0; i < poolSize; ++i) {
        // The looks repeat in turn: with three of them, piece 4 takes look 1. A pool smaller than
        // the table leaves its last looks unused.
        const SceneryLook& look = looks[i % N];
        // The pieces start under the pool, so the layer object is empty at first. The pool handle
        // must be set before this loop, as it is their parent.
        engine::GameObject& object = scenes.CreateObject(pieceName + std::to_string(i), pool.Get());
        object.GetTransform().SetLocalPosition({0.0f, look.bottomY, 0.0f});
        auto& piece = object.AddComponent<FlappyGameBackgroundLayer>();
        piece.sr = &Kit::AddSprite(object, std::string(Art) + look.sprite, look.size, order);
        // With the pivot at the bottom left, a piece at x covers x to x + width, so the next one
        // can be placed from the width and a spacing between the two offsets.
        piece.sr->pivot = {0.0f, 0.0f};
        piece.t = &object.GetTransform();
        piece.width = look.size.x;
        piece.minOffsetX = look.minOffsetX;
        piece.maxOffsetX = look.maxOffsetX;
    }
}

void BindHud(engine::SceneManager& scenes, FlappyGameController& controller) {
    // When the screen cannot be built there is nothing to bind, and instText keeps its initial
    // value.
    if (const std::optional<engine::ScreenBinding> screen =
            ScreenFiles::BuildToBind(scenes, "flappy_hud.json")) {
        controller.instText = screen->Find("instText");
    }
}

} // namespace

void FlappyScene::Build(engine::SceneManager& scenes) {
    AddCamera(scenes);
    // The pet before its controller, so that it has taken its gravity before the first reset.
    FlappyGamePomble& pomble = AddPomble(scenes);
    engine::GameObject& object = scenes.CreateObject("GameController");
    auto& controller = object.AddComponent<FlappyGameController>();
    controller.pomble = &pomble;
    // The play area takes the same half height as the camera, so the two must change together.
    controller.playArea = &Kit::AddPlayArea(object, ViewHalfHeight);
    AddSounds(scenes, controller);
    // Layer 2 is the far scenery and layer 1 the near one, each with its own pool size, looks and
    // drawing order.
    AddScenery(scenes, "worldLayer2", "worldLayer2Pool", "FlappyFar", layer2PoolSize, FarLooks, FarOrder,
               controller.worldLayer2, controller.worldLayer2Pool);
    AddScenery(scenes, "worldLayer1", "worldLayer1Pool", "FlappyNear", layer1PoolSize, NearLooks, NearOrder,
               controller.worldLayer1, controller.worldLayer1Pool);
    AddObstacles(scenes, controller);
    controller.passBurst = &AddBurst(scenes, "passBurst", "sparkle", 8, -3.0f);
    BindHud(scenes, controller);
    // The kit receives the controller after the pet, layers, obstacles, sounds and text have been
    // assigned, so it is not handed a half-wired one.
    MinigameSceneKit::Build(scenes, controller);
}

} // namespace game
