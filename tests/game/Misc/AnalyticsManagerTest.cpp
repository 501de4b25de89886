#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/net/HttpClient.h"
#include "engine/platform/DeviceInfo.h"
#include "game/Misc/AnalyticsManager.h"
#include "game/Misc/AppManager.h"
#include "game/Utils/Constants.h"
#include "support/AnalyticsCollector.h"
#include "support/GameHarness.h"

namespace {

using testing_support::AnalyticsCollector;
using testing_support::GameHarness;

// An upper bound for a wait, not a delay: a request still open after this time fails the test
// instead of hanging it.
constexpr double PatientSeconds = 10.0;

// Puts each value in place of its name, one name after another in the map's sorted order, so text
// put in for an earlier name is still searched for the later ones. Names must not be empty,
// because an empty string is found at every position and the loop would not end.
std::string Replace(std::string text, const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values) {
        // The search goes on behind the inserted value, so a value that contains its own name is
        // not replaced again and again.
        for (std::size_t at = text.find(name); at != std::string::npos;
             at = text.find(name, at + value.size())) {
            text.replace(at, name.size(), value);
        }
    }
    return text;
}

// The event id of an event body, or "" for another kind of body.
std::string EventId(const std::string& body) {
    const std::string marker = "\"event_id\":\"";
    const std::size_t start = body.find(marker);
    if (start == std::string::npos) {
        return "";
    }
    const std::size_t from = start + marker.size();
    // Reads up to the next quote, so "event_id":"level_up:2" gives level_up:2. Escaped quotes are
    // not handled. Without a closing quote the length becomes huge and substr cuts it at the end
    // of the body.
    return body.substr(from, body.find('"', from) - from);
}

class Analytics : public ::testing::Test {
protected:
    // The extra settings go behind the collector's own; the test of an unreachable service passes
    // another analytics_url this way.
    void Boot(const std::vector<std::string>& extraSettings = {}) {
        GameHarness::Options options;
        options.settings = collector.GameSettings();
        options.settings.insert(options.settings.end(), extraSettings.begin(), extraSettings.end());
        // The new game is built before the assignment destroys the one held, so tests that boot in
        // a loop reset the pointer first to keep two games from overlapping.
        game = std::make_unique<GameHarness>(options);
        SayYes();
    }

    // What the consent popup does on "yes".
    void SayYes() {
        // The answer is stored before the client is told, because the client goes by the stored
        // value: a later test stops the sending by changing nothing but this key.
        game->Command("store set GDPR string true");
        Client().OnConsentGiven();
    }

    engine::HttpClient& Http() { return *game->App().GetSystem<engine::HttpClient>(); }
    // Looked up on each call, so that a test reaches the client of the latest start and keeps no
    // reference from before a restart.
    game::AnalyticsManager& Client() { return game::AppManager::instance->GetAnalyticsManager(); }
    // The fatal assertion leaves just this helper. The test is marked as failed but carries on
    // with its next line.
    void AwaitAnswers() { ASSERT_TRUE(Http().WaitForRequests(PatientSeconds)); }

    // A body as the wire format spells it, with this session's values put in.
    std::string Expected(const std::string& pattern, long long clientTs) {
        const engine::DeviceInfo device = engine::DeviceInfo::OfThisMachine();
        // The session id and number come from the client itself, since a test cannot know them
        // beforehand. The time is passed in by the test, so a wrong client clock shows up as a
        // difference in the body.
        return Replace(pattern, {{"{user}", game->Store().GetString(game::Constants::USER_ID)},
                                 {"{ts}", std::to_string(clientTs)},
                                 {"{session}", Client().GetSessionId()},
                                 {"{num}", std::to_string(Client().GetSessionNum())},
                                 {"{os}", device.osVersion},
                                 {"{maker}", device.manufacturer},
                                 {"{device}", device.model},
                                 {"{build}", game->App().GetVersion()}});
    }

