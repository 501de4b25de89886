/*
 * Runs an HTTP server on its own thread that records each POST and answers it with a status and
 * body the test can change. The handler runs on the server's threads while the test calls the
 * other methods, so the requests, the answers and the holding flag are shared under one mutex.
 * HoldRequests makes handlers wait on a condition variable until Release. Stop releases them, ends
 * the server and joins its thread.
 */
#include "support/AnalyticsCollector.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <stdexcept>

namespace testing_support {

AnalyticsCollector::AnalyticsCollector()
    : _server(std::make_unique<httplib::Server>())
    , _initBody("{\"enabled\":true,\"server_ts\":" + std::to_string(ServerTs) + ",\"flags\":[]}") {
    _server->Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        Request received{request.path, request.get_header_value("Content-Type"),
                         request.get_header_value("Authorization"), request.body, false};
        // A wrong signature is only noted: the request is still recorded and answered like any
        // other.
        received.signatureValid = received.authorization == Sign(SecretKey, request.body);
        _requests.push_back(received);
        // The request is recorded before this wait, and waiting gives up the mutex, so a test can
        // see a held request and still change its answer, which is read only afterwards.
        _released.wait(lock, [this] { return !_holding; });
        const bool isInit = request.path.ends_with("/init");
        response.status = isInit ? _initStatus : _eventStatus;
        response.set_content(isInit ? _initBody : _eventBody, "application/json");
    });
    // One request per connection: a connection kept open would hold one of the server's few
    // threads while others wait.
    _server->set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known and Url is usable as soon as
    // the constructor returns.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) {
        throw std::runtime_error("the collector cannot bind a port");
    }
    _listener = std::thread([this] { _server->listen_after_bind(); });
    // The port already takes connections; the server must be running before it can be stopped.
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
}

AnalyticsCollector::~AnalyticsCollector() {
    Stop();
}

std::string AnalyticsCollector::Url() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

std::vector<std::string> AnalyticsCollector::GameSettings() const {
    return {"analytics_url=" + Url(), std::string("analytics_game_key=") + GameKey,
            std::string("analytics_secret_key=") + SecretKey};
}

void AnalyticsCollector::AnswerInitWith(int status, std::string body) {
    const std::lock_guard lock(_mutex);
    _initStatus = status;
    _initBody = std::move(body);
}

void AnalyticsCollector::AnswerEventsWith(int status, std::string body) {
    const std::lock_guard lock(_mutex);
    _eventStatus = status;
    _eventBody = std::move(body);
}

void AnalyticsCollector::HoldRequests() {
    const std::lock_guard lock(_mutex);
    _holding = true;
}

void AnalyticsCollector::Release() {
    {
        const std::lock_guard lock(_mutex);
        _holding = false;
    }
    _released.notify_all();
}

void AnalyticsCollector::Stop() {
    // Held handlers must be let go first, or the join below would wait for them forever. A second
    // call finds the thread no longer joinable and skips the rest, so the destructor may follow an
    // explicit Stop.
    Release();
    if (_listener.joinable()) {
        _server->stop();
        _listener.join();
    }
}

std::vector<AnalyticsCollector::Request> AnalyticsCollector::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

std::vector<std::string> AnalyticsCollector::Bodies() const {
    std::vector<std::string> bodies;
    // Requests takes the lock and returns a copy; locking here as well would deadlock, since the
    // mutex is not recursive.
    for (const Request& request : Requests()) {
        bodies.push_back(request.body);
    }
    return bodies;
}

std::string AnalyticsCollector::Sign(const std::string& secret, const std::string& body) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(body.data()), body.size(), digest, &length);
    // Base64 turns each started group of 3 bytes into 4 characters, plus a closing null. The 32
    // bytes of SHA-256 make 11 groups, so 44 characters are returned.
    unsigned char encoded[4 * ((EVP_MAX_MD_SIZE + 2) / 3) + 1];
    const int written = EVP_EncodeBlock(encoded, digest, static_cast<int>(length));
    return std::string(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written));
}

} // namespace testing_support
