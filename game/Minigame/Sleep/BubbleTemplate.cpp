#include "game/Minigame/Sleep/BubbleTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/Minigame/Sleep/Bubble.h"
#include "game/Minigame/Sleep/BubbleLook.h"
#include "game/Scenes/Anchors.h"
#include "game/Scenes/UiKit.h"

namespace game {
namespace {

using namespace anchors;

engine::Image& ArtPiece(engine::SceneManager& scenes, engine::Transform& art, const char* name,
                        const char* sprite, glm::vec2 size) {
    engine::Image& image =
        UiKit::Picture(UiKit::Element(scenes, name, art, Centre, Centre, {0.0f, 0.0f}, size), sprite);
    image.raycastTarget = false;
    return image;
}

} // namespace

engine::GameObject& BubbleTemplate::Build(engine::SceneManager& scenes, engine::Transform* parent) {
    engine::RectTransform& root = engine::UiFactory::CreateUiObject(scenes, "Bubble", parent);
    root.Place(Centre, Centre, Centre, {0.0f, 0.0f}, {200.0f, 200.0f});
    engine::GameObject& object = root.GetGameObject();
    // The tap area: the whole bubble, drawn by its art below.
    object.AddComponent<engine::Image>().color = engine::Color::Clear();

    engine::RectTransform& art = engine::UiFactory::CreateUiObject(scenes, "BubbleArt", &root.GetTransform());
    art.Stretch();
    engine::Animator& animator = art.GetGameObject().AddComponent<engine::Animator>();
    animator.LoadController(AnimatorTable);
    BubbleLook& look = art.GetGameObject().AddComponent<BubbleLook>();
    engine::Image& shell =
        ArtPiece(scenes, art.GetTransform(), "Shell", "home/sleep/bubble", {200.0f, 200.0f});
    look.shell = &shell.GetGameObject();
    look.burst = &ArtPiece(scenes, art.GetTransform(), "Burst", "home/sleep/bubble_pop", {240.0f, 240.0f})
                      .GetGameObject();
    look.spark =
        &ArtPiece(scenes, art.GetTransform(), "Spark", "home/sleep/bubble", {72.0f, 72.0f}).GetGameObject();
    look.burst->SetActive(false);
    look.spark->SetActive(false);

    Bubble& bubble = object.AddComponent<Bubble>();
    bubble.animator = &animator;
    engine::Button& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &shell;
    button.onClick.AddListener([&bubble] { bubble.Explode(true); });
    return object;
}

} // namespace game
