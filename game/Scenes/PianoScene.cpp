/*
 * Builds the piano minigame's scene in code and hands its parts to one PianoGameController. The
 * camera and background come first, then the controller, whose fields the later steps fill with
 * pointers to the pool, the tiles, the effects and the start text. Tiles, bursts and the mistake
 * mark are made once and start hidden, so they are there to be shown when needed. The shared
 * minigame kit runs last, on a controller that is already wired.
 */
#include "game/Scenes/PianoScene.h"

#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScreenBinding.h"
#include "game/Minigame/Piano/PianoGameController.h"
#include "game/Minigame/Piano/PianoGamePiece.h"
#include "game/Scenes/MinigameSceneKit.h"
#include "game/Scenes/MinigameWorldKit.h"
#include "game/Scenes/ScreenFiles.h"

namespace game {
namespace {

using Kit = MinigameWorldKit;

// Ten world units from the bottom of the screen to the top.
constexpr float OrthographicSize = 5.0f;
// The view's width on a 1080 by 1920 screen: 10 * 1080 / 1920 = 5.625 world units. The 10 is twice
// OrthographicSize, so the two must change together.
constexpr float ScreenWidth = 10.0f * 1080.0f / 1920.0f;
// Drawing orders from back to front. Tiles use 2, which puts them over the background and under
// the pool, so they vanish behind it as they sink.
constexpr int BackgroundOrder = -10;
constexpr int PoolOrder = 5;
constexpr int EffectOrder = 6;
constexpr int MistakeOrder = 7;
// A tile in the board's frame: a little narrower than its lane and shorter than a row.
constexpr glm::vec2 TileSize{1.78f, 2.27f};
// Keeps a 1080 to 300 proportion at full view width: 5.625 * 300 / 1080 = 1.5625 world units.
constexpr float PoolHeight = ScreenWidth * 300.0f / 1080.0f;
constexpr int Splashes = 8;
constexpr int Sparkles = 8;
constexpr int Notes = 8;

// Takes a bare file name; the piano sound folder is put in front here.
engine::AudioSource& AddSound(engine::GameObject& object, const std::string& file) {
    return Kit::AddSound(object, "sounds/piano/" + file);
}

void AddCameraAndBackground(engine::SceneManager& scenes) {
    Kit::AddCamera(scenes, "MainCamera", OrthographicSize);
    engine::GameObject& background = scenes.CreateObject("background");
    background.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    Kit::AddSprite(background, "minigames/piano/background", {ScreenWidth, 2.0f * OrthographicSize},
                   BackgroundOrder);
}

void AddPool(engine::SceneManager& scenes, PianoGameController& controller) {
    engine::GameObject& pool = scenes.CreateObject("chocolateLava");
    pool.GetTransform().SetPosition({0.0f, -OrthographicSize, -0.5f});
    // The pivot at the bottom middle sets the pool's lower edge on the view's bottom, y = -5, so
    // its surface lies at -5 + 1.5625 = -3.4375. With a centred pivot half of it would be out of
    // view.
    Kit::AddSprite(pool, "minigames/piano/pool", {ScreenWidth, PoolHeight}, PoolOrder).pivot = {0.5f, 0.0f};
    controller.chocolateLava = &pool.GetTransform();
    controller.chocolateLavaHeight = PoolHeight;
}

// Makes one pooled tile under the moving world object, with its picture, body, trigger and sound
// stored in the piece. The scene holds the object; the returned reference is for the controller's
// list.
PianoGamePiece& AddTile(engine::SceneManager& scenes, engine::Transform& world, int index) {
    engine::GameObject& object = scenes.CreateObject("PianoTile" + std::to_string(index), &world);
    PianoGamePiece& piece = object.AddComponent<PianoGamePiece>();
    piece.tileIndex = index;
    piece.restingSprite = "minigames/piano/tile";
    piece.tappedSprite = "minigames/piano/tile_tapped";
    piece.mainRenderer = &Kit::AddSprite(object, piece.restingSprite, TileSize, 2);
    engine::Rigidbody2D& body = object.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::Rigidbody2D::BodyType::Kinematic);
    piece.rb = &body;
    engine::BoxCollider2D& collider = object.AddComponent<engine::BoxCollider2D>();
    collider.SetSize(TileSize);
    collider.SetTrigger(true);
    piece.coll = &collider;
    // The notes repeat every eight tiles: index 0 gives note-1.wav, 7 gives note-8.wav and 8 gives
    // note-1.wav again.
    piece.aS = &AddSound(object, "note-" + std::to_string(index % Notes + 1) + ".wav");
    object.SetActive(false);
    return piece;
}

// A burst of particles that plays whenever its object is shown and hides it once they are gone.
engine::ParticleSystem& AddBurst(engine::GameObject& object, const std::string& sprite, int count,
                                 float speed, float gravity) {
    // Particles leave within 0.1 seconds and live 0.6, so a shown object hides itself after about
    // 0.7 seconds.
    return Kit::AddParticleBurst(object, {.sprite = sprite,
                                          .sortingOrder = EffectOrder,
                                          .count = count,
                                          .duration = 0.1f,
                                          .lifetime = 0.6f,
                                          .speed = speed,
                                          .startSize = 0.3f,
                                          .endSize = 0.05f,
                                          .gravity = gravity});
}

void AddEffects(engine::SceneManager& scenes, PianoGameController& controller) {
    for (int index = 0; index < Splashes; ++index) {
        engine::GameObject& splash = scenes.CreateObject("PianoSplash" + std::to_string(index));
        Kit::AddSprite(splash, "minigames/piano/splash", {1.5f, 1.25f}, EffectOrder);
        // The splash picture shares its object with the drops, so both vanish together when the
        // burst ends. The negative gravity makes the drops fall; the sparkles below have none.
        AddBurst(splash, "minigames/piano/drop", 12, 3.5f, -9.0f);
        controller.splashes.emplace_back(&splash);
    }
    for (int index = 0; index < Sparkles; ++index) {
        engine::GameObject& sparkle = scenes.CreateObject("PianoSparkle" + std::to_string(index));
        AddBurst(sparkle, "minigames/piano/star", 8, 2.5f, 0.0f);
        controller.sparkles.emplace_back(&sparkle);
    }
    engine::GameObject& mistake = scenes.CreateObject("mistakeGO");
    Kit::AddSprite(mistake, "minigames/piano/mistake", {1.2f, 1.2f}, MistakeOrder);
    // No burst is attached to this object, so unlike the splashes and sparkles it has to be hidden
    // by hand.
    mistake.SetActive(false);
    controller.mistakeGO = &mistake;
}

void BindScreen(engine::SceneManager& scenes, PianoGameController& controller) {
    // Without the screen the controller's start text is left unset and the rest of the scene is
    // still built.
    if (const std::optional<engine::ScreenBinding> screen = ScreenFiles::BuildToBind(scenes, "piano.json")) {
        controller.tapToStartText = screen->Find("tapToStartText");
    }
}

} // namespace

void BuildPianoScene(engine::SceneManager& scenes) {
    AddCameraAndBackground(scenes);
    engine::GameObject& object = scenes.CreateObject("PianoGameController");
    PianoGameController& controller = object.AddComponent<PianoGameController>();
    controller.splashAS = &AddSound(object, "splash.wav");
    controller.splashOnScreenAS = &AddSound(object, "splash-on-screen.wav");
    controller.pieceHeight = TileSize.y;
    AddPool(scenes, controller);
    engine::GameObject& world = scenes.CreateObject("worldTransform");
    controller.worldTransform = &world.GetTransform();
    // The world object has to exist by now, because each tile is created as its child. A tile's
    // place in allPieces equals its tileIndex.
    for (int index = 0; index < PianoGameController::PoolSize; ++index) {
        controller.allPieces.emplace_back(&AddTile(scenes, world.GetTransform(), index));
    }
    AddEffects(scenes, controller);
    BindScreen(scenes, controller);
    MinigameSceneKit::Build(scenes, controller);
}

} // namespace game
