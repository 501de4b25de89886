/*
 * Takes the AR mode through its states, from searching for a surface to placing the pet, playing
 * and leaving, with scripted planes in place of a camera's findings. The tests add planes, run a
 * frame so that the search can hit them, and click the mode's buttons by name. Planes are watched
 * through handles, which turn empty when the object is destroyed and so can be asked about it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/ARPomble/ARPombleController.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Scenes/SceneNames.h"
#include "support/ARModeHarness.h"

namespace {

using testing_support::ARModeHarness;

class ARMode : public ::testing::Test, public ARModeHarness {
public:
    // The pet counts as shown when the first child of its model is switched on. A missing pet,
    // model or child gives false, so this can be asked at any stage of the search.
    bool PetShown() {
        const game::PombleWibbet* pet = Controller().GetPombleWibbet();
        const engine::GameObject* model = pet != nullptr ? pet->pombleModel.Get() : nullptr;
        return model != nullptr && !model->GetTransform().GetChildren().empty() &&
               model->GetTransform().GetChildren().front()->GetGameObject().IsActiveSelf();
    }
};

TEST_F(ARMode, TheSearchShowsThePetOnceARayHitsAndKeepsItShown) {
    // With no plane to hit, several frames have to leave the search panel up and the pet hidden.
    RunFrames(5);
    EXPECT_TRUE(Active("bottomPanel"));
    EXPECT_FALSE(Active("placePanel"));
    EXPECT_FALSE(PetShown());

    engine::GameObject& plane = ScriptedPlane("FirstPlane");
    RunFrames(1);
    EXPECT_TRUE(PetShown());
    EXPECT_TRUE(Active("placePanel"));
    EXPECT_FALSE(Active("bottomPanel"));
    EXPECT_TRUE(Log().Contains("x:0 y:-100 z:0")) << "the root's place, as the search saw it";

    // Once the pet has been shown, the plane is taken away so that the rays of the next ten frames
    // have nothing to hit.
    App().GetSceneManager().Destroy(plane);
    RunFrames(10);
    EXPECT_TRUE(PetShown()) << "nothing is undone when later frames miss";
    EXPECT_TRUE(Active("placePanel"));
}

TEST_F(ARMode, BackToSetupShowsThePlanesAgainAndPlacingCollectsTheNewOnes) {
    engine::Handle<engine::GameObject> first = &ScriptedPlane("FirstPlane");
    engine::Handle<engine::GameObject> second = &ScriptedPlane("SecondPlane", 12.0f);
    RunFrames(1);
    // Placing hides the planes and gathers them in generatedPlanes, which then holds two.
    Command("click placeButton");
    EXPECT_TRUE(Controller().inGame);
    EXPECT_TRUE(Active("gamePanel"));
    EXPECT_FALSE(Active("setupPanel"));
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_EQ(Controller().generatedPlanes.size(), 2u);

    // Going back does the reverse: the planes are shown again and the list is emptied.
    Command("click setupButton");
    EXPECT_TRUE(Controller().inSetup);
    EXPECT_FALSE(Controller().inGame);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_TRUE(second->IsActiveSelf());
    EXPECT_TRUE(Controller().generatedPlanes.empty());
    EXPECT_TRUE(Controller().generatePlanes->IsActiveSelf());
    EXPECT_TRUE(Active("setupPanel"));

    Controller().generatePlanes->SetActive(false);
    ScriptedPlane("ThirdPlane", 14.0f);
    RunFrames(1);
    Command("click placeButton");
    // The count is the two earlier planes and the new one. Had the list not been emptied on the
    // way back, the first two would be in it twice.
    EXPECT_EQ(Controller().generatedPlanes.size(), 3u);
}

// The exit can be taken during setup or after placing, and both ways have to clear up the same.
struct LeavingCase {
    const char* name;
    bool fromGame;
};

class ARModeLeaving : public ARMode, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(ARModeLeaving, DestroysEveryPlaneBeforeTheHomeLoads) {
    std::vector<engine::Handle<engine::GameObject>> planes{&ScriptedPlane("FirstPlane"),
                                                           &ScriptedPlane("SecondPlane", 12.0f)};
    RunFrames(1);
    if (GetParam().fromGame) {
        Command("click placeButton");
        // This plane appears after placing, so destroying what was gathered at that moment would
        // not be enough.
        planes.emplace_back(&ScriptedPlane("ShownDuringTheGame", 14.0f));
    }
    // A handle, not a pointer: the plane is gone by the time the home is built.
    const engine::Handle<engine::GameObject> hidden = planes.front();
    bool destroyedBeforeTheLoad = false;
    // Registers a scene under the home's name that builds nothing and notes whether the first
    // plane is already gone when its turn comes. This tests the order, which a look after the load
    // could not show. The locals are captured by reference, which holds because the load happens
    // within this test.
    App().GetSceneManager().RegisterScene(game::SceneNames::Master, [&](engine::SceneManager&) {
        destroyedBeforeTheLoad = hidden.Get() == nullptr;
    });
    Command("click exitButton");
    EXPECT_EQ(Command("scene"), std::string(game::SceneNames::Master) + "\n");
    EXPECT_TRUE(destroyedBeforeTheLoad);
    for (const engine::Handle<engine::GameObject>& plane : planes) {
        // An empty handle means that the plane was destroyed and not merely hidden.
        EXPECT_FALSE(plane);
    }
}

INSTANTIATE_TEST_SUITE_P(FromSetupAndFromTheMenu, ARModeLeaving,
                         ::testing::Values(LeavingCase{"FromSetup", false}, LeavingCase{"FromTheMenu", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ARMode, TheDanceDancesThePet) {
    Place();
    Command("click danceButton");
    EXPECT_TRUE(Log().Contains("Start Dance"));
    // The state is read straight after the click, with no frame in between.
    EXPECT_EQ(Controller().GetPombleWibbet()->state, game::PombleState::Dance1);
}

} // namespace
