#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testing_support {

// A small analytics service for the tests, on 127.0.0.1 at a free port: it records every
// request, checks each one's "Authorization" against HMAC-SHA256 of the body keyed with the
// secret, answers the init request with its clock and events with an empty object.
class AnalyticsCollector {
public:
    static constexpr const char* GameKey = "0123456789abcdef0123456789abcdef";
    static constexpr const char* SecretKey = "fedcba9876543210fedcba9876543210fedcba98";
    static constexpr int ServerTs = 1767600000;

    struct Request {
        std::string path;
        std::string contentType;
        std::string authorization;
        std::string body;
        bool signatureValid = false;
    };

    AnalyticsCollector();
    ~AnalyticsCollector();
    AnalyticsCollector(const AnalyticsCollector&) = delete;
    AnalyticsCollector& operator=(const AnalyticsCollector&) = delete;

    std::string Url() const;
    // The settings that point the game at this collector.
    std::vector<std::string> GameSettings() const;

    // What the init request, or an event, gets from now on.
    void AnswerInitWith(int status, std::string body);
    void AnswerEventsWith(int status, std::string body);
    // Requests are held unanswered until Release (or the collector stops).
    void HoldRequests();
    void Release();
    // Stops answering: the port refuses connections from then on.
    void Stop();

    std::vector<Request> Requests() const;
    std::vector<std::string> Bodies() const;

    // Base64 of HMAC-SHA256, computed here straight from OpenSSL, apart from the game's code.
    static std::string Sign(const std::string& secret, const std::string& body);

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _listener;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _holding = false;
    int _initStatus = 200;
    std::string _initBody;
    int _eventStatus = 200;
    std::string _eventBody = "{}";
    std::vector<Request> _requests;
};

} // namespace testing_support
