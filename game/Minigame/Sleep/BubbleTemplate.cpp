/*
 * Builds a bubble from its screen file, then adds and wires its components. The Bubble component
 * is added even when the art or the button is not found; without the button, no tap reaches it.
 */
#include "game/Minigame/Sleep/BubbleTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenBinding.h"
#include "game/Minigame/Sleep/Bubble.h"
#include "game/Minigame/Sleep/BubbleLook.h"
#include "game/Scenes/ScreenFiles.h"

namespace game {

engine::GameObject& BubbleTemplate::Build(engine::SceneManager& scenes, engine::Transform* parent) {
    engine::GameObject& object = ScreenFiles::BuildOrEmpty(scenes, File, "Bubble", parent);
    const engine::ScreenBinding screen(object, engine::Application::Current().GetLog());
    if (engine::GameObject* art = screen.Find("BubbleArt")) {
        BubbleLook& look = art->AddComponent<BubbleLook>();
        look.shell = screen.Find("Shell");
        look.burst = screen.Find("Burst");
        look.spark = screen.Find("Spark");
    }
    Bubble& bubble = object.AddComponent<Bubble>();
    bubble.animator = screen.Get<engine::Animator>("BubbleArt");
    if (auto* button = screen.Get<engine::Button>("Bubble")) {
        // The listener holds a reference to the component, so it must not be called once the
        // bubble is destroyed.
        button->onClick.AddListener([&bubble] { bubble.Explode(true); });
    }
    return object;
}

} // namespace game
