/*
 * Teaches the scene manager how to build each pet of the catalogue. Registration loads one
 * animation table and stores a small builder per pet; the objects are made later, when a template
 * is instantiated. A built pet has a root with the collider, the input components and
 * PombleWibbet, and below it a model with the animator, the rig and the drawn layers, next to a
 * shadow. The builders also fill the pointers through which the rig and PombleWibbet reach those
 * parts.
 */
#include "game/Characters/PombleTemplates.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkinnedMesh.h"
#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/effects/Burst.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Characters/AnimationEvent.h"
#include "game/Characters/PinchZoom.h"
#include "game/Characters/PombleRig.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Characters/Squishable.h"
#include "game/Characters/TouchAndDrag.h"
#include "game/Costumes/CostumeTemplates.h"
#include "game/GameData/Config/PombleConfig.h"
#include "game/Misc/PombleManager.h"
#include "game/Scenes/HomeLayout.h"

namespace game {
namespace {

using Table = std::shared_ptr<const engine::AnimatorController>;

constexpr const char* AnimationTable = "pomble";

// Depths of the layers in front of the body, in pet units, back to front.
constexpr float ShadowDepth = 0.01f;
constexpr float TummyDepth = -0.001f;
constexpr float EyesDepth = -0.002f;
constexpr float MouthDepth = -0.003f;
constexpr float CheeksDepth = -0.004f;
// Relative to the mouth, whose child the tongue is: with the mouth unscaled it ends at -0.003 -
// 0.0005 = -0.0035, still behind the cheeks at -0.004.
constexpr float TongueDepth = -0.0005f; // over the mouth
constexpr float TearDepth = -0.007f;
constexpr float ZzzDepth = -0.008f;
constexpr float CrumbsDepth = -0.008f;

// The body's ball, for taps and squishes: centre and radius in canvas pixels.
constexpr glm::vec2 BodyCentrePixel{256.0f, 304.0f};
constexpr float BodyRadiusPixels = 170.0f;
constexpr glm::vec2 MouthPixel{256.0f, 300.0f};
constexpr float TongueScale = 0.6f;

// The canvas is one pet unit wide; in the home it stands as big as the room art wants it.
float HomeScale() {
    // Canvas pixels times the room's scale give the size in screen art pixels, and pixelsPerUnit
    // turns that into world units. With a canvas of 512 pixels, a scale of 0.5 and 100 pixels per
    // unit, the pet would be 2.56 units wide. This runs when a pet is built, not when its template
    // is registered.
    const HomeLayout& layout = HomeLayout::Get();
    return layout.ScaleAt(layout.characterZ, layout.petScale) * PombleRig::CanvasPixels /
           layout.pixelsPerUnit;
}

// Sizes are written in canvas pixels, as the art is drawn, and become pet units here, so the
// root's scale resizes the layers together.
glm::vec2 PixelSize(glm::vec2 pixels) {
    return pixels / PombleRig::CanvasPixels;
}

engine::SpriteRenderer& AddSprite(engine::SceneManager& scenes, engine::Transform& parent, std::string name,
                                  std::string sprite, glm::vec2 pixels, float depth) {
    engine::GameObject& object = scenes.CreateObject(std::move(name), &parent);
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, depth});
    engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.size = PixelSize(pixels);
    return renderer;
}

// The crumbs, whose object marks the mouth. The rig poses them, moved with the mouth,
// while the pet chews or for a moment after Play; each piece starts a little later than the one
// before and falls as it flies.
engine::Burst& AddCrumbs(engine::SceneManager& scenes, engine::Transform& model) {
    // PombleWibbet::GetValidMouthPosition reads this object's place, so it matters even while no
    // crumbs fly.
    engine::GameObject& object = scenes.CreateObject("crumbs", &model);
    object.GetTransform().SetLocalPosition({PombleRig::CanvasPoint(MouthPixel), CrumbsDepth});
    engine::Burst& burst = object.AddComponent<engine::Burst>();
    burst.sprite = "home/pets/crumbs";
    // One flight per piece: change this together with the list of flights.
    burst.count = 3;
    burst.pieceSize = PixelSize({160.0f, 96.0f});
    burst.flights = {{-0.16f, -0.1f}, {0.02f, -0.16f}, {0.17f, -0.08f}}; // pet units
    burst.easeOut = false;
    burst.drop = 0.12f;
    burst.startScale = 0.35f;
    burst.endScale = 0.35f * 0.6f;
    burst.stagger = 0.27f;
    burst.ownerPoses = true;
    return burst;
}

