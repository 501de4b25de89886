/*
 * Tests the home screen as a whole: which room opens, how rooms, cameras and the pet follow one
 * another, and how popups and overlays come and go. A HomeHarness is given store commands that set
 * the starting state; the test then clicks by name or calls the manager directly and reads back
 * the screen line, the active objects, the pet's state and the store. Changes made by a click
 * often show only after a frame, so frames are run before such checks. The tests at the end touch
 * the pet itself at screen positions.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/Characters/PombleWibbet.h"
#include "game/Misc/AppManager.h"
#include "game/Misc/LevelManager.h"
#include "game/Misc/MeterManager.h"
#include "game/Scenes/SceneNames.h"
#include "game/UI/UIManager.h"
#include "support/HomeHarness.h"

namespace {

using testing_support::HomeHarness;

// Looked up on each call and not kept, since the link is null once the home scene is left. It may
// be called only while the home is loaded.
game::UIManager& Home() {
    return *game::AppManager::instance->GetUIManager();
}

TEST(UIManager, AnAwakePetOpensThePlayRoom) {
    HomeHarness awake;
    EXPECT_EQ(awake.Screen(), "HappyScreen\n");
    EXPECT_EQ(awake.Command("active MasterCanvas/zzz"), "false\n");
    EXPECT_EQ(engine::Camera::Main()->GetGameObject().GetName(), "PlayRoomCamera");
}

TEST(UIManager, ASleepingPetOpensTheBedroom) {
    // A text stored under isSleeping marks the pet as asleep. It is given to the harness at the
    // start, because the first room is chosen from it.
    HomeHarness asleep({"store set isSleeping string isSleeping"});
    EXPECT_EQ(asleep.Screen(), "SleepScreen\n");
    EXPECT_EQ(asleep.Command("active MasterCanvas/zzz"), "true\n");
    EXPECT_EQ(engine::Camera::Main()->GetGameObject().GetName(), "BedroomCamera");
    EXPECT_TRUE(game::AppManager::instance->GetMeterManager().IsSleeping());
}

TEST(UIManager, RoomButtonsMoveThePetAndItsCamera) {
    // The rooms are visited in one run and in this order: the wardrobe's exit can be clicked only
    // while the wardrobe is open, and it must lead to the play room.
    HomeHarness game;
    const struct {
        const char* button;
        const char* room;
        const char* camera;
        bool gauges; // the wardrobe hides them and their backing
    } rooms[] = {
        {"HungerScreenButton", "HungerScreen", "KitchenCamera", true},
        {"BestieScreenButton", "BestieScreen", "DiscoRoomCamera", true},
        {"SleepScreenButton", "SleepScreen", "BedroomCamera", true},
        {"HappyScreenButton", "HappyScreen", "PlayRoomCamera", true},
        // The wardrobe covers the room bar; its own exit leads back to the play room.
        {"CustomizationScreenButton", "CustomizationScreen", "WardrobeCamera", false},
        {"WardrobeExitButton", "HappyScreen", "PlayRoomCamera", true},
    };
    for (const auto& room : rooms) {
        EXPECT_EQ(game.Command(std::string("click ") + room.button), "ok\n");
        // Lets the switch and the new camera take effect before they are read.
        game.RunFrames(2);
        EXPECT_EQ(game.Screen(), std::string(room.room) + "\n");
        EXPECT_EQ(engine::Camera::Main()->GetGameObject().GetName(), room.camera);
        const std::string shown = room.gauges ? "true\n" : "false\n";
        EXPECT_EQ(game.Command("active happyMeter"), shown) << room.room;
        EXPECT_EQ(game.Command("active GaugesBacking"), shown) << room.room;
    }
    // The disco button belongs to the bestie room alone. It is hidden in the play room, where the
    // loop ended, and comes back with the disco ball.
    EXPECT_EQ(game.Command("active discoButton"), "false\n");
    game.Command("click BestieScreenButton");
    EXPECT_EQ(game.Command("active discoButton"), "true\n");
    EXPECT_EQ(game.Command("active discoBall"), "true\n");
}

TEST(UIManager, LeavingTheHomeLeavesTheHubNoLinkToIt) {
    HomeHarness game;
    ASSERT_NE(game::AppManager::instance->GetUIManager(), nullptr);
    // Loads another scene directly, and one frame later the hub must answer null and not hold on
    // to a destroyed manager.
    game.App().GetSceneManager().LoadScene(game::SceneNames::Splash);
    game.RunFrames(1);
    EXPECT_EQ(game::AppManager::instance->GetUIManager(), nullptr);
}

TEST(UIManager, ASwappedPetLeavesNoLinkToTheOldOne) {
    // All three meters start at 80, so that no need of the pet gets in the way of the tap at the
    // end.
    HomeHarness game(
        {"store set SleepMeter int 80", "store set HungerMeter int 80", "store set HappyMeter int 80"});
    // Handles are used because they turn null when their object is destroyed, where a plain
    // pointer to the old pet would dangle.
    const engine::Handle<engine::GameObject> oldPet = Home().pomble;
    const engine::Handle<game::PombleWibbet> oldWibbet = Home().GetPombleWibbet();
    engine::GameObject* newPet = Home().SwapPomble(game.Store().GetInt("EquippedPomble"), true);
    ASSERT_NE(newPet, nullptr);
    EXPECT_NE(oldPet.Get(), nullptr); // gone only at the end of the frame
    game.RunFrames(1);
    EXPECT_EQ(oldPet.Get(), nullptr);
    EXPECT_EQ(oldWibbet.Get(), nullptr);
    EXPECT_EQ(Home().pomble.Get(), newPet);
    EXPECT_EQ(Home().GetPombleWibbet(), newPet->GetComponent<game::PombleWibbet>());

    game.Wait(1);
    // The new pet must not be happy already, or the tap below would prove nothing.
    ASSERT_NE(Home().GetPombleWibbet()->state, game::PombleState::Happy);
    // The tap shows that input reaches the new pet and is not still tied to the old one.
    game.Command("tap 540 520");
    game.RunFrames(1);
    EXPECT_EQ(Home().GetPombleWibbet()->state, game::PombleState::Happy);
}

TEST(UIManager, TheRoomAlreadyShownChangesNothing) {
    HomeHarness game;
    game.TakeStarted("");
    // Asking for the room that is already showing must neither start the click sound nor send the
    // pet back to its default state.
    Home().SwitchMainScreen("HappyScreen");
    EXPECT_TRUE(game.TakeStarted("button-clicked").empty());
    EXPECT_FALSE(Home().GetPombleWibbet()->setStateToDefault);
    Home().SwitchMainScreen("HungerScreen");
    // A real change of room starts the sound exactly once, which shows that the check above would
    // have noticed it.
    EXPECT_EQ(game.TakeStarted("button-clicked").size(), 1u);
}

TEST(UIManager, LeavingTheBedroomWakesThePetAndSwitchesItsTimer) {
    HomeHarness game({"store set isSleeping string isSleeping", "store set SleepMeter int 50"});
    // Asleep, the meter gains a point within these 64 seconds: 50 becomes 51.
    game.Wait(64);
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 51);
    Home().SwitchMainScreen("HungerScreen");
    EXPECT_FALSE(game::AppManager::instance->GetMeterManager().IsSleeping());
    // Awake, it loses a point within 37 seconds, from 51 to 50. Had the sleeping timer stayed in
    // charge, the meter would not have gone down.
    game.Wait(37);
    EXPECT_EQ(game.Store().GetInt("SleepMeter"), 50);
}

TEST(UIManager, TheBedroomButtonsAskBeforeWakingASleepingPet) {
    HomeHarness game({"store set isSleeping string isSleeping"});
    game.Command("click HungerScreenButton");
    // The bedroom stays in place under the question, and the switch to the kitchen waits for the
    // answer.
    EXPECT_EQ(game.Screen(), "SleepScreen wakeUpPopUp\n");
    EXPECT_EQ(game.Command("active wakeUpPopUp"), "true\n");
    game.Command("click wakeUpPopUpNo");
    EXPECT_EQ(game.Command("active wakeUpPopUp"), "false\n");
    EXPECT_TRUE(game::AppManager::instance->GetMeterManager().IsSleeping());
    // No left the pet asleep, so the same button has to ask again. This time Yes both wakes the
    // pet and carries out the switch.
    game.Command("click HungerScreenButton");
    game.Command("click wakeUpPopUpYes");
    EXPECT_EQ(game.Screen(), "HungerScreen\n");
    EXPECT_FALSE(game::AppManager::instance->GetMeterManager().IsSleeping());
}

TEST(UIManager, YesOnTheWakeUpPopUpWakesThePetEvenToStayInTheBedroom) {
    HomeHarness game({"store set isSleeping string isSleeping"});
    // The button of the room already showing asks as well. There is no room to change to, so Yes
    // has only the waking to do.
    game.Command("click SleepScreenButton");
    EXPECT_EQ(game.Command("active wakeUpPopUp"), "true\n");
    game.Command("click wakeUpPopUpYes");
    EXPECT_EQ(game.Screen(), "SleepScreen\n");
    EXPECT_FALSE(game::AppManager::instance->GetMeterManager().IsSleeping());
    EXPECT_EQ(game.Command("active MasterCanvas/zzz"), "false\n");
    EXPECT_EQ(game.Command("active wakeUpPopUp"), "false\n");
}

// The wardrobe dresses a fresh pet for each costume shown; each one greets the wardrobe once.
TEST(UIManager, EachPetTheWardrobeDressesPlaysTheWardrobeAnimationOnce) {
    HomeHarness game;
    game.Command("click CustomizationScreenButton");
    game.RunFrames(2);
    EXPECT_EQ(Home().GetPombleWibbet()->state, game::PombleState::Wardrobe);
    // The greeting is over within two seconds, and the pet goes back to resting even though the
    // wardrobe is still open.
    game.Wait(2);
    EXPECT_EQ(Home().GetPombleWibbet()->state, game::PombleState::Idle);
    // The arrow shows the next costume on a new pet, so the greeting plays again for that one.
    game.Command("click customizationScreen/arrowButtonRight");
    game.RunFrames(1);
    EXPECT_EQ(Home().GetPombleWibbet()->state, game::PombleState::Wardrobe);
}

TEST(UIManager, TheDropShadowShowsOnlyWhereThePetStandsOnTheFloor) {
    HomeHarness game;
    const struct {
        const char* button;
        const char* shadow;
    } rooms[] = {
        {"SleepScreenButton", "false\n"},        {"HungerScreenButton", "true\n"},
        {"BestieScreenButton", "false\n"},       {"HappyScreenButton", "true\n"},
        {"CustomizationScreenButton", "true\n"},
    };
    for (const auto& room : rooms) {
        game.Command(std::string("click ") + room.button);
        game.RunFrames(1);
        EXPECT_EQ(game.Command("active dropShadow"), room.shadow) << room.button;
    }
}

// The pet's resting state follows the room from the first frame after a switch, and a need
// written while a room shows.
TEST(UIManager, ThePetRestsAsTheRoomShownAndItsNeedsAsk) {
    // The steps build on each other. In the kitchen a low HungerMeter gives HungrySit, in the
    // bestie room the same need gives the standing Hungry. A SleepMeter of 10 then wins over
    // hunger, and the wardrobe shows neither need. Back in the play room the pet is TiredSit; once
    // SleepMeter is 90 the hunger comes through again, and with both at 90 it is IdleSit.
    HomeHarness game;
    const struct {
        const char* command;
        game::PombleState rests;
    } steps[] = {
        {"click SleepScreenButton", game::PombleState::IdleSit},
        {"click BestieScreenButton", game::PombleState::Idle},
        {"click HungerScreenButton", game::PombleState::IdleSit},
        {"store set HungerMeter int 10", game::PombleState::HungrySit},
        {"click BestieScreenButton", game::PombleState::Hungry},
        {"store set SleepMeter int 10", game::PombleState::Tired},
        {"click CustomizationScreenButton", game::PombleState::Idle},
        {"click WardrobeExitButton", game::PombleState::TiredSit},
        {"store set SleepMeter int 90", game::PombleState::HungrySit},
        {"store set HungerMeter int 90", game::PombleState::IdleSit},
    };
    for (const auto& step : steps) {
        game.Command(step.command);
        game.RunFrames(1);
        EXPECT_EQ(Home().GetPombleWibbet()->GetDefaultState(), step.rests) << step.command;
    }
}

TEST(UIManager, AnUnknownRoomIsRefusedBeforeAnythingIsHidden) {
    HomeHarness game;
    // The name has to be checked before the old room is taken down. Otherwise the refusal would
    // leave the player with no buttons, glow or light, which are the things looked at here.
    Home().SwitchMainScreen("AtticScreen");
    EXPECT_EQ(game.Screen(), "HappyScreen\n");
    EXPECT_EQ(game.Command("active HungerScreenButton"), "true\n");
    EXPECT_EQ(game.Command("active happyMeterGlow"), "true\n");
    EXPECT_EQ(game.Command("active PlayRoomLight"), "true\n");
}

TEST(UIManager, TheSleepingZComesBackWhenAnOverlayCloses) {
    HomeHarness game({"store set isSleeping string isSleeping"});
    // The overlay hides the z while it is open. The pet is still asleep, so closing it has to
    // bring the z back and not leave it hidden.
    game.Command("click SettingsButton");
    EXPECT_EQ(game.Command("active MasterCanvas/zzz"), "false\n");
    game.Command("click SettingsCloseButton");
    EXPECT_EQ(game.Command("active MasterCanvas/zzz"), "true\n");
}

TEST(UIManager, ARoomSwitchThatHidesAnOverlayClosesIt) {
    // The lambda is called on the spot to build the options, as the idle limit has to be known
    // before the game starts.
    HomeHarness game({}, [] {
        testing_support::GameHarness::Options options;
        options.settings = {"idle_seconds_until_sleep=600"};
        return options;
    }());
    game.Command("click SettingsButton");
    // 1200 seconds away is more than the limit of 600, so the game moves to the bedroom by itself
    // while the settings are open.
    game.Command("background 1200");
    EXPECT_EQ(game.Screen(), "SleepScreen\n");
    EXPECT_EQ(game.Command("active SettingsScreen"), "false\n");
    // Besides being hidden, the overlay must be off the list of open popups, or the next click on
    // the settings button could not open it properly.
    EXPECT_TRUE(Home().NoPopUpsOpen());
    game.Command("click SettingsButton");
    EXPECT_EQ(game.Screen(), "SleepScreen SettingsScreen\n");
    EXPECT_EQ(game.Command("active SettingsScreen"), "true\n");
}

TEST(UIManager, DuringTheTutorialRoomsDoNotChange) {
    // Uses the plain GameHarness, where the tutorial is still to be played.
    testing_support::GameHarness game;
    game.Wait(3);
    EXPECT_EQ(game.Command("scene"), "scn_master\n");
    EXPECT_EQ(game.Command("screen"), "gdprPopUp\n") << "the first run's question, no room";
    // The call must change nothing: the question stays, and no meter of a room appears.
    Home().SwitchMainScreen("HungerScreen");
    EXPECT_EQ(game.Command("screen"), "gdprPopUp\n");
    EXPECT_EQ(game.Command("active sleepMeter"), "false\n");
}

TEST(UIManager, TheSettingsOverlayOpensOverTheRoomAndClosesBackToIt) {
    HomeHarness game;
    game.Command("click SettingsButton");
    EXPECT_EQ(game.Screen(), "HappyScreen SettingsScreen\n");
    // The overlay takes the meters off the screen while it is open, and closing it has to restore
    // them.
    EXPECT_EQ(game.Command("active meterPanel"), "false\n");
    EXPECT_EQ(game.Command("active SettingsScreen"), "true\n");
    game.Command("click SettingsCloseButton");
    EXPECT_EQ(game.Screen(), "HappyScreen\n");
    EXPECT_EQ(game.Command("active meterPanel"), "true\n");
    EXPECT_EQ(game.Command("active SettingsScreen"), "false\n");
}

// Energy goes to SleepMeter and fullness to HungerMeter. The popup is the one that refuses the
// dance.
struct DanceCase {
    const char* name;
    int energy;
    int fullness;
    const char* popUp; // nullptr: the pet dances
};

class Dance : public ::testing::TestWithParam<DanceCase> {};

TEST_P(Dance, NeedsEnergyAndFullness) {
    const DanceCase& c = GetParam();
    HomeHarness game({"store set SleepMeter int " + std::to_string(c.energy),
                      "store set HungerMeter int " + std::to_string(c.fullness),
                      "store set BestieMeter int 50"});
    game.Command("click BestieScreenButton");
    game.Command("click discoButton");
    // Looks at both popups in every case, so that a refusal shows the right one and never the two
    // together.
    for (const char* popUp : {"pombleCantDanceTiredPopUp", "pombleCantDanceHungryPopUp"}) {
        const bool shown = c.popUp != nullptr && std::string(c.popUp) == popUp;
        EXPECT_EQ(game.Command(std::string("active ") + popUp), shown ? "true\n" : "false\n") << popUp;
    }
    game::PombleWibbet& pet = *Home().GetPombleWibbet();
    // Compares two truth values: the pet must be dancing exactly when no popup is expected.
    EXPECT_EQ(pet.state == game::PombleState::Dance1, c.popUp == nullptr);
    if (c.popUp != nullptr) {
        return;
    }
    EXPECT_TRUE(game.Log().Contains("Start Dance"));
    game.Wait(20);
    EXPECT_TRUE(game.Log().Contains("Dance Finished"));
    // A finished dance is worth 10 points, from 50 to 60.
    EXPECT_EQ(game.Store().GetInt("BestieMeter"), 60);
}

// The limit for both meters is 20. Energy 19 is refused and 20 is enough, as the case with 20 gets
// as far as the hunger popup at fullness 19. In the first refusal both meters are low, and
// tiredness is the one reported.
INSTANTIATE_TEST_SUITE_P(Cases, Dance,
                         ::testing::Values(DanceCase{"Dances", 50, 50, nullptr},
                                           DanceCase{"TooTired", 19, 10, "pombleCantDanceTiredPopUp"},
                                           DanceCase{"TooHungry", 20, 19, "pombleCantDanceHungryPopUp"}),
                         [](const ::testing::TestParamInfo<DanceCase>& info) { return info.param.name; });

TEST(UIManager, TheCantDancePopUpsLeadToTheRoomThatHelps) {
    // Only the tired popup is followed here: its Yes closes it and leads to the bedroom, where the
    // pet can sleep.
    HomeHarness game({"store set SleepMeter int 10"});
    game.Command("click BestieScreenButton");
    game.Command("click discoButton");
    game.Command("click pombleCantDanceTiredPopUpYes");
    EXPECT_EQ(game.Screen(), "SleepScreen\n");
    EXPECT_EQ(game.Command("active pombleCantDanceTiredPopUp"), "false\n");
}

TEST(UIManager, CountersFollowTheStoreUntilALevelUpHoldsThemBack) {
    HomeHarness game;
    game.Command("store set Candy int 42");
    game.RunFrames(1);
    EXPECT_EQ(game.Command("text candyLabel"), "42\n");
    EXPECT_EQ(game.Command("text iceCreamLabel"), "100\n");
    // A label written over by something else shows the balance again on the next frame.
    engine::GameObject* label = game.App().GetSceneManager().FindByName("candyLabel");
    ASSERT_NE(label, nullptr);
    // The store is left alone, so the balance can come back only if the label is compared with it
    // each frame and not just when the store changes.
    label->GetComponent<engine::Text>()->SetText("?");
    game.RunFrames(1);
    EXPECT_EQ(game.Command("text candyLabel"), "42\n");
}

// A level reached in a minigame is shown when the home comes back: its counters start from the
// balances before the level's gifts and take the gifts when they arrive.
TEST(UIManager, CountersComingHomeToALevelUpShowTheBalancesBeforeItsGifts) {
    HomeHarness game({"store set Candy int 42", "store set IceCreamCones int 100"});
    engine::SceneManager& scenes = game.App().GetSceneManager();
    // Leaves the home first, so that the level is reached while no counters are there to show it.
    scenes.LoadScene("scn_minigame_flappy-pomble");
    game.RunFrames(3);
    game::LevelManager& levels = game::AppManager::instance->GetLevelManager();
    // Hands over the experience that level 2 asks for, whatever that amount is.
    levels.UpdateXP(levels.GetLevelXP(2));
    scenes.LoadScene(game::SceneNames::Master);
    game.RunFrames(3);
    // The home is back, but the gifts have yet to be shown: the labels start from 42 and 100.
    EXPECT_EQ(game.Command("text candyLabel"), "42\n");
    EXPECT_EQ(game.Command("text iceCreamLabel"), "100\n");
    game.Wait(10);
    // After the wait the gifts have arrived. The expected sums are worked out from the level's own
    // rewards, so a change to those does not break the test.
    EXPECT_EQ(game.Command("text candyLabel"), std::to_string(42 + levels.GetCandyReward(2)) + "\n");
    EXPECT_EQ(game.Command("text iceCreamLabel"), std::to_string(100 + levels.GetIceCreamReward(2)) + "\n");
}

TEST(UIManager, AnAwakePetAwayLongerThanTheIdleTimeIsPutToBedInTheBedroom) {
    HomeHarness game({}, [] {
        testing_support::GameHarness::Options options;
        options.settings = {"idle_seconds_until_sleep=600"};
        return options;
    }());
    EXPECT_EQ(game.Screen(), "HappyScreen\n");
    // The pet was awake in the play room. 1200 seconds in the background pass the limit of 600, so
    // it must be asleep on return, with the bedroom showing and the z visible.
    game.Command("background 1200");
    EXPECT_EQ(game.Screen(), "SleepScreen\n");
    EXPECT_TRUE(game::AppManager::instance->GetMeterManager().IsSleeping());
    EXPECT_EQ(game.Command("active MasterCanvas/zzz"), "true\n");
}

} // namespace

namespace {

// Where the pet stands on the screen in the play room: above its feet, on its body.
constexpr const char* PetBody = "540 520";

// Home and HomeHarness can be used here because both unnamed namespaces in a source file are the
// same one.
TEST(HomePet, ATapMakesItHappyAndItReturnsToItsRestingState) {
    HomeHarness game(
        {"store set SleepMeter int 80", "store set HungerMeter int 80", "store set HappyMeter int 80"});
    game.Wait(1);
    game::PombleWibbet& pet = *Home().GetPombleWibbet();
    // The pet has to be settled and sitting first, so that the changes to Happy and then to Idle
    // can be put down to the tap.
    ASSERT_EQ(pet.state, game::PombleState::IdleSit);
    game.Command(std::string("tap ") + PetBody);
    game.RunFrames(1);
    EXPECT_EQ(pet.state, game::PombleState::Happy);
    game.Wait(5);
    // Tapped in the play room, the pet stands from now on.
    EXPECT_EQ(pet.state, game::PombleState::Idle);
}

TEST(HomePet, PullingDownOnThePetSquashesItAndADeepSquashCheersItUp) {
    HomeHarness game(
        {"store set SleepMeter int 80", "store set HungerMeter int 80", "store set HappyMeter int 50"});
    game.Wait(1);
    // The finger stays on the pet's body: sliding off it ends the press.
    game.Command("press 540 620");
    // Goes down from 600 to 440 in steps of 20, nine moves that end 180 below the press.
    for (int y = 600; y >= 440; y -= 20) {
        game.Command("move 540 " + std::to_string(y));
    }
    game.Wait(0.5);
    EXPECT_EQ(Home().GetPombleWibbet()->state, game::PombleState::SquishingSit);
    // The deep squash adds one point, 50 to 51, while the finger is still down.
    EXPECT_EQ(game.Store().GetInt("HappyMeter"), 51);
    game.Command("release");
    game.Wait(1);
    // Letting go adds nothing more, and the pet returns to sitting, unlike after a tap.
    EXPECT_EQ(game.Store().GetInt("HappyMeter"), 51);
    EXPECT_EQ(Home().GetPombleWibbet()->state, game::PombleState::IdleSit);
}

TEST(HomePet, APressOnAButtonDoesNotReachThePet) {
    HomeHarness game(
        {"store set SleepMeter int 80", "store set HungerMeter int 80", "store set HappyMeter int 50"});
    game.Wait(1);
    // The room buttons' bar lies over the lower screen; pressing it and pulling never squashes.
    game.Command("press 540 120");
    // The same kind of downward pull as on the pet, but begun on the button bar. The press belongs
    // to the bar, so the pet must stay in its resting state.
    game.Command("move 540 60");
    game.Wait(0.5);
    EXPECT_EQ(Home().GetPombleWibbet()->state, game::PombleState::IdleSit);
    game.Command("release");
}

} // namespace
