/*
 * Builds the squish-a-pomble scene in code and ties it to one SquishAPombleGameController. The
 * controller comes first, because the helpers write pointers to what they make into its fields.
 * Holes, grass and figures hang under one world object and are layered by sorting order, so that a
 * figure seems to rise out of the ground. The labels come from a screen file and may be absent.
 * The shared minigame screens are added last, with a callback that restarts the controller.
 */
#include "game/Scenes/SquishAPombleScene.h"

#include <array>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/Minigame/SquishAPomble/SquishAPombleGameController.h"
#include "game/Minigame/SquishAPomble/SquishAPombleGameMole.h"
#include "game/Minigame/SquishAPomble/SquishAPombleGamePosition.h"
#include "game/Minigame/SquishAPomble/SquishAPombleSounds.h"
#include "game/Scenes/MinigameSceneKit.h"
#include "game/Scenes/MinigameWorldKit.h"
#include "game/Scenes/ScreenFiles.h"

namespace game {
namespace {

using Kit = MinigameWorldKit;

constexpr const char* ScreenFile = "squish_a_pomble.json";
constexpr const char* Art = "minigame/squish/";
// World units: 100 screen units each, so the camera shows the whole 1080x1920 screen.
constexpr float ViewHalfHeight = 9.6f;

// One row of holes. The sorting layer is turned into a drawing order by FigureOrder, and the holes
// get wider toward the front to give depth.
struct Row {
    float y;
    int sortingLayer;
    float holeWidth;
};
// Back to front; the top of the screen is the top bar's and the labels'.
constexpr std::array<Row, 3> Rows{{{2.4f, 1, 2.2f}, {-1.4f, 3, 2.6f}, {-5.2f, 5, 3.1f}}};
// Shared by all rows. The widest holes, 3.1 in the front row, reach out to 3.4 + 1.55 = 4.95,
// inside the view's half width of 5.4.
constexpr std::array<float, 3> Columns{-3.4f, 0.0f, 3.4f};

// Picture names without their folder, which Sprite() puts in front before they reach a mole's
// upSprite and regSprite.
struct PetLook {
    const char* up;
    const char* reg;
};
constexpr std::array<PetLook, 3> PetLooks{
    {{"pet_pink_up", "pet_pink"}, {"pet_mint_up", "pet_mint"}, {"pet_sky_up", "pet_sky"}}};
constexpr int PombleCount = 9; // one for every hole
constexpr int BaddyCount = 3;
constexpr float PetPictureSize = 11.0f; // before its scale
constexpr float BaddyPictureSize = 9.0f;
// The grass starts a little below a hole's middle, so a figure that is up shows more than half.
constexpr float GroundBelowHole = 0.3f;

std::string Sprite(const char* name) {
    return std::string(Art) + name;
}

void BuildCamera(engine::SceneManager& scenes, SquishAPombleGameController& controller) {
    engine::Camera& camera = Kit::AddCamera(scenes, "SquishAPombleCamera", ViewHalfHeight);
    camera.backgroundColor = engine::Color::FromHex("#8CCBFF");
    controller.worldCamera = &camera;
}

// Each row: its holes, and the grass in front of them that hides a figure below its hole.
void BuildHoles(engine::SceneManager& scenes, engine::Transform& world,
                SquishAPombleGameController& controller) {
    engine::GameObject& pool = scenes.CreateObject("positionsPool", &world);
    controller.positionsPool = &pool.GetTransform();
    int index = 0;
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        const Row& row = Rows[r];
        // The row's base order: the hole is drawn one step below it and the grass one step above,
        // which leaves the order itself for a figure between the two.
        const int figureOrder = SquishAPombleGameController::FigureOrder(row.sortingLayer);
        engine::GameObject& ground = scenes.CreateObject("SquishAPombleGround" + std::to_string(r), &world);
        ground.GetTransform().SetLocalPosition({0.0f, row.y - GroundBelowHole, 0.0f});
        // The pivot is on the top edge, so the grass hangs down from its position. The back row's
        // covers 2.1 to -3.9 and the next row's starts at -1.7, so no gap shows between them.
        Kit::AddSprite(ground, Sprite("ground"), {12.0f, 6.0f}, figureOrder + 1).pivot = {0.5f, 1.0f};
        for (const float x : Columns) {
            // The index runs on across the rows and keeps the names unique: Hole0 to Hole2 are the
            // back row, and Hole4 is the middle of the field.
            engine::GameObject& hole =
                scenes.CreateObject("Hole" + std::to_string(index++), &pool.GetTransform());
            hole.GetTransform().SetLocalPosition({x, row.y, 0.0f});
            Kit::AddSprite(hole, Sprite("hole"), {row.holeWidth, row.holeWidth * 0.42f}, figureOrder - 1);
            hole.AddComponent<SquishAPombleGamePosition>().sortingLayer = row.sortingLayer;
        }
    }
}

// Fills the two pools. Figures are tied to no hole here: they get no position of their own, and
// order 0 instead of a row's order.
void BuildFigures(engine::SceneManager& scenes, engine::Transform& world,
                  SquishAPombleGameController& controller) {
    engine::GameObject& pets = scenes.CreateObject("pomblesPool", &world);
    controller.pomblesPool = &pets.GetTransform();
    for (int i = 0; i < PombleCount; ++i) {
        // Looks repeat every three pets: Pomble0, 3 and 6 are pink, 1, 4 and 7 mint, the rest sky.
        const PetLook& look = PetLooks[static_cast<std::size_t>(i) % PetLooks.size()];
        engine::GameObject& pet = scenes.CreateObject("Pomble" + std::to_string(i), &pets.GetTransform());
        pet.GetTransform().SetLocalScale(glm::vec3(SquishAPombleGameController::STD_POMBLE_SCALE));
        Kit::AddSprite(pet, Sprite(look.up), glm::vec2(PetPictureSize), 0);
        SquishAPombleGameMole& mole = pet.AddComponent<SquishAPombleGameMole>();
        mole.upSprite = Sprite(look.up);
        mole.regSprite = Sprite(look.reg);
    }
    engine::GameObject& bad = scenes.CreateObject("baddiesPool", &world);
    controller.baddiesPool = &bad.GetTransform();
    for (int i = 0; i < BaddyCount; ++i) {
        engine::GameObject& baddy = scenes.CreateObject("Baddy" + std::to_string(i), &bad.GetTransform());
        baddy.GetTransform().SetLocalScale(glm::vec3(SquishAPombleGameController::STD_BADDY_SCALE));
        Kit::AddSprite(baddy, Sprite("baddy"), glm::vec2(BaddyPictureSize), 0);
        // A baddy has one picture only, so the mole's upSprite and regSprite keep their defaults.
        baddy.AddComponent<SquishAPombleGameMole>();
    }
}

void BuildEffect(engine::SceneManager& scenes, SquishAPombleGameController& controller) {
    engine::GameObject& object = scenes.CreateObject("squishEffect");
    Kit::AddParticleBurst(object, {.sprite = Sprite("sparkle"),
                                   .sortingOrder = 100,
                                   .count = 14,
                                   .duration = 0.1f,
                                   .lifetime = 0.6f,
                                   .speed = 4.0f,
                                   .startSize = 0.6f,
                                   .gravity = -6.0f});
    controller.squishEffect = &object;
}

void BindScreen(engine::SceneManager& scenes, SquishAPombleGameController& controller) {
    const std::optional<engine::ScreenBinding> binding = ScreenFiles::BuildToBind(scenes, ScreenFile);
    // Without the screen the label fields stay as the controller initialised them, and the rest of
    // the scene is still built.
    if (!binding) {
        return;
    }
    controller.remainingText = binding->Get<engine::Text>("remainingText");
    controller.levelText = binding->Get<engine::Text>("levelText");
    controller.instText = binding->Find("instText");
    controller.timeLeftText = binding->Get<engine::Text>("timeLeftText");
    controller.finalScoreText = binding->Get<engine::Text>("finalScoreText");
}

} // namespace

