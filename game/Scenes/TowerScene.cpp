/*
 * Builds the tower game: an orthographic-style stage of sprites, pools of blocks and background
 * layers, and the sounds, effect and labels, all joined through TowerGameController's fields. The
 * controller is made right after the camera, since the later helpers fill its fields and the
 * sounds are parented to it. Ground and base hang under a world object, while the blocks and
 * background layers wait in separate pools outside it. The shared minigame screens are built last,
 * from the filled controller.
 */
#include "game/Scenes/TowerScene.h"

#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScreenBinding.h"
#include "game/Minigame/Tower/TowerBlockPicture.h"
#include "game/Minigame/Tower/TowerGameBackgroundLayer.h"
#include "game/Minigame/Tower/TowerGameController.h"
#include "game/Minigame/Tower/TowerGamePiece.h"
#include "game/Scenes/MinigameSceneKit.h"
#include "game/Scenes/MinigameWorldKit.h"
#include "game/Scenes/ScreenFiles.h"

namespace game {

namespace {

using Kit = MinigameWorldKit;

constexpr float ViewHalfHeight = 5.0f;
constexpr float ViewWidth = MinigameWorldKit::ViewWidth(ViewHalfHeight);
constexpr float CameraZ = -10.0f;
const glm::vec2 BasePictureSize{5.12f, 2.0f};
// As wide as the view, with the height following the picture's 1080 by 420 proportions so that it
// is not stretched. LayerSize does the same with 1080 by 720.
const glm::vec2 GroundSize{ViewWidth, ViewWidth * 420.0f / 1080.0f};
// The ground's upper edge, 0.75 above the bottom of the view: -5 + 0.75 = -4.25.
constexpr float GroundTopY = -ViewHalfHeight + 0.75f;
const glm::vec2 LayerSize{ViewWidth, ViewWidth * 720.0f / 1080.0f};
constexpr float LayerMinOffsetY = 0.0f;
constexpr float LayerMaxOffsetY = 1.5f;
constexpr int LayerLooks = 4;
// Drawing orders from back to front: sky, background layers, ground, tower base, sparkles. Keep
// the gaps in mind when adding anything between them.
constexpr int SkyOrder = -20;
constexpr int LayerOrder = -10;
constexpr int GroundOrder = -5;
constexpr int BaseOrder = 8;
constexpr int EffectOrder = 20;
constexpr const char* Art = "minigames/tower/";
constexpr const char* Sounds = "sounds/minigames/tower/";

// Takes the picture's name without its folder. The parameter must be a std::string, because Art is
// a plain pointer and two of those cannot be joined with +.
engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& sprite,
                                  const glm::vec2& size, int order) {
    return Kit::AddSprite(object, Art + sprite, size, order);
}

void AddCamera(engine::SceneManager& scenes) {
    engine::Camera& camera = Kit::AddCamera(scenes, "MainCamera", ViewHalfHeight, {0.0f, 0.0f, CameraZ});
    Kit::AddSky(scenes, camera, std::string(Art) + "sky", SkyOrder);
}

void AddSounds(engine::SceneManager& scenes, TowerGameController& controller) {
    engine::Transform& parent = controller.GetTransform();
    controller.perfectAS = Kit::AddSound(scenes, parent, "perfectAS", "");
    controller.failAS = Kit::AddSound(scenes, parent, "failAS", std::string(Sounds) + "fail.wav");
    controller.landedAS = Kit::AddSound(scenes, parent, "landedAS", std::string(Sounds) + "land.wav");
    engine::AudioSystem& audio = engine::Application::Current().GetAudio();
    // The perfect sound has one source but four clips, loaded here ahead of play and kept by the
    // controller beside the source.
    const std::string perfect = std::string(Sounds) + "perfect-";
    controller.perfectClip1 = audio.LoadClip(perfect + "1.wav");
    controller.perfectClip2 = audio.LoadClip(perfect + "2.wav");
    controller.perfectClip3 = audio.LoadClip(perfect + "3.wav");
    controller.perfectClip4 = audio.LoadClip(perfect + "4.wav");
}

void AddWorld(engine::SceneManager& scenes, TowerGameController& controller) {
    engine::GameObject& world = scenes.CreateObject("world");
    controller.world = &world.GetTransform();
    engine::GameObject& ground = scenes.CreateObject("ground", &world.GetTransform());
    // The position is the picture's centre, so half its height is taken off to bring the upper
    // edge to GroundTopY.
    ground.GetTransform().SetLocalPosition({0.0f, GroundTopY - GroundSize.y / 2.0f, 0.0f});
    AddSprite(ground, "ground", GroundSize, GroundOrder);
    engine::GameObject& base = scenes.CreateObject("piecesBase", &world.GetTransform());
    // The base is scaled by the stack's own pieceScale, so BasePictureSize is its size before
    // scaling. Changing that constant resizes the base too.
    base.GetTransform().SetLocalScale(glm::vec3(TowerStack::pieceScale));
    controller.piecesBase = &AddSprite(base, "base", BasePictureSize, BaseOrder);
}

// Creates every block in advance under the pool; the count comes from TowerScene::blockPoolSize.
void AddBlockPool(engine::SceneManager& scenes, TowerGameController& controller) {
    engine::GameObject& pool = scenes.CreateObject("piecesPool");
    controller.piecesPool = &pool.GetTransform();
    for (int i = 0; i < TowerScene::blockPoolSize; ++i) {
        engine::GameObject& block =
            scenes.CreateObject("TowerBlock" + std::to_string(i), &pool.GetTransform());
        auto& piece = block.AddComponent<TowerGamePiece>();
        // The picture is a child object, so it can be moved or turned without moving the block
        // itself. The piece needs both pointers: its transform and its renderer.
        engine::GameObject& picture = scenes.CreateObject("picture", &block.GetTransform());
        piece.child = &picture.GetTransform();
        piece.sr = &picture.AddComponent<TowerBlockPicture>();
    }
}

void AddBackgroundPool(engine::SceneManager& scenes, TowerGameController& controller) {
    engine::GameObject& pool = scenes.CreateObject("backgroundPool");
    controller.backgroundPool = &pool.GetTransform();
    for (int i = 0; i < TowerScene::backgroundPoolSize; ++i) {
        engine::GameObject& object =
            scenes.CreateObject("TowerBackground" + std::to_string(i), &pool.GetTransform());
        auto& layer = object.AddComponent<TowerGameBackgroundLayer>();
        // The pictures repeat when the pool is larger than the four looks: index 5 would get
        // layer_1 again.
        layer.sr = &AddSprite(object, "layer_" + std::to_string(i % LayerLooks), LayerSize, LayerOrder);
        layer.t = &object.GetTransform();
        // The layer is told its height and offset range instead of measuring the picture, so
        // height must stay equal to the size passed to AddSprite.
        layer.height = LayerSize.y;
        layer.minOffsetY = LayerMinOffsetY;
        layer.maxOffsetY = LayerMaxOffsetY;
    }
}

// Sparkles that fly out of every landed block.
void AddEffects(engine::SceneManager& scenes, TowerGameController& controller) {
    engine::GameObject& object = scenes.CreateObject("landingBurst");
    Kit::AddParticleBurst(object, {.sprite = std::string(Art) + "sparkle",
                                   .sortingOrder = EffectOrder,
                                   .count = 9,
                                   .lifetime = 0.5f,
                                   .speed = 2.6f,
                                   .startSize = 0.36f,
                                   .endSize = 0.08f,
                                   .gravity = -2.0f});
    // The controller gets the whole object, not the particle component.
    controller.landingBurst = &object;
}

void BindHud(engine::SceneManager& scenes, TowerGameController& controller) {
    // If the screen cannot be built, both text fields keep their initial values and the build goes
    // on.
    if (const std::optional<engine::ScreenBinding> screen =
            ScreenFiles::BuildToBind(scenes, "tower_hud.json")) {
        controller.instText = screen->Find("instText");
        controller.perfectText = screen->Find("perfectText");
    }
}

} // namespace

void TowerScene::Build(engine::SceneManager& scenes) {
    AddCamera(scenes);
    engine::GameObject& object = scenes.CreateObject("GameController");
    auto& controller = object.AddComponent<TowerGameController>();
    // The play area lives on the controller's own object and uses the camera's half height, so the
    // two stay matched when ViewHalfHeight changes.
    controller.playArea = &Kit::AddPlayArea(object, ViewHalfHeight);
    AddSounds(scenes, controller);
    AddWorld(scenes, controller);
    AddBlockPool(scenes, controller);
    AddBackgroundPool(scenes, controller);
    AddEffects(scenes, controller);
    BindHud(scenes, controller);
    MinigameSceneKit::Build(scenes, controller);
}

} // namespace game
