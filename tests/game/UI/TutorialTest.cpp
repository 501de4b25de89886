/*
 * Plays the first-run tutorial from the box to the minigame list and checks what each step shows.
 * The fixture answers the opening questions, and its helpers turn names into screen positions and
 * those into taps and drags. ReachStep waits for the log to announce a step; the test then checks
 * pointer, bubble and resting pet and performs the action that leads on. Steps must be played in
 * order, since each one begins in the room and state that the last one left. Two further tests
 * cover a repeated advance and a run broken off halfway.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/Characters/PombleWibbet.h"
#include "game/Misc/AppManager.h"
#include "game/UI/TutorialManager.h"
#include "game/UI/UIManager.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// A screen position with y growing upwards, so a downward pull subtracts from y.
struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// A fresh start in the tutorial, played with driver commands only: clicks, taps and drags at
// what `rect` finds on the screen.
class Tutorial : public ::testing::Test {
public:
    // The first wait lets the questions appear, the second lets the tutorial move on behind them.
    // A test therefore begins at step 6 with the box still closed.
    Tutorial() {
        game.Wait(3);
        game.AnswerFirstRunQuestions();
        game.Wait(1);
    }

    int Step() const { return Manager().GetCurrentTutorialStep(); }
    // Looked up on each call, because a restart builds a new home and a kept pointer would belong
    // to the old one.
    static game::TutorialManager& Manager() {
        return *game::AppManager::instance->GetUIManager()->GetTutorialManager();
    }

    struct Box {
        float x = 0, y = 0, w = 0, h = 0;
    };
    // The answer is read as left edge, bottom edge, width and height, in that order. An answer
    // that holds no numbers leaves all four at 0.
    Box RectOf(const std::string& name) {
        std::istringstream rect(game.Command("rect " + name));
        Box box;
        rect >> box.x >> box.y >> box.w >> box.h;
        return box;
    }
    Point CentreOf(const std::string& name) {
        const Box box = RectOf(name);
        return {box.x + box.w / 2, box.y + box.h / 2};
    }
    void At(const char* command, Point point) {
        game.Command(std::string(command) + " " + std::to_string(point.x) + " " + std::to_string(point.y));
    }
    // Presses at the start, moves in equal parts and releases. With 4 steps the moves go to 0.25,
    // 0.5, 0.75 and 1 of the way, so the last one lands on the target before the release. Steps
    // must be at least 1, or the finger would be released where it was pressed.
    void Drag(Point from, Point to, int steps) {
        At("press", from);
        for (int i = 1; i <= steps; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            At("move", {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        }
        game.Command("release");
    }
    void OpenTheBox() {
        At("tap", CentreOf("LootBox"));
        // Gives the box time to finish opening before anything else is clicked.
        game.Wait(7);
    }
    void FeedFromThePlate() { Drag(CentreOf("plateMiddle"), CentreOf("PombleWibbet/mouth"), 4); }
    // Pulls 240 units straight down in 12 moves of 20, so the game sees a gradual pull and not a
    // jump. The wait afterwards lets the pet settle before the next step is looked at.
    void SquishThePet() {
        const Point pet = CentreOf("PombleWibbet");
        Drag(pet, {pet.x, pet.y - 240.0f}, 12);
        game.Wait(1.5);
    }
    // Frames until the tutorial has set up this step (its pointer and bubbles shown), which it
    // logs.
    bool ReachStep(int step) {
        const std::string setUp = "TutorialStep" + std::to_string(step);
        for (int frame = 0; frame < 60 * 30 && !game.Log().Contains(setUp); ++frame) {
            game.RunFrames(1);
        }
        game.Wait(0.5);
        return game.Log().Contains(setUp);
    }

    // Public like the helpers: the lambdas in the step table reach it through a Tutorial
    // reference, which the derived test classes could not do with a protected member.
    GameHarness game;
};

using S = game::PombleState;

// One step as the player meets it, together with the action that completes it. The action takes
// the fixture as an argument, so the table needs no captures.
struct StepCase {
    int step;
    double settle;       // seconds after the step is set up before it is looked at
    const char* pointer; // the pointer shown, "" for none
    const char* marks;   // the control it points at, "" for none
    const char* bubble;  // the text id of the bubble shown, "" for none
    std::function<void(Tutorial&)> advance;
    S rests = S::Idle; // the pet's resting state meanwhile (asleep after the light went off)
};

TEST_F(Tutorial, EveryStepShowsItsPointerAndBubbleAndMovesOnByTheAction) {
    ASSERT_EQ(Step(), 6) << "after the questions, the box's step moves itself on and waits for the box";
    OpenTheBox();
    // The rows follow the order of play, and each action leaves the game in the room where the
    // next row is checked. No row exists for 19, so after 18 the loop simply waits until 20 is
    // logged. Step 24 shows nothing and asks for nothing: its action only lets time pass after the
    // disco button was clicked. Rows that name no resting state expect a standing, idle pet.
    const std::vector<StepCase> steps{
        {6, 0.0, "tutorialPointer2", "hungerMeter", "hungry-go-kitchen",
         [](Tutorial& t) { t.game.Command("click hungerMeter"); }},
        {7, 0.0, "tutorialPointer4", "foodShopButton", "no-more-food",
         [](Tutorial& t) { t.game.Command("click foodShopButton"); }, S::IdleSit},
        {8, 0.0, "tutorialPointer5", "FoodItem0", "", [](Tutorial& t) { t.game.Command("click FoodItem0"); },
         S::IdleSit},
        {9, 0.0, "tutorialPointer6", "foodShopScreen/exitButton", "",
         [](Tutorial& t) { t.game.Command("click foodShopScreen/exitButton"); }, S::IdleSit},
        {10, 0.0, "", "", "drag-food-mouth", [](Tutorial& t) { t.FeedFromThePlate(); }, S::IdleSit},
        {11, 0.0, "tutorialPointer0", "happyMeter", "want-to-play",
         [](Tutorial& t) { t.game.Command("click happyMeter"); }, S::IdleSit},
        {12, 0.0, "tutorialPointer14", "", "squish-me", [](Tutorial& t) { t.SquishThePet(); }},
        {13, 0.0, "tutorialPointer14", "", "keep-squishing", [](Tutorial& t) { t.SquishThePet(); }},
        {14, 0.0, "tutorialPointer14", "", "love-being-squished", [](Tutorial& t) { t.SquishThePet(); }},
        {15, 0.0, "tutorialPointer3", "sleepMeter", "come-see-bedroom",
         [](Tutorial& t) { t.game.Command("click sleepMeter"); }, S::Tired},
        {16, 0.0, "tutorialPointer7", "lampButton", "turn-off-light",
         [](Tutorial& t) { t.game.Command("click lampButton"); }, S::TiredSit},
        {17, 0.0, "tutorialPointer8", "sleepCandyButton", "",
         [](Tutorial& t) { t.game.Command("click sleepCandyButton"); }, S::Sleeping},
        {18, 0.0, "tutorialPointer9", "payForSleepPopUpYes", "",
         [](Tutorial& t) { t.game.Command("click payForSleepPopUpYes"); }, S::Sleeping},
        // The level's reward plays first, then its popup opens.
        {20, 8.0, "tutorialPointer10", "newLevelPopUpClose", "",
         [](Tutorial& t) { t.game.Command("click newLevelPopUpClose"); }, S::Sleeping},
        {21, 0.0, "tutorialPointer7", "lampButton", "",
         [](Tutorial& t) { t.game.Command("click lampButton"); }, S::Sleeping},
        {22, 0.0, "tutorialPointer1", "bestieMeter", "introduce-to-bestie",
         [](Tutorial& t) { t.game.Command("click bestieMeter"); }, S::IdleSit},
        {23, 0.0, "tutorialPointer11", "discoButton", "meet-zippy",
         [](Tutorial& t) { t.game.Command("click discoButton"); }},
        {24, 0.0, "", "", "", [](Tutorial& t) { t.game.Wait(20); }},
        {25, 0.0, "tutorialPointer0", "happyMeter", "lets-play-game",
         [](Tutorial& t) { t.game.Command("click happyMeter"); }},
        {26, 0.0, "tutorialPointer12", "playMinigameButton", "you-play-minigames",
         [](Tutorial& t) { t.game.Command("click playMinigameButton"); }},
    };
    for (const StepCase& c : steps) {
        ASSERT_TRUE(ReachStep(c.step)) << "stuck at " << Step() << " before " << c.step;
        game.Wait(c.settle);
        // Goes through all the pointers, so one left over from an earlier step fails as surely as
        // a missing one. An empty pointer in the row matches no name, and all of them must then be
        // hidden.
        for (int pointer = 0; pointer < game::TutorialManager::PointerCount; ++pointer) {
            const std::string name = "tutorialPointer" + std::to_string(pointer);
            EXPECT_EQ(game.Command("active " + name), name == c.pointer ? "true\n" : "false\n")
                << "step " << c.step << ", " << name;
        }
        if (*c.marks != '\0') {
            // The fingertip, at the bottom of the hand, touches the control's top edge at the low
            // end of the hand's bob and never comes down over the control's caption.
            constexpr float BobHeight = 40.0f;
            const Box hand = RectOf(c.pointer);
            const Box control = RectOf(c.marks);
            EXPECT_NEAR(hand.x + hand.w / 2, control.x + control.w / 2, 1.0f) << "step " << c.step;
            // A control with its bottom at 100 and a height of 80 has its top edge at 180, so the
            // bottom of the hand may lie between 179.5 and 220.5.
            EXPECT_GE(hand.y, control.y + control.h - 0.5f) << "step " << c.step;
            EXPECT_LE(hand.y, control.y + control.h + BobHeight + 0.5f) << "step " << c.step;
        }
        EXPECT_EQ(game.Command("buttons").find("SettingsButton"), std::string::npos)
            << "step " << c.step << ": closing the settings would move the tutorial on";
        // The tutorial has two bubble sizes. The row gives only the text, so whichever bubble is
        // showing is the one read.
        const bool large = game.Command("active largeBubble") == "true\n";
        const bool medium = game.Command("active mediumBubble") == "true\n";
        if (*c.bubble == '\0') {
            EXPECT_FALSE(large || medium) << "step " << c.step;
        } else {
            const std::string shown = game.Command(large ? "text largeBubbleText" : "text mediumBubbleText");
            // Compared with the localised text for the id, so the test does not depend on the
            // wording.
            EXPECT_EQ(shown, game::AppManager::instance->Localise(c.bubble) + "\n") << "step " << c.step;
        }
        EXPECT_EQ(game::AppManager::instance->GetUIManager()->GetPombleWibbet()->GetDefaultState(), c.rests)
            << "step " << c.step;
        // Done last, as the action ends the step whose display was just checked.
        c.advance(*this);
    }
    ASSERT_TRUE(ReachStep(27));
    EXPECT_EQ(game.Command("active tutorialPointer13"), "true\n");
    EXPECT_EQ(game.Command("buttons").find("playminiGameScreenExitButton"), std::string::npos)
        << "the tutorial ends in the minigame list and keeps the player there";
    // The back key must not lead out either: the list is still showing after it.
    game.Command("back");
    EXPECT_EQ(game.Command("active playPombleMinigameScreen"), "true\n");
    // By now the tutorial counts as completed, and the level gained on the way, 2, is in the
    // store.
    EXPECT_EQ(game.Store().GetString("TutorialCompleted"), "true");
    EXPECT_EQ(game.Store().GetInt("PlayerLevel"), 2);
    EXPECT_EQ(game.Store().GetInt("EquippedPomble"), 1);
    EXPECT_EQ(game.Store().GetString("GDPR"), "true");
}

// A double tap on a control that moves the tutorial on moves it by one step, not two.
TEST_F(Tutorial, ADoubleTapCannotSkipAStep) {
    OpenTheBox();
    ASSERT_TRUE(ReachStep(6));
    game::UIManager& home = *game::AppManager::instance->GetUIManager();
    // Two calls without a frame between them, as a double tap would cause. The second must be
    // ignored, or the step would be 8.
    home.AdvanceTutorial();
    home.AdvanceTutorial();
    EXPECT_EQ(Step(), 7);
    // Time passes to show that the second call was dropped and not merely put off.
    game.Wait(1);
    EXPECT_EQ(Step(), 7);
}

// Quitting halfway starts the tutorial again from a fresh store, asking the questions again but
// keeping the answer until then.
TEST_F(Tutorial, BrokenOffItBeginsAgainWithAFreshStore) {
    OpenTheBox();
    ASSERT_TRUE(ReachStep(6));
    game.Command("click hungerMeter");
    // Makes sure the tutorial really was under way, past the box, before the run is ended.
    ASSERT_TRUE(ReachStep(7));
    game.Restart(60);
    game.Wait(3);
    EXPECT_EQ(game.Store().GetString("TutorialCompleted"), "false");
    EXPECT_EQ(game.Store().GetString("GDPR"), "true");
    EXPECT_EQ(Step(), game::TutorialManager::ConsentStep);
    EXPECT_EQ(game.Command("screen"), "gdprPopUp\n");
}

} // namespace
