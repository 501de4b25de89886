/*
 * Registers a template for each bestie in the catalogue and builds the object tree when one is
 * instantiated. The root carries the tap sphere and the behaviour, while the child model carries
 * the drawing, its scale and the animator, so animations can move the picture without moving the
 * root. Build links the two halves before it returns.
 */
#include "game/Characters/BestieTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Characters/Bestie.h"
#include "game/GameData/Config/BestieConfig.h"
#include "game/Minigame/Sleep/BubbleTemplate.h"
#include "game/Misc/BestieManager.h"
#include "game/Scenes/HomeLayout.h"

namespace game {
namespace {

// The drawings are 320x320 with the feet at (160, 300).
constexpr glm::vec2 FeetPivot{0.5f, 20.0f / 320.0f};
// The bestie stands a little in front of the pet.
constexpr float BestieInFront = 0.1f;
// With TapRadius 1.1 the sphere reaches from 0.15 to 2.35 above the root, which stands at the
// feet.
constexpr glm::vec3 TapCentre{0.0f, 1.25f, 0.0f};

} // namespace

std::string BestieTemplates::SpriteFor(int bestieId) {
    return "home/besties/bestie_" + std::to_string(bestieId);
}

void BestieTemplates::Register(engine::SceneManager& scenes) {
    engine::Application& app = engine::Application::Current();
    for (const BestieConfig& bestie :
         LoadBestieCatalogue(engine::Application::AssetPath(BestieManager::CatalogueFile), app.GetLog())) {
        // Copied out because the builder below runs after the catalogue is gone; capturing the
        // loop's reference would leave it dangling.
        const int id = bestie.Id;
        scenes.RegisterTemplate(
            bestie.BestieTemplate,
            [id](engine::SceneManager& s, engine::Transform* parent) -> engine::GameObject& {
                return Build(s, parent, id);
            });
    }
    // Outside the loop, so the bubble is registered even if the catalogue turns up no besties.
    scenes.RegisterTemplate(BubbleTemplate::Name, BubbleTemplate::Build);
}

engine::GameObject& BestieTemplates::Build(engine::SceneManager& scenes, engine::Transform* parent,
                                           int bestieId) {
    engine::GameObject& root = scenes.CreateObject(Bestie::Name, parent);
    engine::SphereCollider& tapArea = root.AddComponent<engine::SphereCollider>();
    tapArea.SetCenter(TapCentre);
    tapArea.SetRadius(TapRadius);

    engine::GameObject& model = scenes.CreateObject("model", &root.GetTransform());
    const HomeLayout& layout = HomeLayout::Get();
    // The scale is worked out for a depth 0.1 in front of the pet. It goes on the model alone,
    // which leaves the tap sphere on the root in unscaled units.
    model.GetTransform().SetLocalScale(
        glm::vec3(layout.ScaleAt(layout.characterZ - BestieInFront, layout.bestieScale)));
    engine::SpriteRenderer& drawing = model.AddComponent<engine::SpriteRenderer>();
    drawing.sprite = SpriteFor(bestieId);
    drawing.pivot = FeetPivot;
    engine::Animator& animator = model.AddComponent<engine::Animator>();
    animator.LoadController(AnimatorTable);

    Bestie& bestie = root.AddComponent<Bestie>();
    // Set here so that Start finds both links filled and skips its search.
    bestie.model = &model;
    bestie.animator = &animator;
    return root;
}

} // namespace game
