/*
 * Checks that the game's data fits the code that relies on it: the pet templates against the pet
 * catalogue, the costume models against the costume file, and the animation table against the
 * states and the dances. Each test starts a game of its own. The two template tests make every
 * entry, look at its parts and destroy it before the next, while the animation test only reads the
 * loaded table.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/effects/Burst.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteMesh.h"
#include "game/Characters/AnimationEvent.h"
#include "game/Characters/PinchZoom.h"
#include "game/Characters/PombleState.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Characters/Squishable.h"
#include "game/Characters/TouchAndDrag.h"
#include "game/Costumes/Costume.h"
#include "game/GameData/Config/CostumeConfig.h"
#include "game/GameData/Config/PombleConfig.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/DanceManager.h"
#include "game/Misc/PombleManager.h"
#include "game/Scenes/HomeLayout.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

TEST(PombleTemplates, EveryPetOfTheCatalogueHasItsTemplate) {
    GameHarness game;
    engine::SceneManager& scenes = game.App().GetSceneManager();
    // The expected size is worked out from the home's layout and not written as a number, so a
    // change to the layout moves the expectation along with it.
    const float homeScale = game::HomeLayout::Get().ScaleAt(game::HomeLayout::Get().characterZ,
                                                            game::HomeLayout::Get().petScale) *
                            512.0f / game::HomeLayout::Get().pixelsPerUnit;
    for (const game::PombleConfig& config : game::AppManager::instance->GetPombleManager().Pombles) {
        engine::GameObject* pet = scenes.Instantiate(config.PombleTemplate);
        ASSERT_NE(pet, nullptr) << config.PombleTemplate;
        EXPECT_EQ(pet->GetName(), "PombleWibbet");
        EXPECT_EQ(pet->GetTag(), "PombleWibbet");
        EXPECT_NE(pet->GetComponent<game::Squishable>(), nullptr);
        EXPECT_NE(pet->GetComponent<game::TouchAndDrag>(), nullptr);
        EXPECT_NE(pet->GetComponent<game::PinchZoom>(), nullptr);
        EXPECT_NE(pet->GetComponent<engine::SphereCollider>(), nullptr);
        EXPECT_NEAR(pet->GetTransform().GetLocalScale().x, homeScale, 1e-4f);
        const game::PombleWibbet& wibbet = *pet->GetComponent<game::PombleWibbet>();
        ASSERT_NE(wibbet.pombleModel, nullptr);
        EXPECT_NE(wibbet.pombleModel->GetComponent<engine::Animator>(), nullptr);
        EXPECT_NE(wibbet.pombleModel->GetComponent<game::AnimationEvent>(), nullptr);
        // The body's picture is what tells the pets apart: the one with Id 7 must show
        // "home/pets/body_7".
        EXPECT_EQ(wibbet.pombleModel->FindChild("body")->GetComponent<engine::SpriteMesh>()->sprite,
                  "home/pets/body_" + std::to_string(config.Id));
        EXPECT_NE(wibbet.crumbs, nullptr);
        EXPECT_NE(wibbet.dropShadow, nullptr);
        // This has to stop the test when it fails, since the next line reads through the pointer.
        // The tongue must start hidden.
        ASSERT_NE(wibbet.tongue, nullptr);
        EXPECT_FALSE(wibbet.tongue->IsActiveSelf());
        // All pets share one name and tag, so each is removed before the next is made.
        scenes.Destroy(*pet);
    }
}

TEST(PombleTemplates, EveryCostumeModelHasItsTemplate) {
    GameHarness game;
    engine::SceneManager& scenes = game.App().GetSceneManager();
    const game::Catalogue<game::CostumeConfig> costumes = game::LoadCostumeCatalogue(
        engine::Application::AssetPath("catalogue/costumes.json"), game.App().GetLog());
    // Without a fixed count, a file that was empty or read only in part would let the loops below
    // pass with little or nothing checked.
    ASSERT_EQ(costumes.Size(), 8u);
    for (const game::CostumeConfig& costume : costumes) {
        // A costume can have several models, for instance a wide one beside the usual one.
        for (const std::string& model : costume.Models) {
            engine::GameObject* made = scenes.Instantiate(model);
            ASSERT_NE(made, nullptr) << model;
            const game::Costume* component = made->GetComponent<game::Costume>();
            ASSERT_NE(component, nullptr) << model;
            EXPECT_NE(component->GetAnimator(), nullptr);
            EXPECT_NE(component->GetSkinnedMesh(), nullptr);
            // Checks both directions at once: costume 0 must have no "costume" object, and every
            // other costume must have one.
            EXPECT_EQ(made->FindDescendant("costume") != nullptr, costume.Id != 0) << model;
            scenes.Destroy(*made);
        }
    }
}

// The state machine's timing comes from the table: every animation it plays must be there, as a
// loop exactly when its state loops.
TEST(PombleAnimations, TheTableHoldsEveryAnimationOfTheStates) {
    GameHarness game;
    const auto table = engine::AnimatorController::LoadModel("pomble", game.App().GetLog());
    ASSERT_EQ(table->GetLayers().size(), 1u);
    const auto& layer = table->GetLayers().front();
    // A failed ASSERT returns from this lambda only, so a missing animation is reported and the
    // remaining ones are still checked. It also keeps a result of -1 from being used as an index.
    const auto expect = [&](const std::string& animation, bool loop) {
        const int found = layer.FindState(animation);
        ASSERT_GE(found, 0) << animation;
        const engine::AnimatorState& state = layer.states[static_cast<std::size_t>(found)];
        EXPECT_EQ(state.loop, loop) << animation;
        EXPECT_GT(state.length, 0.0f) << animation;
    };
    for (int i = 0; i < game::PombleStateInfo::Count; ++i) {
        const game::PombleStateInfo& row = *game::PombleStateInfo::Of(static_cast<game::PombleState>(i));
        // The rows must stand in the order of the enum: row i has to describe state i.
        EXPECT_EQ(static_cast<int>(row.state), i);
        expect(row.animation, row.isLoop);
    }
    // A row names one animation, but Happy and Wardrobe choose between two clips, so the second
    // ones are looked up here.
    for (const char* variant : {"happy2", "wardrobe2"}) {
        expect(variant, false);
    }
    const game::DanceManager& dances = game::AppManager::instance->GetDanceManager();
    for (int dance = 0; dance < dances.GetNumberOfDances(); ++dance) {
        expect(dances.GetAnimation(dance), false);
    }
    // The tongue follows these events, so each eating clip needs exactly two, out before in.
    // Swapped, they would leave the tongue showing after the bite.
    for (const char* eating : {"eat", "eatSit", "AREating"}) {
        const auto& events = layer.states[static_cast<std::size_t>(layer.FindState(eating))].events;
        ASSERT_EQ(events.size(), 2u) << eating;
        EXPECT_EQ(events[0].name, "TongueOut");
        EXPECT_EQ(events[1].name, "TongueIn");
    }
}

} // namespace
