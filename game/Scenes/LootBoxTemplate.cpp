/*
 * Builds the loot box as a template that the scene manager can create by name. BuildLootBox makes
 * a root with the collider and the LootBox component, and hangs the animated picture and the
 * sparkle burst under it. The root's scale makes one local unit equal to the full 512-pixel
 * canvas, so sizes and offsets below it are written as shares of that canvas.
 */
#include "game/Scenes/LootBoxTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/effects/Burst.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Misc/LootBox.h"
#include "game/Misc/LootBoxAnimHelper.h"
#include "game/Scenes/HomeLayout.h"

namespace game {
namespace {

// The box is drawn on the pets' 512-pixel canvas, its bottom on the canvas's feet line, so it
// stands where the pet stands and as big.
constexpr float CanvasPixels = 512.0f;
// Divided by the canvas this gives the picture's pivot, 32 / 512 = 0.0625 from the bottom, so the
// root's origin lies on the feet line.
constexpr float FeetFromBottomPixels = 32.0f;
// As a share of the canvas this is 130 / 512, about 0.25 local units above the feet. The collider
// and the sparkles are both centred at this height.
constexpr float BoxCentrePixelsAboveFeet = 130.0f;
constexpr glm::vec3 BoxSize{0.6f, 0.6f, 0.3f};
// Above the 10 used for the rooms' furniture, so the box is drawn over it; the sparkles take the
// next order up.
constexpr int BoxOrder = 15;
constexpr int SparkleCount = 7;
constexpr float SparkleSize = 0.22f;

// Turns canvas pixels into world units at the pet's depth and scale. If ScaleAt gave 1 and a unit
// held 100 pixels, the result would be 512 / 100 = 5.12 units for the whole canvas.
float HomeScale() {
    const HomeLayout& layout = HomeLayout::Get();
    return layout.ScaleAt(layout.characterZ, layout.petScale) * CanvasPixels / layout.pixelsPerUnit;
}

engine::GameObject& BuildModel(engine::SceneManager& scenes, engine::Transform& root) {
    engine::GameObject& model = scenes.CreateObject("modLootBoxGeo", &root);
    engine::SpriteRenderer& picture = model.AddComponent<engine::SpriteRenderer>();
    picture.sprite = "home/rooms/loot_box";
    // One local unit across, so the root's scale alone sets the size in the world.
    picture.size = glm::vec2(1.0f);
    picture.pivot = {0.5f, FeetFromBottomPixels / CanvasPixels};
    picture.sortingOrder = BoxOrder;
    model.AddComponent<engine::Animator>().LoadController("loot_box");
    model.AddComponent<LootBoxAnimHelper>();
    return model;
}

// Sparkles fan out over the upper half circle, slowing down, then drop and fade.
engine::Burst& BuildSparkles(engine::SceneManager& scenes, engine::Transform& root) {
    engine::GameObject& object = scenes.CreateObject("LootBoxSparkles", &root);
    object.GetTransform().SetLocalPosition({0.0f, BoxCentrePixelsAboveFeet / CanvasPixels, -0.05f});
    engine::Burst& burst = object.AddComponent<engine::Burst>();
    burst.seconds = 1.4f;
    burst.sprite = "home/rooms/sparkle";
    burst.count = SparkleCount;
    burst.pieceSize = glm::vec2(SparkleSize);
    burst.sortingOrder = BoxOrder + 1;
    burst.arcDegrees = 180.0f;
    burst.angleOffset = 0.5f;
    burst.reach = 0.75f;
    burst.drop = 0.35f;
    burst.endScale = 0.5f;
    return burst;
}

engine::GameObject& BuildLootBox(engine::SceneManager& scenes, engine::Transform* parent) {
    engine::GameObject& root = scenes.CreateObject(LootBox::TemplateName, parent);
    // The builder sets only the scale; placing the box at a spot is left to whoever creates it.
    root.GetTransform().SetLocalScale(glm::vec3(HomeScale()));
    engine::BoxCollider& collider = root.AddComponent<engine::BoxCollider>();
    collider.SetCenter({0.0f, BoxCentrePixelsAboveFeet / CanvasPixels, 0.0f});
    collider.SetSize(BoxSize);
    engine::GameObject& model = BuildModel(scenes, root.GetTransform());
    LootBox& box = root.AddComponent<LootBox>();
    box.modLootBoxGeo = &model;
    // BuildModel has just added the animator to the model, so this lookup finds it.
    box.anim = model.GetComponent<engine::Animator>();
    box.particles = &BuildSparkles(scenes, root.GetTransform());
    return root;
}

} // namespace

void LootBoxTemplate::Register(engine::SceneManager& scenes) {
    scenes.RegisterTemplate(LootBox::TemplateName, BuildLootBox);
}

} // namespace game
