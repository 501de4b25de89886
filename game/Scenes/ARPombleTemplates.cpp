/*
 * Teaches the scene manager to build the AR games' props on demand. Register pairs each template
 * name with a builder, and the manager calls that builder with a parent when a game asks for the
 * name; nothing is created at registration. Each builder names its root object after its template
 * and returns it with its colliders, pictures and game component in place. Sizes are in the
 * parent's units, so the parent's scale decides how large a prop looks.
 */
#include "game/Scenes/ARPombleTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ARPomble/ARPombleBox.h"
#include "game/ARPomble/ARPombleShuffleController.h"
#include "game/ARPomble/ARPombleTarget.h"
#include "game/ARPomble/ARPombleTargetProjectile.h"
#include "game/ARPomble/ARPombleTrampolineBounce.h"
#include "game/ARPomble/ARPombleTrampolineController.h"
#include "game/Utils/KillObjectInXSecs.h"

namespace game {
namespace {

// A box in its own units, before the game's scale: it stands on its origin.
constexpr float BoxSize = 0.2f;
// Height of the lid's object while open. Its picture hangs another 0.2 above it, so the picture's
// origin is at 0.32 when open and at 0.2, the box's top, when the object is lowered to 0.
constexpr float LidOpenHeight = 0.12f;
const glm::vec2 LidSize{0.225f, 0.075f};
// Shared by the box and the trampoline; the lid takes one more, -9, so that it is drawn over the
// box's front.
constexpr int BoxOrder = -10;
// Longer than the burst can last: emission ends at 0.1 seconds and a particle lives 1 second, so
// the last is gone by 1.1.
constexpr float EffectSeconds = 1.5f;
// The targets game's props in the AR root's units.
constexpr float ProjectileSize = 0.6f;
// Used with gravity switched off, so it matters for pushes and collisions, not for falling.
constexpr float ProjectileMass = 0.25f;
constexpr float TargetSize = 2.0f;
const glm::vec3 TrampolineSize{5.0f, 0.4f, 5.0f};
const glm::vec2 TrampolinePictureSize{5.0f, 2.0f};
// Matched by index with ARPombleTemplates::Targets, so a new target needs an entry at the same
// place in both arrays.
constexpr std::array<const char*, 3> TargetSprites{"ar/target_a", "ar/target_b", "ar/target_c"};

// The root carries the tag, the collider and the game component, while the pictures are children.
// The front and the lid can thus be moved without moving what a ray or a collision meets.
engine::GameObject& BuildBox(engine::SceneManager& scenes, engine::Transform* parent) {
    engine::GameObject& root = scenes.CreateObject(ARPombleShuffleController::BoxTemplate, parent);
    root.SetTag(ARPombleBox::Tag);
    auto& collider = root.AddComponent<engine::BoxCollider>();
    collider.SetSize(glm::vec3(BoxSize));
    // Raising the centre by half the size, 0.1, makes the collider reach from 0 to 0.2, level with
    // the front picture below.
    collider.SetCenter({0.0f, BoxSize / 2.0f, 0.0f});
    engine::GameObject& front = scenes.CreateObject("boxFront", &root.GetTransform());
    front.GetTransform().SetLocalPosition({0.0f, BoxSize / 2.0f, 0.0f});
    auto& picture = front.AddComponent<engine::SpriteRenderer>();
    picture.sprite = "ar/box";
    picture.size = glm::vec2(BoxSize);
    picture.sortingOrder = BoxOrder;
    // The lid starts open; closed, it sits on the box's top.
    engine::GameObject& lid = scenes.CreateObject("model", &root.GetTransform());
    lid.GetTransform().SetLocalPosition({0.0f, LidOpenHeight, 0.0f});
    engine::GameObject& lidPicture = scenes.CreateObject("lidPicture", &lid.GetTransform());
    lidPicture.GetTransform().SetLocalPosition({0.0f, BoxSize, 0.0f});
    auto& lidSprite = lidPicture.AddComponent<engine::SpriteRenderer>();
    lidSprite.sprite = "ar/box_lid";
    lidSprite.size = LidSize;
    lidSprite.sortingOrder = BoxOrder + 1;
    // The box gets the lid's empty object and not the picture, so moving that object up or down
    // leaves the picture's own offset as it is.
    root.AddComponent<ARPombleBox>().model = &lid;
    return root;
}

// Also the base of the explosion effect: a change to the count, size, gravity or lifetime here
// changes both bursts.
engine::GameObject& BuildCorrectEffect(engine::SceneManager& scenes, engine::Transform* parent) {
    engine::GameObject& root = scenes.CreateObject(ARPombleTemplates::CorrectEffect, parent);
    auto& burst = root.AddComponent<engine::ParticleSystem>();
    burst.sprite = "level/sparkle";
    burst.burst = 24;
    burst.duration = 0.1f;
    burst.lifetime = 1.0f;
    burst.speed = 0.6f;
    burst.startSize = 0.08f;
    burst.gravity = {0.0f, -0.5f, 0.0f};
    root.AddComponent<KillObjectInXSecs>().seconds = EffectSeconds;
    return root;
}

// The body is dynamic but weightless, so a projectile keeps its speed and direction until a force
// or a collision changes them.
engine::GameObject& BuildProjectile(engine::SceneManager& scenes, engine::Transform* parent) {
    engine::GameObject& root = scenes.CreateObject(ARPombleTemplates::Projectile, parent);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetMass(ProjectileMass);
    // Radius 0.3, half the picture's size, so the projectile hits where its edge is seen.
    root.AddComponent<engine::SphereCollider>().SetRadius(ProjectileSize / 2.0f);
    auto& picture = root.AddComponent<engine::SpriteRenderer>();
    picture.sprite = "ar/pizza";
    picture.size = glm::vec2(ProjectileSize);
    // Turns the flat picture to the camera, so it is not seen edge-on in flight.
    picture.billboard = true;
    root.AddComponent<ARPombleTargetProjectile>();
    return root;
}

// One builder serves all the targets, which differ only in name and sprite. The collider and the
// hit tag are on a child while ARPombleTarget is on the root, so code that meets the collider has
// to go to the parent to reach the target.
engine::GameObject& BuildTarget(engine::SceneManager& scenes, engine::Transform* parent, const char* name,
                                const char* sprite) {
    engine::GameObject& root = scenes.CreateObject(name, parent);
    auto& picture = root.AddComponent<engine::SpriteRenderer>();
    picture.sprite = sprite;
    picture.size = glm::vec2(TargetSize);
    root.AddComponent<ARPombleTarget>();
    engine::GameObject& hit = scenes.CreateObject("targetHit", &root.GetTransform());
    hit.SetTag(ARPombleTarget::HitTag);
    hit.AddComponent<engine::SphereCollider>().SetRadius(TargetSize / 2.0f);
    return root;
}

// Takes the success burst whole and changes its name, picture and speed. The rename is needed
// because the other builder has already named the object after its own template.
engine::GameObject& BuildExplodeEffect(engine::SceneManager& scenes, engine::Transform* parent) {
    engine::GameObject& root = BuildCorrectEffect(scenes, parent);
    root.SetName(ARPombleTemplates::ExplodeEffect);
    // Used without a null check because BuildCorrectEffect adds the particle system on every call.
    auto* burst = root.GetComponent<engine::ParticleSystem>();
    burst->sprite = "ar/pizza";
    burst->speed = 1.0f;
    return root;
}

// Only what lands on it sees the trampoline: the view's aim passes through to the ground.
engine::GameObject& BuildTrampoline(engine::SceneManager& scenes, engine::Transform* parent) {
    engine::GameObject& root = scenes.CreateObject(ARPombleTrampolineController::TrampolineTemplate, parent);
    root.SetTag(ARPombleTrampolineBounce::TrampolineTag);
    auto& collider = root.AddComponent<engine::BoxCollider>();
    collider.SetSize(TrampolineSize);
    // Half the height, 0.2, puts the collider's underside on the origin and its top, where things
    // land, at 0.4.
    collider.SetCenter({0.0f, TrampolineSize.y / 2.0f, 0.0f});
    collider.SetLayer(engine::LayerMask::IgnoreRaycast);
    engine::GameObject& picture = scenes.CreateObject("trampolinePicture", &root.GetTransform());
    // The picture is 2 units tall, so lifting it by 1 stands it on the origin too; it rises well
    // above the 0.4 of the collider.
    picture.GetTransform().SetLocalPosition({0.0f, TrampolinePictureSize.y / 2.0f, 0.0f});
    auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "ar/trampoline";
    sprite.size = TrampolinePictureSize;
    sprite.sortingOrder = BoxOrder;
    return root;
}

} // namespace

// Has to run before any AR game asks for one of these names.
void ARPombleTemplates::Register(engine::SceneManager& scenes) {
    scenes.RegisterTemplate(ARPombleShuffleController::BoxTemplate, BuildBox);
    scenes.RegisterTemplate(CorrectEffect, BuildCorrectEffect);
    scenes.RegisterTemplate(Projectile, BuildProjectile);
    scenes.RegisterTemplate(ExplodeEffect, BuildExplodeEffect);
    scenes.RegisterTemplate(ARPombleTrampolineController::TrampolineTemplate, BuildTrampoline);
    // The builder runs long after this loop has ended, so it captures the index by value; index 1,
    // for instance, gives ARTargetB the sprite ar/target_b.
    for (std::size_t i = 0; i < Targets.size(); ++i) {
        scenes.RegisterTemplate(
            Targets[i], [i](engine::SceneManager& made, engine::Transform* parent) -> engine::GameObject& {
                return BuildTarget(made, parent, Targets[i], TargetSprites[i]);
            });
    }
}

} // namespace game
