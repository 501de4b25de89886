/*
 * Drives the HTTP client against small local collector servers and checks what reaches the server
 * as well as what comes back. Requests are queued with Post, and their callbacks run later on the
 * thread that calls WaitForRequests, so a test posts first, then waits, then reads what the
 * callbacks wrote. The collectors are set up before the post, to refuse, fail, answer too much or
 * hold back. Callbacks write to locals of the test by reference, so those locals are declared
 * before the client that may call back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/net/HttpClient.h"
#include "support/AnalyticsCollector.h"

namespace {

using engine::HttpClient;
using testing_support::AnalyticsCollector;

// An upper limit for slow machines, not an expected duration.
constexpr double PatientSeconds = 10.0;

// Posts one request and waits (bounded) for its answer.
std::optional<HttpClient::Response> PostAndWait(HttpClient& client, const std::string& url,
                                                HttpClient::Headers headers = {}) {
    // Stays empty when the wait ends without the callback having run, so callers can tell "no
    // answer" from an answer that carries an error.
    std::optional<HttpClient::Response> answer;
    client.Post(url, "{}", std::move(headers),
                [&](const HttpClient::Response& response) { answer = response; });
    client.WaitForRequests(PatientSeconds);
    return answer;
}

TEST(HttpClient, SendsSeveralRequestsAtOnceAndAnswersOnTheMainThreadWhenPolled) {
    AnalyticsCollector collector;
    HttpClient client;
    std::vector<HttpClient::Response> answers;
    std::vector<std::thread::id> threads;
    for (const char* body : {"first", "second", "third"}) {
        client.Post(collector.Url() + "/v2/key/init", body,
                    {{"Content-Type", "application/json"}, {"Authorization", "abc="}},
                    [&](const HttpClient::Response& response) {
                        answers.push_back(response);
                        threads.push_back(std::this_thread::get_id());
                    });
    }
    // A request counts as in flight until its callback has run, so the count is still three even
    // if the server has already answered.
    EXPECT_EQ(client.InFlightCount(), 3u);
    EXPECT_TRUE(answers.empty()) << "answers wait for the frame's poll";

    ASSERT_TRUE(client.WaitForRequests(PatientSeconds));
    ASSERT_EQ(answers.size(), 3u);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_TRUE(answers[i].Succeeded()) << answers[i].error;
        EXPECT_EQ(answers[i].status, 200);
        EXPECT_NE(answers[i].text.find("\"server_ts\":"), std::string::npos);
        EXPECT_EQ(threads[i], std::this_thread::get_id());
    }
    const auto received = collector.Requests();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].contentType, "application/json");
    EXPECT_EQ(received[0].authorization, "abc=");
    std::vector<std::string> bodies = collector.Bodies();
    // The three requests run side by side and may arrive in any sequence, so the bodies are
    // compared sorted.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(HttpClient, ReportsEveryKindOfFailureAsAnError) {
    AnalyticsCollector stopped;
    stopped.Stop();
    AnalyticsCollector failing;
    failing.AnswerInitWith(500, "{\"error\":\"broken\"}");
    AnalyticsCollector chatty;
    // One byte over the limit, the smallest answer that must be refused.
    chatty.AnswerInitWith(200, std::string(HttpClient::MaxAnswerBytes + 1, 'x'));
    AnalyticsCollector untouched;

    struct Case {
        const char* what;
        std::string url;
        HttpClient::Headers headers;
        long status;
        std::string text;
    };
    // Status 0 means that no HTTP answer came at all. The overlong answer still reports 200,
    // because its status line arrived before the body was given up. An empty expected text is not
    // compared.
    const Case cases[] = {
        {"refused connection", stopped.Url() + "/v2/key/init", {}, 0, ""},
        {"error status", failing.Url() + "/v2/key/init", {}, 500, "{\"error\":\"broken\"}"},
        {"answer too long", chatty.Url() + "/v2/key/init", {}, 200, ""},
        {"header with a line break",
         untouched.Url() + "/v2/key/init",
         {{"Authorization", "x\r\nHost: elsewhere"}},
         0,
         ""},
        {"header without a name", untouched.Url() + "/v2/key/init", {{"", "x"}}, 0, ""},
        {"not a web address", "file:///etc/passwd", {}, 0, ""},
        {"unparsable address", "http://[bad", {}, 0, ""},
    };
    for (const Case& c : cases) {
        HttpClient client;
        const std::optional<HttpClient::Response> answer = PostAndWait(client, c.url, c.headers);
        ASSERT_TRUE(answer.has_value()) << c.what;
        EXPECT_FALSE(answer->Succeeded()) << c.what;
        EXPECT_FALSE(answer->error.empty()) << c.what;
        EXPECT_EQ(answer->status, c.status) << c.what;
        if (!c.text.empty()) {
            EXPECT_EQ(answer->text, c.text) << c.what;
        }
        EXPECT_EQ(client.InFlightCount(), 0u) << c.what;
    }
    // Both bad-header cases point at this collector, so a single recorded request would show that
    // a header was checked too late.
    EXPECT_TRUE(untouched.Requests().empty()) << "a refused header sends nothing";
}

TEST(HttpClient, GivesUpOnAServerThatDoesNotAnswerInTime) {
    AnalyticsCollector collector;
    collector.HoldRequests();
    // Far shorter than PatientSeconds, so the client's own timeout ends the request and the
    // callback still delivers an answer.
    HttpClient client(0.2);
    const std::optional<HttpClient::Response> answer = PostAndWait(client, collector.Url() + "/v2/key/init");
    // Released before the first ASSERT, which would leave the test early on failure.
    collector.Release();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->status, 0);
    EXPECT_NE(answer->error.find("timed out"), std::string::npos) << answer->error;
}

TEST(HttpClient, WaitingIsBoundedAndAClientGoneEarlyCallsNoOneBack) {
    AnalyticsCollector collector;
    collector.HoldRequests();
    bool called = false;
    {
        // The client's timeout is long on purpose: the wait of 0.05 must run out first, with the
        // request still open when the block ends and destroys the client.
        HttpClient client(60.0);
        client.Post(collector.Url() + "/v2/key/init", "{}", {},
                    [&](const HttpClient::Response&) { called = true; });
        EXPECT_FALSE(client.WaitForRequests(0.05));
        EXPECT_EQ(client.InFlightCount(), 1u);
    }
    collector.Release();
    EXPECT_FALSE(called);
}

} // namespace
