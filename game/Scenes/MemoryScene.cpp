/*
 * Builds the card-matching game: a camera with a background, a controller with its sounds, a pool
 * of cards and the game's own screen. Each card is an object with a background sprite and two
 * children, a picture and a hidden sparkle, and the card component keeps handles to all three. The
 * card's lists of sprite names let it change its looks without new objects. The controller is made
 * before the sounds, cards and screen because each of them is stored in it.
 */
#include "game/Scenes/MemoryScene.h"

#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/effects/Burst.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/Minigame/Memory/MemoryDeck.h"
#include "game/Minigame/Memory/MemoryGameCard.h"
#include "game/Minigame/Memory/MemoryGameController.h"
#include "game/Scenes/MinigameSceneKit.h"
#include "game/Scenes/MinigameWorldKit.h"
#include "game/Scenes/ScreenFiles.h"

namespace game {
namespace {

using Kit = MinigameWorldKit;

// One world unit is 100 pixels of art and of the screen.
constexpr float OrthographicSize = 9.6f;
// The picture must draw above its card and the sparkle above both, so these orders have to keep
// rising.
constexpr int BackgroundOrder = -10;
constexpr int CardOrder = 1;
constexpr int PictureOrder = 2;
constexpr int SparkleOrder = 3;
// The picture on a card face, in the card's own units (its pivot is the lower left corner).
constexpr glm::vec3 PictureCentre{1.2f, 1.55f, -0.01f};
// Scales the picture and not its position, so PictureCentre can be tuned separately.
constexpr float PictureScale = 0.72f;
constexpr float SparkleScale = 1.6f;

engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& sprite, int order) {
    return Kit::AddSprite(object, sprite, Kit::OwnSize, order);
}

void AddCamera(engine::SceneManager& scenes) {
    Kit::AddCamera(scenes, "MainCamera", OrthographicSize);
    engine::GameObject& background = scenes.CreateObject("background");
    // Set at a depth of 5, behind the cards, to agree with its low sorting order.
    background.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    AddSprite(background, "minigames/memory/background", BackgroundOrder);
}

// The sprite names are indexed by picture type. Index 0 is the bonus card, so the pets are shifted
// by one: type 1 is at index 1 and shows icon_0, type 2 shows icon_1. Inserting a name at the
// front would shift every type.
std::vector<std::string> PetPictures() {
    std::vector<std::string> pictures{"minigames/memory/bonus"};
    for (int type = 1; type <= MemoryDeck::PictureTypes; ++type) {
        pictures.push_back("home/pets/icon_" + std::to_string(type - 1));
    }
    return pictures;
}

MemoryGameCard& AddCard(engine::SceneManager& scenes, engine::Transform& pool, int index) {
    engine::GameObject& object = scenes.CreateObject("MemoryCard" + std::to_string(index), &pool);
    MemoryGameCard& card = object.AddComponent<MemoryGameCard>();
    card.pombleSprites = PetPictures();
    // The order is back, face, found; the card starts with the first, so it lies face down.
    card.backgroundSprites = {"minigames/memory/card_back", "minigames/memory/card_face",
                              "minigames/memory/card_found"};
    engine::SpriteRenderer& sr = AddSprite(object, card.backgroundSprites.front(), CardOrder);
    // With the pivot in the lower left corner, the object's position is that corner and not the
    // card's middle. PictureCentre is measured from it.
    sr.pivot = {0.0f, 0.0f};
    card.sr = &sr;
    engine::GameObject& picture = scenes.CreateObject("picture", &object.GetTransform());
    picture.GetTransform().SetLocalPosition(PictureCentre);
    picture.GetTransform().SetLocalScale(glm::vec3(PictureScale));
    // The renderer starts with the bonus picture, the first in the list.
    card.picture = &AddSprite(picture, card.pombleSprites.front(), PictureOrder);
    engine::GameObject& sparkle = scenes.CreateObject("sparkle", &object.GetTransform());
    // The sparkle shares the picture's centre but sits at a depth of -0.02 against the picture's
    // -0.01, on the side away from the background.
    sparkle.GetTransform().SetLocalPosition(PictureCentre + glm::vec3(0.0f, 0.0f, -0.01f));
    sparkle.GetTransform().SetLocalScale(glm::vec3(SparkleScale));
    // Shown where a pair is scored, it grows and fades; shown again, it starts over.
    engine::Burst& burst = sparkle.AddComponent<engine::Burst>();
    // A single sprite with no reach, so it stays over the picture instead of scattering.
    burst.seconds = 0.6f;
    burst.sprite = "minigames/memory/sparkle";
    burst.count = 1;
    burst.sortingOrder = SparkleOrder;
    burst.reach = 0.0f;
    burst.startScale = 0.4f;
    burst.playOnEnable = true;
    burst.hideWhenDone = true;
    // Since the burst plays when enabled, showing this object is all it takes to start it. It is
    // hidden here until a pair is scored.
    sparkle.SetActive(false);
    card.sparkle = &sparkle;
    return card;
}

engine::Handle<engine::AudioSource> AddSound(engine::GameObject& object, const std::string& file) {
    return &Kit::AddSound(object, "sounds/memory/" + file);
}

// All six sources sit on the controller's own object, so looking one up by type couldn't tell them
// apart; the handles stored here do.
void AddSounds(engine::GameObject& object, MemoryGameController& controller) {
    controller.tryflipCardAS = AddSound(object, "try-flip.wav");
    controller.retflipCardAS = AddSound(object, "return-flip.wav");
    controller.successAS1 = AddSound(object, "success-1.wav");
    controller.successAS2 = AddSound(object, "success-2.wav");
    controller.successAS3 = AddSound(object, "success-3.wav");
    controller.successLevelAS = AddSound(object, "level-success.wav");
}

void BindScreen(engine::SceneManager& scenes, MemoryGameController& controller) {
    const std::optional<engine::ScreenBinding> screen = ScreenFiles::BuildToBind(scenes, "memory.json");
    // If the screen can't be built, the text and holder fields keep their defaults and the scene
    // goes on being built.
    if (!screen) {
        return;
    }
    controller.instText = screen->Find("instText");
    controller.chancesHolder = screen->Find("chancesHolder");
    controller.chancesLeftText = screen->Get<engine::Text>("chancesLeftText");
    controller.finalScoreText = screen->Find("finalScoreText");
    controller.cardStack = screen->Find("cardStack");
}

} // namespace

void BuildMemoryScene(engine::SceneManager& scenes) {
    AddCamera(scenes);
    engine::GameObject& object = scenes.CreateObject("MemoryGameController");
    MemoryGameController& controller = object.AddComponent<MemoryGameController>();
    AddSounds(object, controller);
    engine::GameObject& pool = scenes.CreateObject("cardPool");
    controller.cardPool = &pool.GetTransform();
    // The whole pool is created at once, and a card's place in the controller's list matches the
    // number in its name.
    for (int index = 0; index < MemoryDeck::PoolSize; ++index) {
        controller.cards.emplace_back(&AddCard(scenes, pool.GetTransform(), index));
    }
    BindScreen(scenes, controller);
    MinigameSceneKit::Build(scenes, controller);
}

} // namespace game
