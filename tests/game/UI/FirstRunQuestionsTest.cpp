/*
 * Plays a new player's first start through harness commands, checking the consent and birth-year
 * questions and what analytics may send after each answer. The answer is read back from the
 * store's GDPR key, the progress from the tutorial's step counter, and the traffic from an
 * AnalyticsCollector whose settings go into the game's options. Restarting the same harness shows
 * what a stored answer does at the next start.
 */
#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "engine/ui/Dropdown.h"
#include "game/Misc/AppManager.h"
#include "game/UI/TutorialManager.h"
#include "game/UI/UIManager.h"
#include "support/AnalyticsCollector.h"
#include "support/GameHarness.h"

namespace {

using testing_support::AnalyticsCollector;
using testing_support::GameHarness;

// Requests finish on their own schedule, so the tests that expect them wait up to this long rather
// than counting frames.
constexpr double PatientSeconds = 10.0;

// Declare the collector before the game that takes these options: locals are destroyed in reverse,
// so it then outlives the game's shutdown.
GameHarness::Options Collected(const AnalyticsCollector& collector) {
    GameHarness::Options options;
    options.settings = collector.GameSettings();
    return options;
}

// Reads the live home screen, so the tests call it only after Wait(3) has brought that up.
int TutorialStep() {
    const game::UIManager& home = *game::AppManager::instance->GetUIManager();
    return home.GetGameObject().GetComponent<game::TutorialManager>()->GetCurrentTutorialStep();
}

std::vector<std::string> Paths(const AnalyticsCollector& collector) {
    std::vector<std::string> paths;
    for (const AnalyticsCollector::Request& request : collector.Requests()) {
        const bool init = request.path.ends_with("/init");
        // A request other than init is known by its body up to the first comma, as in
        // [{"category":"user". Without a comma, find returns npos and the whole body is kept.
        paths.push_back(init ? "init" : request.body.substr(0, request.body.find(',')));
    }
    return paths;
}

// The first run asks for consent, then for the birth year; each answer takes one step of the
// tutorial's counter, and neither question gives way to the back button.
TEST(FirstRunQuestions, ConsentThenAgeEachTakeOneStep) {
    GameHarness game;
    game.Wait(3);
    EXPECT_EQ(game.Command("screen"), "gdprPopUp\n");
    EXPECT_EQ(TutorialStep(), game::TutorialManager::ConsentStep);
    game.Command("back");
    game.RunFrames(2);
    EXPECT_EQ(game.Command("active gdprPopUp"), "true\n") << "the question waits for an answer";

    game.Command("click gdprPopUpNo");
    game.RunFrames(10);
    EXPECT_EQ(game.Store().GetString("GDPR"), "false");
    EXPECT_EQ(TutorialStep(), game::TutorialManager::AgeStep);
    EXPECT_EQ(game.Command("screen"), "agePopUp\n");
    game.Command("back");
    game.RunFrames(2);
    EXPECT_EQ(game.Command("active agePopUp"), "true\n");

    // Emptied so that the dropdown line looked for below can only stem from answering the age
    // question.
    game.Log().Clear();
    game.Command("click agePopUpOk");
    game.RunFrames(10);
    EXPECT_TRUE(game.Log().Contains("dropdown.value:2018"));
    EXPECT_EQ(TutorialStep(), game::TutorialManager::FirstStep + 1) << "the box's step moves itself on";
    EXPECT_EQ(game.Command("active agePopUp"), "false\n");
}

TEST(FirstRunQuestions, TheAgeQuestionOffersAHundredAndOneYearsNewestFirst) {
    GameHarness game;
    game.Wait(3);
    game.Command("click gdprPopUpYes");
    game.RunFrames(10);
    const auto* dropdown =
        game.App().GetSceneManager().FindByName("agePopUpDropdown")->GetComponent<engine::Dropdown>();
    // 2018 down to 1918 with both ends counted is 2018 - 1918 + 1 = 101. ASSERT stops here on a
    // wrong size, before front and back read a possibly empty list.
    ASSERT_EQ(dropdown->options.size(), 101u);
    EXPECT_EQ(dropdown->options.front(), "2018");
    EXPECT_EQ(dropdown->options.back(), "1918");
    EXPECT_EQ(game.Command("text agePopUpYear"), "2018\n");
}

// Nothing leaves the game before the player has said yes; a no keeps it silent for good.
TEST(FirstRunQuestions, AnalyticsWaitForAYes) {
    {
        AnalyticsCollector collector;
        GameHarness game(Collected(collector));
        game.Wait(3);
        // Quitting before the check covers anything the game might send while shutting down.
        game.Command("quit");
        EXPECT_TRUE(collector.Requests().empty()) << "quit before the answer";
        EXPECT_TRUE(
            game.Log().Contains("[AnalyticsManager] no answer on data collection yet: nothing is sent"));
    }
    {
        AnalyticsCollector collector;
        GameHarness game(Collected(collector));
        game.Wait(3);
        game.Command("click gdprPopUpYes");
        ASSERT_TRUE(game.App().GetSystem<engine::HttpClient>()->WaitForRequests(PatientSeconds));
        EXPECT_EQ(Paths(collector), (std::vector<std::string>{"init", R"([{"category":"user")"}));
        EXPECT_EQ(game.Store().GetString("GDPR"), "true");
    }
    {
        AnalyticsCollector collector;
        GameHarness game(Collected(collector));
        game.Wait(3);
        game.Command("click gdprPopUpNo");
        game.RunFrames(10);
        game.Command("click agePopUpOk");
        // Marks the tutorial as done so that the restart is an ordinary start, not another first
        // run.
        game.Command("store set TutorialCompleted string true");
        game.Restart(60);
        game.Wait(3);
        EXPECT_EQ(game.Command("active gdprPopUp"), "false\n") << "asked once";
        game.Command("quit");
        EXPECT_TRUE(collector.Requests().empty()) << "no, also at the next start";
    }
}

// A tutorial broken off starts again from a fresh store but keeps the answer, which holds until
// the question, asked again, gets a new one.
TEST(FirstRunQuestions, ARestartedTutorialAsksAgainAndTheNewAnswerHolds) {
    AnalyticsCollector collector;
    GameHarness game(Collected(collector));
    game.Wait(3);
    game.Command("click gdprPopUpNo");
    // With TutorialCompleted left unset, this start is a first run again and the question returns.
    game.Restart(60);
    game.Wait(3);
    EXPECT_EQ(game.Store().GetString("GDPR"), "false");
    EXPECT_EQ(game.Command("active gdprPopUp"), "true\n");
    EXPECT_TRUE(collector.Requests().empty());

    game.Command("click gdprPopUpYes");
    ASSERT_TRUE(game.App().GetSystem<engine::HttpClient>()->WaitForRequests(PatientSeconds));
    EXPECT_EQ(game.Store().GetString("GDPR"), "true");
    EXPECT_EQ(Paths(collector), (std::vector<std::string>{"init", R"([{"category":"user")"}));
}

// The questions belong to the first run: a player past it who never answered is not asked, and
// the game sends nothing for them.
TEST(FirstRunQuestions, APlayerPastTheTutorialWithNoAnswerIsNotAskedAndSendsNothing) {
    AnalyticsCollector collector;
    GameHarness game(Collected(collector));
    // Sets the tutorial flag alone, leaving the question unanswered in the store.
    game.Command("store set TutorialCompleted string true");
    game.Restart(60);
    game.Wait(3);
    EXPECT_EQ(game.Command("active gdprPopUp"), "false\n");
    game.Command("quit");
    EXPECT_TRUE(collector.Requests().empty());
}

} // namespace