    std::vector<std::string> EventIds() {
        std::vector<std::string> ids;
        for (const std::string& body : collector.Bodies()) {
            if (const std::string id = EventId(body); !id.empty()) {
                ids.push_back(id);
            }
        }
        // Requests under way together may arrive in another order than they were sent, so the ids
        // are compared sorted. Duplicates stay in, which makes an event sent twice fail the
        // comparison.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    std::size_t LogCount(const std::string& fragment) { return game->Log().Count(fragment); }

    // Declared before the game and therefore destroyed after it, so the service still exists while
    // the game shuts down.
    AnalyticsCollector collector;
    std::unique_ptr<GameHarness> game;
};

// The fields that end every event body. A test puts the opening [{ and the event's own fields in
// front, and this part closes them with }]. Bodies are compared character by character, so the
// spacing matters, including the missing space after client_ts.
const std::string Common =
    R"("user_id":"{user}", "v":2, "client_ts":{ts},"sdk_version":"rest api v2", )"
    R"("session_id":"{session}", "session_num":{num}, "os_version":"{os}", )"
    R"("manufacturer":"{maker}", "platform":"linux", "build":"{build}", "device":"{device}"}])";

TEST_F(Analytics, AnnouncesTheStartThenStartsTheSessionOnTheServerClock) {
    Boot();
    // Checked before waiting: the session start needs the answer to init, so it cannot be under
    // way yet.
    EXPECT_EQ(Http().InFlightCount(), 1u) << "the init request leaves with the start";
    AwaitAnswers();

    const auto requests = collector.Requests();
    ASSERT_EQ(requests.size(), 2u);
    const std::string path = std::string("/v2/") + AnalyticsCollector::GameKey;
    EXPECT_EQ(requests[0].path, path + "/init");
    // The init pattern has no {ts}, so the time passed here has no effect.
    EXPECT_EQ(requests[0].body,
              Expected(R"({"platform":"linux", "os_version":"{os}", "sdk_version":"rest api v2"})", 0));
    EXPECT_EQ(requests[1].path, path + "/events");
    EXPECT_EQ(requests[1].body, Expected(R"([{"category":"user", )" + Common, AnalyticsCollector::ServerTs));
    for (const auto& request : requests) {
        EXPECT_TRUE(request.signatureValid) << request.body;
        EXPECT_EQ(request.contentType, "application/json");
    }
    EXPECT_EQ(Client().GetClientTs(), AnalyticsCollector::ServerTs);
    EXPECT_EQ(Client().GetSessionNum(), 1);
    EXPECT_EQ(LogCount("json:" + requests[0].body), 1u);
    EXPECT_EQ(LogCount("url:" + collector.Url() + path + "/init"), 1u);
    EXPECT_EQ(LogCount("TrackSessionStarted"), 1u);
    EXPECT_EQ(LogCount(AnalyticsCollector::SecretKey), 0u) << "the secret never reaches the log";
}

TEST_F(Analytics, StampsEventsWithTheRunningClientTime) {
    Boot();
    AwaitAnswers();
    game->RunFrames(90); // 1.5 seconds
    // Both events are sent without a wait between them, so the checks below search the bodies
    // instead of relying on positions.
    Client().ReportLevelUp(2);
    Client().TrackEvent("progression", "Start:world", 3);
    AwaitAnswers();

    const std::vector<std::string> bodies = collector.Bodies();
    // 1.5 seconds after the server time the stamp has moved by 1: the fraction is cut off, where
    // rounding would give 2.
    const long long ts = AnalyticsCollector::ServerTs + 1;
    EXPECT_NE(std::find(bodies.begin(), bodies.end(),
                        Expected(R"([{"category":"design", "event_id":"level_up:2", )" + Common, ts)),
              bodies.end());
    EXPECT_NE(
        std::find(
            bodies.begin(), bodies.end(),
            Expected(R"([{"category":"progression", "event_id":"Start:world", "attempt_num":3, )" + Common,
                     ts)),
        bodies.end());
    for (const auto& request : collector.Requests()) {
        EXPECT_TRUE(request.signatureValid) << request.body;
    }
}

TEST_F(Analytics, EachReportSendsItsDesignEvent) {
    Boot();
    AwaitAnswers();
    game::AnalyticsManager& client = Client();
    client.ReportMinigamePlayed("Match3");
    client.ReportPomblePurchased(4);
    client.ReportBestiePurchased(12);
    client.ReportDancePurchased(3);
    client.ReportCostumePurchased(7);
    client.ReportLevelUp(20);
    client.ReportAdPlayed("Double cones from minigame");
    client.ReportNotificationClicked("sleep_reminder");
    client.ReportTutorialStepCompleted("5");
    client.ReportDailyChallengeCompleted(3);
    client.ReportARStarted();
    client.ReportARModeStarted("feed_pomble");
    client.ReportCandyUsed("sleep");
    client.ReportDailyRewardCompleted();
    EXPECT_EQ(Http().InFlightCount(), 14u) << "one request per report, sent at once";
    AwaitAnswers();

    // An id is the event name, a colon and the value. Two differ: ar_started has no value, and
    // daily_reward_completed has the fixed value true although its report takes no argument.
    std::vector<std::string> expected = {
        "minigame_played:Match3",
        "pomble_purchased:4",
        "bestie_purchased:12",
        "dance_purchased:3",
        "costume_purchased:7",
        "level_up:20",
        "ad_played:Double cones from minigame",
        "notification_clicked:sleep_reminder",
        "tutorial_step_completed:5",
        "daily_challenge_completed:3",
        "ar_started",
        "ar_mode_started:feed_pomble",
        "candy_used:sleep",
        "daily_reward_completed:true",
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(EventIds(), expected);
    for (const auto& request : collector.Requests()) {
        EXPECT_TRUE(request.signatureValid) << request.body;
        // Skips the init and session start bodies, which carry no event id.
        if (!EventId(request.body).empty()) {
            EXPECT_TRUE(request.body.starts_with(R"([{"category":"design", "event_id":")")) << request.body;
            EXPECT_EQ(request.body.find("attempt_num"), std::string::npos) << request.body;
        }
    }
}

TEST_F(Analytics, EndsTheSessionOnQuit) {
    Boot();
    AwaitAnswers();
    // The half second makes sure that the length and the time stamp are both cut to 2 and not
    // rounded to 3.
    game->RunFrames(150); // 2.5 seconds
    game->App().Quit();   // waits for the last request

    const std::vector<std::string> bodies = collector.Bodies();
    // Init, session start and session end, in that order, since each was finished or waited for
    // before the next.
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[2], Expected(R"([{"category":"session_end", "length":2, )" + Common,
                                  AnalyticsCollector::ServerTs + 2));
    EXPECT_TRUE(collector.Requests()[2].signatureValid);
    EXPECT_EQ(LogCount("Application ending after 2 seconds"), 1u);
}

TEST_F(Analytics, NumbersTheSessionsOfEveryStart) {
    Boot();
    AwaitAnswers();
    const std::string firstSession = Client().GetSessionId();
    game->Command("store set TutorialCompleted string true"); // else the next start wipes the store
    // Consent is not given again: the stored answer survives the restart and the second run sends
    // its init by itself.
    game->Restart(60);
    AwaitAnswers();

    EXPECT_EQ(game->Store().GetInt(game::Constants::SESSION_NUMBER), 2);
    EXPECT_EQ(Client().GetSessionNum(), 2);
    EXPECT_NE(Client().GetSessionId(), firstSession);
    const std::vector<std::string> bodies = collector.Bodies();
    ASSERT_EQ(bodies.size(), 5u); // init, start, end of the first run; init, start of the second
    // Expected would fill in the session that is running now, so the bodies of the first run are
    // checked by a fragment with the id saved before the restart.
    EXPECT_NE(bodies[1].find("\"session_id\":\"" + firstSession + "\", \"session_num\":1, "),
              std::string::npos);
    EXPECT_NE(bodies[2].find("\"session_id\":\"" + firstSession + "\", \"session_num\":1, "),
              std::string::npos);
    EXPECT_EQ(bodies[4], Expected(R"([{"category":"user", )" + Common, AnalyticsCollector::ServerTs));
}

// With a fixed seed every start replays the draws of the first, which named the player; a start
// that finds the tutorial broken off begins afresh but keeps the player.
TEST_F(Analytics, NoSessionIsNamedLikeThePlayer) {
    Boot();
    const std::string player = game->Store().GetString(game::Constants::USER_ID);
    EXPECT_EQ(Client().GetSessionId().size(), 36u);
    EXPECT_NE(Client().GetSessionId(), player);
    // This start finds the tutorial unfinished and empties the store; the one after the next
    // command finds it finished and keeps the store. The session id must differ from the player's
    // id on both paths.
    game->Restart(60);
    EXPECT_EQ(game->Store().GetString(game::Constants::USER_ID), player);
    EXPECT_NE(Client().GetSessionId(), player);
    game->Command("store set TutorialCompleted string true");
    game->Restart(60);
    EXPECT_NE(Client().GetSessionId(), player);
}

TEST_F(Analytics, ADeveloperBuildSendsAndLogsNothing) {
    // Boot still gives consent, so it is the developer setting alone that holds the requests back.
    Boot({"dev_mode=1"});
    Client().ReportLevelUp(2);
    EXPECT_EQ(Http().InFlightCount(), 0u);
    game->App().Quit();
    EXPECT_TRUE(collector.Requests().empty());
    EXPECT_EQ(LogCount("json:"), 0u);
    EXPECT_EQ(LogCount("url:"), 0u);
    // The session is counted even though nothing is sent about it.
    EXPECT_EQ(game->Store().GetInt(game::Constants::SESSION_NUMBER), 1);
}

TEST_F(Analytics, SendsNothingOnceThePlayerRefusedDataCollection) {
    Boot();
    AwaitAnswers();
    const std::string refusal = "[AnalyticsManager] the player refused data collection: nothing is sent";
    game->Command("store set GDPR string false");
    Client().ReportLevelUp(2);
    Client().ReportARStarted();
    EXPECT_EQ(Http().InFlightCount(), 0u);
    EXPECT_EQ(LogCount(refusal), 1u) << "said once";

    // No session end for this run, no init for the next, although the tutorial was left
    // unfinished and that start empties the store.
    game->Restart(60);
    EXPECT_EQ(game->Store().GetString(game::Constants::GDPR), "false");
    EXPECT_EQ(Http().InFlightCount(), 0u);
    EXPECT_EQ(LogCount(refusal), 1u);
    // The two are the init and session start from before the refusal.
    EXPECT_EQ(collector.Requests().size(), 2u);

    game->Command("store set GDPR string true");
    Client().ReportLevelUp(2);
    AwaitAnswers();
    // Storing the consent again is enough to resume. The level-up reported during the refusal is
    // dropped and not sent later, or the id would appear twice.
    EXPECT_EQ(EventIds(), std::vector<std::string>{"level_up:2"});
}

// Whatever goes wrong with the service, the game goes on as before: logged, dropped, no session
// start, later events still sent with no server time.
TEST_F(Analytics, AFailingServiceLeavesTheGameAsItWas) {
    struct Case {
        const char* what;
        int status;
        std::string answer;
        // An error status is logged as an error. An answer with status 200 that cannot be used is
        // not, though it leaves the clock just as unset.
        bool logsError;
    };
    const Case cases[] = {
        {"error status", 500, R"({"server_ts":1767600000})", true},
        {"answer that is not JSON", 200, "<html>busy</html>", false},
        {"JSON without the server time", 200, R"({"enabled":true})", false},
        {"server time that is not a number", 200, R"({"server_ts":"1767600000"})", false},
        {"server time of zero", 200, R"({"server_ts":0})", false},
        {"a JSON array", 200, R"([1767600000])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before Boot, because init leaves during Boot.
        collector.AnswerInitWith(c.status, c.answer);
        // The collector outlives each game and keeps the requests of earlier cases, so the case
        // counts from here.
        const std::size_t before = collector.Requests().size();
        Boot();
        AwaitAnswers();
        EXPECT_EQ(Client().GetClientTs(), 0.0);
        EXPECT_EQ(LogCount("TrackSessionStarted"), 0u);
        EXPECT_EQ(LogCount("www error: "), c.logsError ? 1u : 0u);
        // With no server time the clock does not run: after these frames the event is still
        // stamped 0.
        game->RunFrames(60);
        Client().ReportLevelUp(2);
        AwaitAnswers();
        const auto requests = collector.Requests();
        // Init and the level-up; a session start would make it three.
        ASSERT_EQ(requests.size(), before + 2);
        EXPECT_EQ(requests.back().body,
                  Expected(R"([{"category":"design", "event_id":"level_up:2", )" + Common, 0));
        game.reset();
    }
}

TEST_F(Analytics, AnUnreachableOrHungServiceCostsTheGameNothing) {
    Boot();
    AwaitAnswers();
    game->Wait(2);
    // The reference is the store of a run with a working service and the same waiting time.
    // Comparing whole dumps relies on runs being repeatable, so both waits have to stay equal.
    const std::string expectedState = game->Command("store dump");
    game.reset();

    struct Case {
        const char* what;
        std::vector<std::string> settings;
    };
    AnalyticsCollector hung;
    hung.HoldRequests();
    AnalyticsCollector gone;
    gone.Stop();
    // The stopped collector gives an address that refuses connections. The held one accepts a
    // request and does not answer, so the short time-out ends it well before the test's own
    // patience does.
    for (const Case& c :
         {Case{"refused connection", {"analytics_url=" + gone.Url()}},
          Case{"server past the time-out", {"analytics_url=" + hung.Url(), "http_timeout_seconds=0.2"}}}) {
        SCOPED_TRACE(c.what);
        Boot(c.settings);
        AwaitAnswers();
        EXPECT_EQ(Client().GetClientTs(), 0.0);
        EXPECT_EQ(LogCount("www error: "), 1u);
        EXPECT_EQ(LogCount("www text: "), 1u);
        EXPECT_EQ(LogCount("TrackSessionStarted"), 0u);
        game->Wait(2);
        EXPECT_EQ(game->Command("store dump"), expectedState);
        game.reset();
    }
    // Lets the held requests go before the collector is destroyed at the end of the test.
    hung.Release();
}

TEST_F(Analytics, LevelUpsAndCandyForEnergyAreReported) {
    Boot();
    AwaitAnswers();
    game::AppManager& hub = *game::AppManager::instance;
    EXPECT_TRUE(hub.PayCandyForEnergy()) << "free during the tutorial, and not reported";
    game->Command("store set SleepMeter int 20");
    game->Command("store set TutorialCompleted string true");
    game->Command("background 36000"); // a night away: the sleep pays enough XP for level 2
    EXPECT_EQ(game->Store().GetInt(game::Constants::PLAYER_LEVEL), 2);
    EXPECT_TRUE(hub.PayCandyForEnergy());
    AwaitAnswers();
    // One candy event for two payments: the free one left no trace. The list is in sorted order,
    // not in the order of sending.
    EXPECT_EQ(EventIds(), (std::vector<std::string>{"candy_used:sleep", "level_up:2"}));
}

} // namespace
