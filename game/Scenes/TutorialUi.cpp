/*
 * Wires the tutorial's pointer objects to the controls they mark, by filling two parallel lists on
 * the TutorialManager that sits on the UIManager's own object. A loop looks up each pointer on the
 * given screen and its target by name in the scene, then two later steps overwrite the slots whose
 * targets have no fixed name in the table. The order matters, because those steps index into a
 * list that the loop has to fill first.
 */
#include "game/Scenes/TutorialUi.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBinding.h"
#include "game/Food/FoodUIManager.h"
#include "game/UI/TutorialManager.h"
#include "game/UI/TutorialPointer.h"
#include "game/UI/UIManager.h"

namespace game {
namespace {

// The control each pointer marks, by pointer number; empty where the pointer stands on its own
// (over the pet) or marks what the food shop holds.
constexpr std::array<const char*, TutorialManager::PointerCount> PointerTargets{"happyMeter",
                                                                                "bestieMeter",
                                                                                "hungerMeter",
                                                                                "sleepMeter",
                                                                                "foodShopButton",
                                                                                "FoodItem0",
                                                                                "",
                                                                                "lampButton",
                                                                                "sleepCandyButton",
                                                                                "payForSleepPopUpYes",
                                                                                "newLevelPopUpClose",
                                                                                "discoButton",
                                                                                "playMinigameButton",
                                                                                "",
                                                                                "",
                                                                                "ARButton"};
// Both slots hold an empty name in PointerTargets, so the loop leaves them null until they are
// filled by hand. Reordering the table means changing these numbers with it.
constexpr int FoodShopExitPointer = 6;
constexpr int MinigameEntryPointer = 13;

// Passes a null object through as null, so a failed lookup can be handed in directly.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
}

} // namespace

void BindTutorialUi(const engine::ScreenBinding& screen, UIManager& ui, const FoodUIManager& food) {
    engine::SceneManager& scenes = ui.GetGameObject().GetSceneManager();
    auto* tutorial = ui.GetGameObject().GetComponent<TutorialManager>();
    if (tutorial == nullptr) {
        return;
    }
    // Expects both lists to be empty on entry, since it appends and the writes below use fixed
    // indices.
    for (int i = 0; i < TutorialManager::PointerCount; ++i) {
        engine::GameObject* pointer = screen.Find("tutorialPointer" + std::to_string(i));
        if (pointer != nullptr) {
            pointer->AddComponent<TutorialPointer>();
        }
        // A pointer that was not found is still pushed, as null. Skipping it would shift the later
        // entries, and index i would no longer mean the same pointer in both lists.
        tutorial->tutorialPointers.push_back(pointer);
        // Every slot needs a string, if only an empty one: an array initialiser shorter than
        // PointerCount still compiles, but its tail would be null, which std::string cannot be
        // built from.
        const std::string target = PointerTargets[static_cast<std::size_t>(i)];
        // A control the home has not got (yet) leaves its pointer where the file put it.
        engine::GameObject* marked = target.empty() ? nullptr : scenes.FindByName(target, true);
        tutorial->pointerTargets.push_back(RectOf(marked));
    }
    if (food.exitButton != nullptr) {
        tutorial->pointerTargets[FoodShopExitPointer] = RectOf(&food.exitButton->GetGameObject());
    }
    // The last pointer marks the first game of the pet list.
    if (engine::GameObject* games = scenes.FindByName("playPombleMinigameScreenContent", true)) {
        const auto& entries = games->GetTransform().GetChildren();
        // Calling front() on an empty list is undefined, so with no entries slot 13 keeps the null
        // from the loop.
        if (!entries.empty()) {
            tutorial->pointerTargets[MinigameEntryPointer] = RectOf(&entries.front()->GetGameObject());
        }
    }
}

} // namespace game
