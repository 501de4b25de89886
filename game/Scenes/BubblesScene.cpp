/*
 * Builds the bubble shooter's scene in code. One BubblesGameController is created first, and each
 * step then makes a part of the scene and stores pointers to it in that controller's fields:
 * camera, world, sounds and interface. The world hangs from a single root, with decorations,
 * walls, launcher, grid holder and bubble pool under it. The interface comes from a screen file
 * and is looked up by name. The wired controller goes to the minigame kit last.
 */
#include "game/Scenes/BubblesScene.h"

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/data/JsonFile.h"
#include "engine/effects/Burst.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBinding.h"
#include "engine/ui/Text.h"
#include "game/Minigame/Bubbles/BubblesGameBubble.h"
#include "game/Minigame/Bubbles/BubblesGameController.h"
#include "game/Misc/UISoundsPlayer.h"
#include "game/Scenes/MinigameSceneKit.h"
#include "game/Scenes/ScreenFiles.h"

namespace game {
namespace {

constexpr const char* Art = "minigames/bubbles/";
// The bubble colours, each with its own mark, in the order of a bubble's Type.
constexpr std::array<const char*, 5> Colours = {"pink", "yellow", "sky", "mint", "lilac"};

// The camera sees 16 units from the bottom of the screen to its top and 9 across.
constexpr float OrthographicSize = 8.0f;
// The camera looks from z -10 at a backdrop 15 units away; as it is orthographic, that depth does
// not change the size of what is drawn.
constexpr glm::vec3 CameraPosition{0.0f, 0.0f, -10.0f};
constexpr float TileSize = 1.0f;
// The grid's cells (each owns a bubble, shown or not), the shot, and the falling effects alive at
// once: a level change drops a whole grid while the pops of the shots before it still fall.
constexpr int PoolSize = 3 * BubblesGrid::ROWS * BubblesGrid::COLUMNS + 1;

// Drawing order, back to front.
constexpr int BackgroundOrder = -10;
// The flowers lie over the backdrop but behind the launcher and the walls, so they cannot hide the
// play.
constexpr int DecorationOrder = -5;
// The shooter is drawn under both the aiming dots and the base, so the base covers its foot where
// it turns.
constexpr int LauncherOrder = -3;
constexpr int PreviewDotOrder = -2;
constexpr int LauncherBaseOrder = -1;
constexpr int WallOrder = 1;
constexpr int PopBurstOrder = 5;
constexpr int SparkleOrder = 6;

// In the world root's units (a bubble is one unit across).
constexpr float SideWallX = 4.05f;
// Placed by its inner edge, a side wall covers 4.05 to 4.42 units from the centre, just inside the
// 4.5 that the camera sees to either side.
constexpr glm::vec2 SideWallSize{0.37f, 15.0f};
constexpr glm::vec2 TopWallSize{9.0f, 0.53f};
constexpr glm::vec2 LauncherSize{1.25f, 2.6f};
constexpr glm::vec2 LauncherBaseSize{2.5f, 1.42f};
constexpr float PreviewDotScale = 0.5f;
// Larger than the 9 by 16 units in view, leaving 0.3 spare at each side and about 1.07 above and
// below.
constexpr glm::vec2 BackgroundSize{9.6f, 18.13f};
constexpr float BackgroundDepth = 5.0f;
constexpr glm::vec2 PopBurstSize{1.3f, 1.3f};
constexpr glm::vec2 SparkleSize{0.67f, 0.67f};
constexpr int SparkleCount = 10;
constexpr glm::vec3 LevelUpPosition{0.0f, 2.5f, 0.0f};
constexpr glm::vec2 FlowerSize{0.83f, 1.33f};
// The y of the ground line. Flowers stand on it by their feet, so a place with y -0.2 roots its
// flower at -6.1.
constexpr float FlowerGround = -5.9f;
// Where the flowers of the level decorations grow, one more each level: beside the launcher,
// clear of the aiming line.
constexpr std::array<glm::vec2, 5> FlowerPlaces = {glm::vec2{-2.0f, 0.0f}, glm::vec2{2.0f, 0.0f},
                                                   glm::vec2{-3.2f, -0.2f}, glm::vec2{3.2f, -0.2f},
                                                   glm::vec2{-2.6f, 0.5f}};

std::string Sprite(const std::string& name) {
    return Art + name;
}

// The pivot is the point of the picture that sits on the object's position, as a fraction of its
// size: {0.5, 0} stands it on its bottom edge. The sprite name is given without the folder, which
// Sprite() puts in front.
engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& sprite, const glm::vec2 size,
                                  const int order, const glm::vec2 pivot = {0.5f, 0.5f}) {
    engine::SpriteRenderer& drawing = object.AddComponent<engine::SpriteRenderer>();
    drawing.sprite = Sprite(sprite);
    drawing.size = size;
    drawing.sortingOrder = order;
    drawing.pivot = pivot;
    return drawing;
}

// The position is relative to the parent; with a null parent it is the world position.
engine::GameObject& MakeObject(engine::SceneManager& scenes, const std::string& name,
                               engine::Transform* parent, const glm::vec3 position = glm::vec3(0.0f)) {
    engine::GameObject& object = scenes.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    return object;
}

void BuildCamera(engine::SceneManager& scenes, BubblesGameController& controller) {
    engine::GameObject& object = MakeObject(scenes, "thisCamera", nullptr, CameraPosition);
    object.SetTag(engine::Camera::MainCameraTag);
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = OrthographicSize;
    controller.thisCamera = &camera;

    // The backdrop is kept out of the world root, so moving or scaling the root leaves it where it
    // is.
    engine::GameObject& background = MakeObject(scenes, "background", nullptr, {0.0f, 0.0f, BackgroundDepth});
    AddSprite(background, "background", BackgroundSize, BackgroundOrder);
}

// Each wall's pivot lies on the edge that faces the field, so its transform marks the surface a
// bubble meets and not the middle of the picture. The left wall uses its right edge (pivot x 1)
// and the right wall its left edge (pivot x 0). Changing a pivot without moving the wall parts the
// picture from that surface.
void BuildWalls(engine::SceneManager& scenes, engine::Transform& root, BubblesGameController& controller) {
    engine::GameObject& left = MakeObject(scenes, "leftWall", &root, {-SideWallX, 0.0f, 0.0f});
    left.SetTag("BubblesSidewall");
    AddSprite(left, "wall_side", SideWallSize, WallOrder, {1.0f, 0.5f});
    engine::GameObject& right = MakeObject(scenes, "rightWall", &root, {SideWallX, 0.0f, 0.0f});
    right.SetTag("BubblesSidewall");
    AddSprite(right, "wall_side", SideWallSize, WallOrder, {0.0f, 0.5f});
    // The start of the run hangs it from the top bar.
    engine::GameObject& top = MakeObject(scenes, "topWall", &root);
    top.SetTag("BubblesTopwall");
    // The pivot is on the bottom edge, so the object's y is the underside of the bar and the
    // picture rises 0.53 above it.
    AddSprite(top, "wall_top", TopWallSize, WallOrder, {0.5f, 0.0f});
    controller.leftWall = &left.GetTransform();
    controller.rightWall = &right.GetTransform();
    controller.topWall = &top.GetTransform();
}

// Base and shooter are siblings under the stand, so turning the shooter leaves the base upright,
// while moving the stand carries both.
void BuildLauncher(engine::SceneManager& scenes, engine::Transform& root, BubblesGameController& controller) {
    // The stand stays put; the shooter on it turns to aim.
    engine::GameObject& stand = MakeObject(scenes, "launcherStand", &root);
    engine::GameObject& base = MakeObject(scenes, "launcherBase", &stand.GetTransform());
    // With the pivot at 0.35 of the height, about 0.5 of the base's 1.42 units lies below the
    // stand's point and 0.92 above it.
    AddSprite(base, "launcher_base", LauncherBaseSize, LauncherBaseOrder, {0.5f, 0.35f});
    engine::GameObject& shooter = MakeObject(scenes, "shooter", &stand.GetTransform());
    // The pivot at the foot makes the shooter swing about the stand's point, with its 2.6 units
    // reaching outward.
    AddSprite(shooter, "launcher", LauncherSize, LauncherOrder, {0.5f, 0.0f});
    engine::GameObject& dot = MakeObject(scenes, "dotTemplate", &shooter.GetTransform());
    // Half of a one-unit tile gives dots 0.5 across. The dot is a child of the shooter, so it also
    // takes on the shooter's turn.
    dot.GetTransform().SetLocalScale(glm::vec3(PreviewDotScale));
    engine::SpriteRenderer& dotDrawing =
        AddSprite(dot, std::string("bubble_") + Colours[0], {TileSize, TileSize}, PreviewDotOrder);
    dot.SetActive(false);
    controller.shooter = &shooter.GetTransform();
    controller.dotTemplate = &dotDrawing;
}

// Each decoration is a full set, not an addition to the one before: the third holds flowers 1, 2
// and 3 of its own. Showing one is therefore enough, and showing two at once would draw their
// common flowers on the same spots. The list starts at level 1, so level n is at index n - 1.
void BuildLevelDecorations(engine::SceneManager& scenes, engine::Transform& root,
                           BubblesGameController& controller) {
    engine::GameObject& holder = MakeObject(scenes, "levelPSHolder", &root, {0.0f, FlowerGround, 0.0f});
    for (std::size_t level = 1; level <= FlowerPlaces.size(); ++level) {
        engine::GameObject& decoration =
            MakeObject(scenes, "levelDecoration" + std::to_string(level), &holder.GetTransform());
        for (std::size_t flower = 0; flower < level; ++flower) {
            const glm::vec2 place = FlowerPlaces[flower];
            engine::GameObject& object = MakeObject(scenes, "flower" + std::to_string(flower + 1),
                                                    &decoration.GetTransform(), {place, 0.0f});
            // With five places and five colours no colour repeats within a set; the remainder
            // keeps the index in range if more places are added.
            AddSprite(object, std::string("flower_") + Colours[flower % Colours.size()], FlowerSize,
                      DecorationOrder, {0.5f, 0.0f});
        }
        decoration.SetActive(false);
        controller.levelPSHolder.push_back(&decoration);
    }
}

void BuildLevelUpEffect(engine::SceneManager& scenes, engine::Transform& root,
                        BubblesGameController& controller) {
    engine::GameObject& object = MakeObject(scenes, "levelUpPS", &root, LevelUpPosition);
    // A ring of sparkles flying apart, fast at first, and shrinking away.
    engine::Burst& burst = object.AddComponent<engine::Burst>();
    burst.sprite = Sprite("sparkle");
    burst.count = SparkleCount;
    burst.pieceSize = SparkleSize;
    burst.sortingOrder = SparkleOrder;
    burst.reach = 3.0f;
    burst.endScale = 0.0f;
    // The pieces shrink to a scale of zero, so they vanish without needing a fade.
    burst.fade = engine::Burst::Fade::None;
    burst.hideWhenDone = true;
    object.SetActive(false);
    controller.levelUpPS = &burst;
}

// Makes one pooled bubble with its renderer, body and pop effect, wires them together and leaves
// it inactive. The pop effect is a child, so it follows the bubble and cannot show while the
// bubble itself is hidden.
BubblesGameBubble& BuildBubble(engine::SceneManager& scenes, engine::Transform& pool) {
    engine::GameObject& object = scenes.CreateObject("Bubble", &pool);
    object.SetTag(BubblesGameBubble::Tag);
    // The first colour only fills the renderer at the start; the bubble holds the full list of
    // sprites below.
    engine::SpriteRenderer& drawing = AddSprite(object, std::string("bubble_") + Colours[0],
                                                {TileSize, TileSize}, BubblesGameBubble::GridSortingOrder);
    engine::Rigidbody2D& body = object.AddComponent<engine::Rigidbody2D>();
    // The body starts disabled, so physics does not move a bubble that is waiting in the pool or
    // resting in the grid.
    body.SetEnabled(false);
    engine::GameObject& burst = scenes.CreateObject(BubblesGameBubble::PopBurstName, &object.GetTransform());
    AddSprite(burst, "pop", PopBurstSize, PopBurstOrder);
    burst.SetActive(false);
    BubblesGameBubble& bubble = object.AddComponent<BubblesGameBubble>();
    // The order must stay that of Colours, since a bubble's Type is an index into this list: 0 is
    // pink and 4 is lilac.
    for (const char* colour : Colours) {
        bubble.possibleSprites.push_back(Sprite(std::string("bubble_") + colour));
    }
    bubble.sr = &drawing;
    bubble.rb = &body;
    bubble.popBurst = &burst;
    object.SetActive(false);
    return bubble;
}

// Parts are made under one root so that a single transform places the whole playfield.
void BuildWorld(engine::SceneManager& scenes, BubblesGameController& controller) {
    engine::GameObject& root = MakeObject(scenes, "worldTransform", nullptr);
    engine::Transform& world = root.GetTransform();
    controller.worldTransform = &world;
    BuildLevelDecorations(scenes, world, controller);
    BuildWalls(scenes, world, controller);
    BuildLauncher(scenes, world, controller);
    controller.gridHolder = &MakeObject(scenes, "gridHolder", &world).GetTransform();
    engine::GameObject& pool = MakeObject(scenes, "bubblesPool", &world);
    controller.bubblesPool = &pool.GetTransform();
    // The whole pool is made up front, so its size is the limit on bubbles in use together. A grid
    // of 10 rows by 8 columns, for instance, would give 3 * 80 + 1 = 241.
    for (int index = 0; index < PoolSize; ++index) {
        controller.allBubbles.push_back(&BuildBubble(scenes, pool.GetTransform()));
    }
    BuildLevelUpEffect(scenes, world, controller);
}

// Returns a null clip after logging when the name is absent or its value is not a string, so one
// bad entry does not stop the scene from being built.
engine::AudioClipPtr LoadClip(engine::Application& app, const nlohmann::json& table, const char* name) {
    const auto found = table.find(name);
    if (found == table.end() || !found->is_string()) {
        app.GetLog().Write(std::string("[Bubbles] the sound table has no bubbles.") + name);
        return nullptr;
    }
    return app.GetAudio().LoadClip(found->get<std::string>());
}

void BuildSounds(engine::GameObject& object, BubblesGameController& controller) {
    engine::Application& app = engine::Application::Current();
    const std::optional<nlohmann::json> sounds =
        engine::JsonFile::Read(engine::Application::AssetPath(UISoundsPlayer::SoundTableFile), app.GetLog(),
                               UISoundsPlayer::NoSoundTable);
    // An unread file and a table without a "bubbles" section both become an empty object. The
    // lookups below then take their usual path, and each logs the sound it lacks.
    const nlohmann::json table =
        sounds ? sounds->value("bubbles", nlohmann::json::object()) : nlohmann::json::object();
    // Each sound has its own source, so a shot can start without replacing the clip of a pop that
    // is still playing.
    engine::AudioSource& combo = object.AddComponent<engine::AudioSource>();
    combo.SetClip(LoadClip(app, table, "pop"));
    engine::AudioSource& level = object.AddComponent<engine::AudioSource>();
    level.SetClip(LoadClip(app, table, "levelUp"));
    engine::AudioSource& shoot = object.AddComponent<engine::AudioSource>();
    shoot.SetClip(LoadClip(app, table, "shot"));
    controller.comboAS = &combo;
    controller.levelAS = &level;
    controller.shootAS = &shoot;
}

// The names must match those in the screen file. When the screen cannot be built, the function
// returns early and the controller's interface fields keep their initial values.
void BindInterface(engine::SceneManager& scenes, BubblesGameController& controller) {
    engine::GameObject* root = ScreenFiles::Build(scenes, "bubbles.json", nullptr);
    if (root == nullptr) {
        return;
    }
    const engine::ScreenBinding screen(*root, engine::Application::Current().GetLog());
    controller.movesText = screen.Get<engine::Text>("movesText");
    controller.levelText = screen.Get<engine::Text>("levelText");
    controller.targetText = screen.Get<engine::Text>("targetText");
    controller.meterMask = screen.Get<engine::RectTransform>("meterMask");
    controller.pointerAnim = screen.Get<engine::Animator>("pointerAnim");
    controller.pointerImage = screen.Find("pointerImage");
}

} // namespace

// The controller is added before its fields are filled, so it cannot rely on them at the moment it
// is created. The audio sources go on its own object, and the kit comes last, when the steps
// before it have set the fields.
void BuildBubblesScene(engine::SceneManager& scenes) {
    engine::GameObject& object = scenes.CreateObject("BubblesGameController");
    BubblesGameController& controller = object.AddComponent<BubblesGameController>();
    BuildCamera(scenes, controller);
    BuildWorld(scenes, controller);
    BuildSounds(object, controller);
    BindInterface(scenes, controller);
    MinigameSceneKit::Build(scenes, controller);
}

} // namespace game
