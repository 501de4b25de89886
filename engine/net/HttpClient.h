#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/app/FrameSystem.h"

namespace engine {

// Asynchronous HTTP POST requests. The transfers run on a worker thread of their own, so no
// frame waits on a server, a DNS answer or a TLS handshake; answers are handed to their
// callbacks on the main thread once per frame. TLS peers are always verified.
class HttpClient final : public FrameSystem {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Response {
        long status = 0;   // the HTTP status, 0 when no answer came
        std::string text;  // the answer's body
        std::string error; // empty when the server answered with a 2xx status
        bool Succeeded() const { return error.empty(); }
    };
    using Callback = std::function<void(const Response&)>;

    static constexpr double DefaultTimeoutSeconds = 10.0;
    // Answers are small records; a longer one is cut off and reported as an error, so that no
    // server can make a frame parse or log megabytes.
    static constexpr std::size_t MaxAnswerBytes = 16 * 1024;
    static constexpr double QuitWaitSeconds = 1.0;

    // A request that has not finished after `timeoutSeconds` fails with a time-out.
    explicit HttpClient(double timeoutSeconds = DefaultTimeoutSeconds);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts sending `body` to `url`; `onAnswer` runs on the main thread with the answer or the
    // error, unless the client is destroyed first.
    void Post(std::string url, std::string body, Headers headers, Callback onAnswer);
    // Requests posted whose callback has not run yet.
    std::size_t InFlightCount() const { return _callbacks.size(); }
    double GetTimeoutSeconds() const { return _timeoutSeconds; }

    // Runs the callbacks of the answers that have arrived.
    void DeliverAnswers();
    // Delivers answers as they arrive until nothing is in flight or `maxSeconds` of real time
    // have passed; true when nothing is left in flight.
    bool WaitForRequests(double maxSeconds);

    void BeginFrame() override { DeliverAnswers(); }
    // The last requests (the end of a session) get a moment to go out.
    void OnQuit() override { WaitForRequests(QuitWaitSeconds); }

private:
    class Worker;
    // libcurl and its TLS library, and the worker thread, start with the first request: a game
    // that sends none (no consent to analytics) never sets them up.
    Worker& StartedWorker();

    double _timeoutSeconds;
    std::unique_ptr<Worker> _worker;
    std::unordered_map<std::uint64_t, Callback> _callbacks;
    std::uint64_t _nextId = 1;
};

} // namespace engine