// The model: the animator and squash shapes, the drawn layers and the face's extras.
engine::GameObject& BuildModel(engine::SceneManager& scenes, engine::GameObject& root, int petId,
                               const Table& table, PombleWibbet& pet) {
    engine::GameObject& model = scenes.CreateObject("pombleModel", &root.GetTransform());
    engine::Transform& at = model.GetTransform();
    model.AddComponent<engine::Animator>().SetController(table);
    PombleRig::AddSquashShapes(model.AddComponent<engine::SkinnedMesh>());
    model.AddComponent<AnimationEvent>();
    PombleRig& rig = model.AddComponent<PombleRig>();

    // The body is the one layer chosen by pet, so id 3 draws body_3; the face sprites below are
    // shared between pets.
    engine::SpriteMesh& body =
        PombleRig::AddCanvasLayer(scenes, at, "body", "home/pets/body_" + std::to_string(petId), 0.0f);
    rig.eyes = &PombleRig::AddCanvasLayer(scenes, at, "eyes", "home/pets/eyes_open", EyesDepth);
    rig.mouth = &PombleRig::AddCanvasLayer(scenes, at, "mouth", "home/pets/mouth_smile", MouthDepth);
    rig.cheeks = &PombleRig::AddCanvasLayer(scenes, at, "cheeks", "home/pets/cheeks_blush", CheeksDepth);
    rig.tummy = &PombleRig::AddCanvasLayer(scenes, at, "tummy", "home/pets/tummy_rumble", TummyDepth);
    // Starts fully transparent; the layer exists from the beginning and shows once its alpha is
    // raised. The tear and the zzz below start the same way.
    rig.tummy->color.a = 0.0f;
    // Back to front, in the order of the depths above.
    rig.layers = {&body, rig.tummy, rig.eyes, rig.mouth, rig.cheeks};

    // Hung under the mouth, so that it moves with it. Its size is 128 by 96 pixels times 0.6, or
    // 76.8 by 57.6.
    engine::SpriteRenderer& tongue =
        AddSprite(scenes, rig.mouth->GetTransform(), "tongue", "home/pets/tongue",
                  glm::vec2(128.0f, 96.0f) * TongueScale, TongueDepth);
    tongue.pivot = {0.5f, 1.0f - 10.0f / 96.0f}; // its root, under the upper lip
    rig.tongue = &tongue.GetTransform();
    // The rig gets the transform to pose it, the pet gets the object to switch it on and off in
    // ShowTongue.
    pet.tongue = &tongue.GetGameObject();

    rig.tear = &AddSprite(scenes, at, "tear", "home/pets/tear", {64.0f, 64.0f}, TearDepth);
    rig.zzz = &AddSprite(scenes, at, "zzz", "home/pets/zzz", {160.0f, 160.0f}, ZzzDepth);
    rig.tear->color.a = 0.0f;
    rig.zzz->color.a = 0.0f;
    rig.crumbs = pet.crumbs = &AddCrumbs(scenes, at);
    return model;
}

engine::GameObject& BuildShadow(engine::SceneManager& scenes, engine::GameObject& root) {
    engine::SpriteRenderer& shadow = AddSprite(scenes, root.GetTransform(), "dropShadow", "home/pets/shadow",
                                               {512.0f, 96.0f}, ShadowDepth);
    // Hidden until PombleWibbet::ShowDropShadow turns it on, which needs the home screen and a
    // completed tutorial. As a child of the root and not of the model, it is not touched by
    // SetInvisible.
    shadow.GetGameObject().SetActive(false);
    return shadow.GetGameObject();
}

engine::GameObject& BuildPet(engine::SceneManager& scenes, engine::Transform* parent, int petId,
                             const Table& table) {
    // PombleWibbet::WasTapped recognises the pet by this object's name.
    engine::GameObject& root = scenes.CreateObject(PombleWibbet::Tag, parent);
    root.SetTag(PombleWibbet::Tag);
    // A default for the home: TakeCreationPose replaces it in the selfie scenes.
    root.GetTransform().SetLocalScale(glm::vec3(HomeScale()));
    engine::SphereCollider& collider = root.AddComponent<engine::SphereCollider>();
    collider.SetCenter({PombleRig::CanvasPoint(BodyCentrePixel), 0.0f});
    collider.SetRadius(BodyRadiusPixels / PombleRig::CanvasPixels);

    // PombleWibbet::Awake looks these three up on this same object, and the animator among its
    // children.
    root.AddComponent<Squishable>();
    root.AddComponent<TouchAndDrag>();
    root.AddComponent<PinchZoom>();
    PombleWibbet& pet = root.AddComponent<PombleWibbet>();
    engine::GameObject& model = BuildModel(scenes, root, petId, table, pet);
    pet.pombleModel = &model;
    pet.dropShadow = &BuildShadow(scenes, root);
    model.GetComponent<PombleRig>()->shadow = &pet.dropShadow->GetTransform();
    return root;
}

} // namespace

void RegisterPombleTemplates(engine::SceneManager& scenes) {
    engine::Log& log = engine::Application::Current().GetLog();
    // Loaded once and shared: each builder holds its own shared pointer, which keeps the table
    // alive after this function returns.
    const Table table = engine::AnimatorController::LoadModel(AnimationTable, log);
    const Catalogue<PombleConfig> pets =
        LoadPombleCatalogue(engine::Application::AssetPath(PombleManager::CatalogueFile), log);
    for (const PombleConfig& pet : pets) {
        // Copied out because the catalogue is local and gone by the time the builder runs;
        // capturing the pet by reference would leave it dangling.
        const int id = pet.Id;
        scenes.RegisterTemplate(
            pet.PombleTemplate,
            [id, table](engine::SceneManager& s, engine::Transform* parent) -> engine::GameObject& {
                return BuildPet(s, parent, id, table);
            });
    }
    // Costumes get the pet's own table, since PombleWibbet plays the same animation names on both.
    RegisterCostumeTemplates(scenes, table);
}

} // namespace game
