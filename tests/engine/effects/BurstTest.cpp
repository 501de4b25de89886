/*
 * Checks bursts of small pictures, in the interface and in the world, by building one, playing it
 * and measuring its pieces after known stretches of time. A frame has to run after the load, since
 * the pieces are looked up only after it. The first two tests let the burst run on its own clock;
 * the third has its owner set the phase. Expected values follow from the settings given in each
 * scene, so changing a setting means working them out again.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/effects/Burst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

// Lists the pieces in child order, which is also the order of their directions. The pointers stay
// good over a second play, as the pieces are reused.
std::vector<engine::RectTransform*> Pieces(const engine::GameObject& burst) {
    std::vector<engine::RectTransform*> pieces;
    for (engine::Transform* child : burst.GetTransform().GetChildren()) {
        pieces.push_back(child->GetGameObject().GetComponent<engine::RectTransform>());
    }
    return pieces;
}

// A ring of interface pictures: made hidden on the start, flown out from a ring to the reach
// (every second one shorter), shrinking and fading, then hidden; a second play starts over.
TEST(Burst, InterfacePiecesFlyFromTheirRingToTheReachAndHide) {
    EngineFixture engine;
    engine::GameObject* object = nullptr;
    engine::Burst* burst = nullptr;
    engine.Load("ui", [&](engine::SceneManager& scenes) {
        object = &engine::UiFactory::CreateUiObject(scenes, "Sparkles", nullptr).GetGameObject();
        burst = &object->AddComponent<engine::Burst>();
        burst->seconds = 1.0f;
        burst->sprite = "level/sparkle";
        burst->count = 4;
        burst->pieceSize = glm::vec2(100.0f);
        burst->reach = 200.0f;
        burst->startRing = 0.5f;
        burst->oddReach = 0.5f;
        burst->endScale = 0.5f;
    });
    engine.RunFrames(1);
    const std::vector<engine::RectTransform*> pieces = Pieces(*object);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_FALSE(pieces[0]->GetGameObject().IsActiveSelf()) << "hidden until it plays";

    burst->Play();
    EXPECT_TRUE(pieces[0]->GetGameObject().IsActiveSelf());
    // The ring lies at half the reach: 200 * 0.5 = 100.
    EXPECT_NEAR(glm::length(pieces[0]->GetAnchoredPosition()), 100.0f, 0.01f) << "from the ring";
    // With four pieces the second points a quarter turn on, and its distance is halved again: 100
    // * 0.5 = 50.
    EXPECT_NEAR(pieces[1]->GetAnchoredPosition().y, 50.0f, 0.01f) << "a quarter turn on, half as far";
    engine.Wait(0.5);
    // Halfway in time the piece has covered three quarters of the way from 100 to 200, giving 175;
    // an even pace would give 150.
    EXPECT_NEAR(glm::length(pieces[0]->GetAnchoredPosition()), 175.0f, 2.0f) << "fast out, then slowing";
    // The size shrinks evenly: halfway from 100 to 50 is 75. The alpha below is still 0.75, where
    // an even fade would be at 0.5.
    EXPECT_NEAR(pieces[0]->GetSize().x, 75.0f, 1.0f);
    EXPECT_NEAR(pieces[0]->GetGameObject().GetComponent<engine::Image>()->color.a, 0.75f, 0.02f);
    // Together 1.1 seconds, just past the one-second length.
    engine.Wait(0.6);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_FALSE(pieces[0]->GetGameObject().IsActiveSelf());

    burst->Play();
    EXPECT_NEAR(glm::length(pieces[0]->GetAnchoredPosition()), 100.0f, 0.01f);
    // Stopping in mid-flight hides the pieces at once, without waiting for the end.
    burst->Stop();
    EXPECT_FALSE(pieces[0]->GetGameObject().IsActiveSelf());
}

// A one-piece world burst that plays each time its object shows and hides the object when done.
TEST(Burst, AnObjectThatShowsToPlayHidesWhenItEnds) {
    EngineFixture engine;
    engine::GameObject* object = nullptr;
    engine::Burst* burst = nullptr;
    engine.Load("world", [&](engine::SceneManager& scenes) {
        object = &scenes.CreateObject("Score");
        burst = &object->AddComponent<engine::Burst>();
        burst->seconds = 0.5f;
        burst->sprite = "sparkle";
        burst->count = 1;
        // With no reach the piece stays where it is, so only its scale and alpha change.
        burst->reach = 0.0f;
        burst->startScale = 0.4f;
        burst->playOnEnable = true;
        burst->hideWhenDone = true;
        object->SetActive(false);
    });
    // Showing the object is the only trigger here; nothing calls Play.
    object->SetActive(true);
    engine.RunFrames(1);
    auto* piece = object->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(piece, nullptr);
    EXPECT_NEAR(piece->GetTransform().GetLocalScale().x, 0.4f, 0.05f) << "it grows from small";
    engine.Wait(0.3);
    EXPECT_GT(piece->GetTransform().GetLocalScale().x, 0.7f);
    EXPECT_LT(piece->color.a, 0.8f);
    // 0.6 seconds in all, past the half second the burst lasts, so the object has switched itself
    // off.
    engine.Wait(0.3);
    EXPECT_FALSE(object->IsActiveSelf());

    burst->Play();
    EXPECT_TRUE(object->IsActiveSelf()) << "a play shows it again";
    EXPECT_FLOAT_EQ(piece->color.a, 1.0f);
}

// Posed by its owner: Update leaves the pieces alone, each piece runs its own staggered moment
// along its own flight, all moved by the owner's shift, and a phase below 0 makes them see-through.
TEST(Burst, AnOwnerPosesStaggeredPiecesAlongTheirFlights) {
    EngineFixture engine;
    engine::Burst* burst = nullptr;
    engine.Load("world", [&](engine::SceneManager& scenes) {
        engine::GameObject& object = scenes.CreateObject("Crumbs");
        burst = &object.AddComponent<engine::Burst>();
        burst->sprite = "crumb";
        burst->count = 2;
        burst->flights = {{1.0f, 0.0f}, {0.0f, 1.0f}};
        burst->easeOut = false;
        burst->stagger = 0.75f;
        burst->ownerPoses = true;
    });
    engine.RunFrames(1);
    std::vector<engine::SpriteRenderer*> pieces;
    for (engine::Transform* child : burst->GetTransform().GetChildren()) {
        pieces.push_back(child->GetGameObject().GetComponent<engine::SpriteRenderer>());
    }
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FLOAT_EQ(pieces[0]->color.a, 0.0f);

    burst->Play();
    EXPECT_TRUE(burst->IsPlaying());
    burst->Pose(0.5f, {0.0f, 10.0f});
    // Runs an Update between posing and measuring, to show that it doesn't move the pieces.
    engine.RunFrames(1);
    // The first piece has no stagger: phase 0.5 along x, plus the shift of 10 in y.
    EXPECT_NEAR(pieces[0]->GetTransform().GetLocalPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(pieces[0]->GetTransform().GetLocalPosition().y, 10.0f, 1e-4f);
    // The second piece runs 0.75 ahead: 0.5 + 0.75 = 1.25, which wraps to 0.25 along y, plus the
    // shift of 10.
    EXPECT_NEAR(pieces[1]->GetTransform().GetLocalPosition().y, 10.25f, 1e-4f) << "1.25 wraps to 0.25";
    // Far enough below 0 for the staggered piece too: -1 + 0.75 = -0.25.
    burst->Pose(-1.0f);
    EXPECT_FLOAT_EQ(pieces[1]->color.a, 0.0f);
}

} // namespace
