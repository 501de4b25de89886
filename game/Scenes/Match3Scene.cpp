#include "game/Scenes/Match3Scene.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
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
#include "game/Minigame/MoveRandomPosition.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/BestieManager.h"
#include "game/Scenes/MinigameSceneKit.h"
#include "game/Scenes/ScreenFiles.h"

namespace game {
namespace {

constexpr const char* Art = "minigames/match3/";
constexpr const char* Sounds = "sounds/minigames/match3/";
constexpr float PixelsPerUnit = 100.0f;
constexpr int ExtraSources = 6;
constexpr float SparkleSpeed = 40.0f; // screen units a second: a slow drift

// Draw order, back to front.
constexpr int BackdropOrder = -10;
constexpr int BoardOrder = 0;
constexpr int PieceOrder = 1;
constexpr int EffectOrder = 2;
constexpr int LevelUpOrder = 3;

std::string ArtName(const std::string& file) {
    return Art + file;
}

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
    camera.orthographicSize = static_cast<float>(engine::Screen::Height) / PixelsPerUnit / 2.0f;
    AddSprite(scenes.CreateObject("backdrop"), "backdrop",
              {engine::Screen::Width / PixelsPerUnit, engine::Screen::Height / PixelsPerUnit}, BackdropOrder);
}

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
    for (int i = 0; i < Match3Scene::poolSize; ++i) {
        engine::GameObject& object = scenes.CreateObject(Match3Piece::PoolName, &pool.GetTransform());
        AddSprite(object, "piece_0", glm::vec2(Match3Scene::pieceSize), PieceOrder);
        object.AddComponent<engine::BoxCollider2D>().SetSize(
            {Match3Scene::pieceSize + Match3Controller::xOffset,
             Match3Scene::pieceSize + Match3Controller::yOffset});
        Match3Piece& piece = object.AddComponent<Match3Piece>();
        FillPieceSprites(piece);
        controller.pieces.emplace_back(&piece);
    }
}

struct EffectLook {
    const char* file;
    glm::vec2 pixels;
    float lifetime;
    float startScale;
    float endScale;
};

engine::GameObject& BuildEffectPool(engine::SceneManager& scenes, engine::Transform& parent, const char* name,
                                    int count, const EffectLook& look) {
    engine::GameObject& pool = scenes.CreateObject(name, &parent);
    for (int i = 0; i < count; ++i) {
        engine::GameObject& effect =
            scenes.CreateObject(std::string(name) + "_" + std::to_string(i), &pool.GetTransform());
        AddSprite(effect, look.file, look.pixels / PixelsPerUnit, EffectOrder);
        Match3Effect& flash = effect.AddComponent<Match3Effect>();
        flash.lifetime = look.lifetime;
        flash.startScale = look.startScale;
        flash.endScale = look.endScale;
        effect.SetActive(false);
    }
    return pool;
}

void BuildEffects(engine::SceneManager& scenes, engine::Transform& board, Match3Controller& controller) {
    const int cells = Match3Board::xSize * Match3Board::ySize;
    controller.matchParticlesPool = &BuildEffectPool(scenes, board, "matchParticlesPool", cells,
                                                     {"effect_match", {192, 192}, 0.35f, 0.5f, 1.1f});
    controller.bomb3ParticlesPool = &BuildEffectPool(scenes, board, "bomb3ParticlesPool", 8,
                                                     {"effect_bomb", {440, 440}, 0.5f, 0.4f, 1.05f});
    controller.bomb4ParticlesPool = &BuildEffectPool(scenes, board, "bomb4ParticlesPool", 2,
                                                     {"effect_big_bomb", {720, 720}, 0.6f, 0.4f, 1.05f});
    controller.horiParticlesPool = &BuildEffectPool(scenes, board, "horiParticlesPool", Match3Board::ySize,
                                                    {"effect_row", {1040, 128}, 0.45f, 0.9f, 1.05f});
    controller.vertParticlesPool = &BuildEffectPool(scenes, board, "vertParticlesPool", Match3Board::xSize,
                                                    {"effect_column", {128, 1040}, 0.45f, 0.9f, 1.05f});
    controller.starParticlesPool = &BuildEffectPool(scenes, board, "starParticlesPool", 4,
                                                    {"effect_star", {360, 360}, 0.6f, 0.3f, 1.4f});
    engine::GameObject& levelUp = scenes.CreateObject("levelUpPS", &board);
    levelUp.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    AddSprite(levelUp, "effect_level_up", glm::vec2(960, 600) / PixelsPerUnit, LevelUpOrder);
    Match3Effect& confetti = levelUp.AddComponent<Match3Effect>();
    confetti.lifetime = 1.2f;
    confetti.startScale = 0.9f;
    confetti.endScale = 1.3f;
    levelUp.SetActive(false);
    controller.levelUpPS = &levelUp;
}

void BuildBoard(engine::SceneManager& scenes, Match3Controller& controller) {
    engine::GameObject& board = scenes.CreateObject("worldTransform");
    board.GetTransform().SetPosition({0.0f, Match3Scene::boardCentreY, 0.0f});
    AddSprite(scenes.CreateObject("boardBacking", &board.GetTransform()), "board",
              glm::vec2(1041, 1034) / PixelsPerUnit, BoardOrder);
    engine::GameObject& pool = scenes.CreateObject("piecePool", &board.GetTransform());
    BuildPieces(scenes, pool, controller);
    BuildEffects(scenes, board.GetTransform(), controller);
    controller.worldTransform = &board;
    controller.piecePool = &pool;
}

engine::AudioSource& AddSource(engine::SceneManager& scenes, engine::GameObject& parent,
                               const std::string& name) {
    return scenes.CreateObject(name, &parent.GetTransform()).AddComponent<engine::AudioSource>();
}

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
        if (engine::GameObject* decoration = screen.Find(sparkle)) {
            decoration->AddComponent<MoveRandomPosition>().speed = SparkleSpeed;
        }
    }
    // The player's own bestie watches its game.
    if (auto* bestie = screen.Get<engine::Image>("bestieCheer")) {
        bestie->sprite =
            BestieTemplates::SpriteFor(AppManager::instance->GetBestieManager().GetEquippedBestie());
    }
}

} // namespace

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
