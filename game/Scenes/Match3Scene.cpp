/*
 * Builds the match-three game out of plain objects and hands their handles to one
 * Match3Controller. The controller is created right after the camera, since the sounds, the board
 * and the counters each write into its fields. Pieces and effects are made up front as pools under
 * the board object, so moving that object moves the whole play area. Sizes are in world units at
 * 100 pixels each, and sprites are named by path under one art folder. The counters come from a
 * screen file; when it can't be built, their fields keep their defaults and the rest of the scene
 * is still built.
 */
#include "game/Scenes/Match3Scene.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/Characters/BestieTemplates.h"
#include "game/Minigame/Match3/Match3Controller.h"
#include "game/Minigame/Match3/Match3Effect.h"
#include "game/Minigame/Match3/Match3Piece.h"
#include "game/Minigame/MiniGameParticle.h"
#include "game/Minigame/MoveRandomPosition.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/BestieManager.h"
#include "game/Scenes/MinigameSceneKit.h"
#include "game/Scenes/ScreenFiles.h"

namespace game {
namespace {

// Both folders end in a slash because file names are appended to them directly.
constexpr const char* Art = "minigames/match3/";
constexpr const char* Sounds = "sounds/minigames/match3/";
// Turns picture sizes into world sizes: 128 pixels become 1.28 units, which is
// Match3Scene::pieceSize.
constexpr float PixelsPerUnit = 100.0f;
constexpr int ExtraSources = 6;
constexpr float SparkleSpeed = 40.0f; // screen units a second: a slow drift

// Draw order, back to front.
constexpr int BackdropOrder = -10;
// The backing lies under the pieces, and the flashes and sparkles lie over them, so a burst covers
// the piece it belongs to.
constexpr int BoardOrder = 0;
constexpr int PieceOrder = 1;
constexpr int EffectOrder = 2;
constexpr int SparkOrder = 3;

std::string ArtName(const std::string& file) {
    return Art + file;
}

// The size is in world units, so callers holding pixel sizes divide by PixelsPerUnit first.
engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& file, glm::vec2 size,
                                  int order) {
    engine::SpriteRenderer& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = ArtName(file);
    sprite.size = size;
    sprite.sortingOrder = order;
    return sprite;
}

// The camera sees the whole portrait screen, a hundred screen units to the world unit.
void BuildCamera(engine::SceneManager& scenes) {
    engine::GameObject& object = scenes.CreateObject("Match3Camera");
    object.SetTag(engine::Camera::MainCameraTag);
    object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = true;
    // The orthographic size is half the visible height, hence the second division: a screen 1920
    // high gives 1920 / 100 / 2 = 9.6.
    camera.orthographicSize = static_cast<float>(engine::Screen::Height) / PixelsPerUnit / 2.0f;
    // The backdrop has no parent and stays at the origin, straight ahead of the camera, at exactly
    // the size the camera sees.
    AddSprite(scenes.CreateObject("backdrop"), "backdrop",
              {engine::Screen::Width / PixelsPerUnit, engine::Screen::Height / PixelsPerUnit}, BackdropOrder);
}

// Gives a piece every picture it can change to, so one pooled piece can serve as any colour or
// special. The lists are indexed by colour: colour 2 finds piece_2, piece_2_hor, piece_2_ver and
// piece_2_bomb at index 2. The star has one picture for all colours.
void FillPieceSprites(Match3Piece& piece) {
    piece.mulSprite = ArtName("star");
    for (int colour = 0; colour < Match3Board::colourCount; ++colour) {
        const std::string stem = "piece_" + std::to_string(colour);
        const auto index = static_cast<std::size_t>(colour);
        piece.regSprites[index] = ArtName(stem);
        piece.horSprites[index] = ArtName(stem + "_hor");
        piece.verSprites[index] = ArtName(stem + "_ver");
        piece.bomSprites[index] = ArtName(stem + "_bomb");
    }
}

// A piece's collider covers its whole cell, so a press between two pieces still finds one.
void BuildPieces(engine::SceneManager& scenes, engine::GameObject& pool, Match3Controller& controller) {
    // All the pieces share one name and one parent; the controller tells them apart by its own
    // list, filled here in creation order.
    for (int i = 0; i < Match3Scene::poolSize; ++i) {
        engine::GameObject& object = scenes.CreateObject(Match3Piece::PoolName, &pool.GetTransform());
        // Each piece starts with the picture of colour 0; the others are in the lists filled
        // below.
        AddSprite(object, "piece_0", glm::vec2(Match3Scene::pieceSize), PieceOrder);
        // The offsets are the gaps between cells. Adding them makes neighbouring colliders meet,
        // while the sprite keeps its smaller size.
        object.AddComponent<engine::BoxCollider2D>().SetSize(
            {Match3Scene::pieceSize + Match3Controller::xOffset,
             Match3Scene::pieceSize + Match3Controller::yOffset});
        Match3Piece& piece = object.AddComponent<Match3Piece>();
        FillPieceSprites(piece);
        controller.pieces.emplace_back(&piece);
    }
}

// The sparkles of an effect. An EffectLook written without them gets these zeros, as the row and
// column effects do, and BuildEffect then adds no particle system.
struct Sparks {
    int burst = 0; // none: the flash alone
    float speed = 0.0f;
    float size = 0.0f;
    float lifetime = 0.0f;
};

// The recipe for one kind of effect. The looks below are written as plain value lists, so the
// order of these fields must not change without changing those lists too. The size is in pixels
// and becomes world units in BuildEffect.
struct EffectLook {
    const char* file;
    glm::vec2 pixels;
    float lifetime;
    float startScale;
    float endScale;
    Sparks sparks;
};

// A pooled effect: a flash that grows and fades and, for most, sparkles flying out; it plays each
// time it is shown and hides itself when its time is up.
engine::GameObject& BuildEffect(engine::SceneManager& scenes, engine::Transform& parent,
                                const std::string& name, const EffectLook& look) {
    engine::GameObject& effect = scenes.CreateObject(name, &parent);
    if (look.sparks.burst > 0) {
        engine::ParticleSystem& sparks = effect.AddComponent<engine::ParticleSystem>();
        sparks.sprite = ArtName("sparkle");
        sparks.sortingOrder = SparkOrder;
        sparks.burst = look.sparks.burst;
        // The cap equals the burst, so one showing's sparkles fit exactly.
        sparks.maxParticles = look.sparks.burst;
        sparks.duration = 0.0f;
        sparks.lifetime = look.sparks.lifetime;
        sparks.speed = look.sparks.speed;
        sparks.startSize = look.sparks.size;
        // Sparkles shrink to half their size as they fly: 0.7 ends at 0.35.
        sparks.endSize = look.sparks.size / 2.0f;
        sparks.gravity = {0.0f, -2.0f, 0.0f};
    }
    // The object must stay shown until its slower half is done. A match flash lasts 0.35 seconds
    // but its sparkles 0.55, so it hides after 0.55; the level-up flash lasts 1.2 against 0.7, so
    // 1.2 wins.
    effect.AddComponent<MiniGameParticle>().timeToDisable = std::max(look.lifetime, look.sparks.lifetime);
    // The flash is a child with its own Match3Effect, apart from the sparkles on the parent.
    // Showing or hiding the parent covers both.
    engine::GameObject& flash = scenes.CreateObject(name + "Flash", &effect.GetTransform());
    AddSprite(flash, look.file, look.pixels / PixelsPerUnit, EffectOrder);
    Match3Effect& grow = flash.AddComponent<Match3Effect>();
    grow.lifetime = look.lifetime;
    grow.startScale = look.startScale;
    grow.endScale = look.endScale;
    // Hidden only after everything is attached; the effect waits like this until it is wanted.
    effect.SetActive(false);
    return effect;
}

// Makes a holder with count copies of one effect, named after the pool with a running number, such
// as bomb3ParticlesPool_0. The count limits how many can show at the same time without reusing one
// that is still playing.
engine::GameObject& BuildEffectPool(engine::SceneManager& scenes, engine::Transform& parent, const char* name,
                                    int count, const EffectLook& look) {
    engine::GameObject& pool = scenes.CreateObject(name, &parent);
    for (int i = 0; i < count; ++i) {
        BuildEffect(scenes, pool.GetTransform(), std::string(name) + "_" + std::to_string(i), look);
    }
    return pool;
}

void BuildEffects(engine::SceneManager& scenes, engine::Transform& board, Match3Controller& controller) {
    // One match effect for each cell, enough for the whole board to burst at once.
    const int cells = Match3Board::xSize * Match3Board::ySize;
    controller.matchParticlesPool =
        &BuildEffectPool(scenes, board, "matchParticlesPool", cells,
                         {"effect_match", {192, 192}, 0.35f, 0.5f, 1.1f, {5, 4.0f, 0.55f, 0.7f}});
    controller.bomb3ParticlesPool =
        &BuildEffectPool(scenes, board, "bomb3ParticlesPool", 8,
                         {"effect_bomb", {440, 440}, 0.5f, 0.4f, 1.05f, {12, 5.0f, 0.6f, 0.7f}});
    controller.bomb4ParticlesPool =
        &BuildEffectPool(scenes, board, "bomb4ParticlesPool", 2,
                         {"effect_big_bomb", {720, 720}, 0.6f, 0.4f, 1.05f, {20, 7.0f, 0.7f, 0.8f}});
    // A row effect can be needed once for each row, so the pool holds ySize of them; the column
    // pool below holds xSize for the same reason.
    controller.horiParticlesPool = &BuildEffectPool(scenes, board, "horiParticlesPool", Match3Board::ySize,
                                                    {"effect_row", {1040, 128}, 0.45f, 0.9f, 1.05f});
    controller.vertParticlesPool = &BuildEffectPool(scenes, board, "vertParticlesPool", Match3Board::xSize,
                                                    {"effect_column", {128, 1040}, 0.45f, 0.9f, 1.05f});
    controller.starParticlesPool =
        &BuildEffectPool(scenes, board, "starParticlesPool", 4,
                         {"effect_star", {360, 360}, 0.6f, 0.3f, 1.4f, {16, 6.0f, 0.6f, 0.8f}});
    // A single effect and not a pool, so the controller gets the effect itself where the other
    // fields get a holder.
    engine::GameObject& levelUp =
        BuildEffect(scenes, board, "levelUpPS",
                    {"effect_level_up", {960, 600}, 1.2f, 0.9f, 1.3f, {30, 6.0f, 0.7f, 1.2f}});
    // Relative to the board: with the board's centre at -1.5, the effect appears at a height of
    // 0.5 in the world.
    levelUp.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    controller.levelUpPS = &levelUp;
}

void BuildBoard(engine::SceneManager& scenes, Match3Controller& controller) {
    engine::GameObject& board = scenes.CreateObject("worldTransform");
    // The children's positions are local to this object, so the board's offset from the screen
    // centre is set only here.
    board.GetTransform().SetPosition({0.0f, Match3Scene::boardCentreY, 0.0f});
    AddSprite(scenes.CreateObject("boardBacking", &board.GetTransform()), "board",
              glm::vec2(1041, 1034) / PixelsPerUnit, BoardOrder);
    engine::GameObject& pool = scenes.CreateObject("piecePool", &board.GetTransform());
    BuildPieces(scenes, pool, controller);
    BuildEffects(scenes, board.GetTransform(), controller);
    controller.worldTransform = &board;
    controller.piecePool = &pool;
}

// Puts each source on an object of its own and leaves it without a clip.
engine::AudioSource& AddSource(engine::SceneManager& scenes, engine::GameObject& parent,
                               const std::string& name) {
    return scenes.CreateObject(name, &parent.GetTransform()).AddComponent<engine::AudioSource>();
}

// Sources and clips are kept apart: the controller receives empty sources and a set of loaded
// clips, and pairs them when it plays. The six extra sources let several sounds overlap without
// cutting each other off.
void BuildSounds(engine::SceneManager& scenes, engine::GameObject& object, Match3Controller& controller) {
    engine::GameObject& extras = scenes.CreateObject("extraAS", &object.GetTransform());
    for (int i = 0; i < ExtraSources; ++i) {
        controller.extraAS.emplace_back(&AddSource(scenes, extras, "extraAS_" + std::to_string(i)));
    }
    controller.comboAS = &AddSource(scenes, object, "comboAS");
    controller.levelAS = &AddSource(scenes, object, "levelAS");
    engine::AudioSystem& audio = engine::Application::Current().GetAudio();
    const auto clip = [&audio](const char* file) { return audio.LoadClip(std::string(Sounds) + file); };
    controller.comboclip1 = clip("combo-1.wav");
    controller.comboclip2 = clip("combo-2.wav");
    controller.comboclip3 = clip("combo-3.wav");
    controller.lineClip = clip("line.wav");
    controller.bombClip = clip("bomb.wav");
    controller.combinationClip = clip("combination.wav");
    controller.starClip = clip("star.wav");
    controller.levelClip = clip("level-up.wav");
    controller.swapClip = clip("swap.wav");
}

void BindCounters(engine::SceneManager& scenes, Match3Controller& controller) {
    engine::GameObject* canvas = ScreenFiles::Build(scenes, Match3Scene::File, nullptr);
    // Without the canvas there is nothing to look up, so the counter fields stay as they are.
    if (canvas == nullptr) {
        return;
    }
    const engine::ScreenBinding screen(*canvas, engine::Application::Current().GetLog());
    controller.levelText = screen.Get<engine::Text>("levelText");
    controller.targetText = screen.Get<engine::Text>("targetText");
    controller.instText = screen.Find("instText");
    controller.movesCountText = screen.Get<engine::Text>("movesCountText");
    controller.meterMask = screen.Get<engine::RectTransform>("meterMask");
    controller.levelPSHolder = screen.Find("levelPSHolder");
    for (const char* sparkle : {"sparkle1", "sparkle2", "sparkle3"}) {
        // The sparkles are decoration: one that the screen file lacks is passed over.
        if (engine::GameObject* decoration = screen.Find(sparkle)) {
            decoration->AddComponent<MoveRandomPosition>().speed = SparkleSpeed;
        }
    }
    // The player's own bestie watches its game.
    if (auto* bestie = screen.Get<engine::Image>("bestieCheer")) {
        // The picture is chosen once, while the scene is being built, so AppManager::instance must
        // already exist by then.
        bestie->sprite =
            BestieTemplates::SpriteFor(AppManager::instance->GetBestieManager().GetEquippedBestie());
    }
}

} // namespace

// The order matters after the camera: the controller must exist before the builders that fill it,
// and the shared minigame screens are bound to that same controller at the end.
void BuildMatch3Scene(engine::SceneManager& scenes) {
    BuildCamera(scenes);
    engine::GameObject& object = scenes.CreateObject("Match3Controller");
    Match3Controller& controller = object.AddComponent<Match3Controller>();
    BuildSounds(scenes, object, controller);
    BuildBoard(scenes, controller);
    BindCounters(scenes, controller);
    MinigameSceneKit::Build(scenes, controller);
}

} // namespace game