void BuildSquishAPombleScene(engine::SceneManager& scenes) {
    engine::GameObject& object = scenes.CreateObject("SquishAPombleGameController");
    SquishAPombleGameController& controller = object.AddComponent<SquishAPombleGameController>();
    controller.sounds = &object.AddComponent<SquishAPombleSounds>();
    BuildCamera(scenes, controller);
    engine::GameObject& world = scenes.CreateObject("worldTransform");
    controller.worldTransform = &world.GetTransform();
    engine::GameObject& meadow = scenes.CreateObject("SquishAPombleMeadow", &world.GetTransform());
    // Centred at 5.6 and 8 high, the meadow reaches from 1.6 up to 9.6, the top of the view. Its
    // lower edge is covered by the back row's grass, which begins at 2.1.
    meadow.GetTransform().SetLocalPosition({0.0f, 5.6f, 0.0f});
    Kit::AddSprite(meadow, Sprite("meadow"), {12.0f, 8.0f}, -100);
    BuildHoles(scenes, world.GetTransform(), controller);
    BuildFigures(scenes, world.GetTransform(), controller);
    BuildEffect(scenes, controller);
    BindScreen(scenes, controller);
    // The callback refers to the controller component itself, so it must not be called after that
    // component is destroyed.
    MinigameSceneKit::Build(scenes, controller, [&controller] { controller.Restart(); });
}

} // namespace game
