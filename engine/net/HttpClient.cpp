/*
 * Splits the work between two threads. Post files the callback under a new id on the calling
 * thread and queues the request for the worker, which drives all transfers through one libcurl
 * multi handle and queues an answer with the same id. DeliverAnswers takes those answers and runs
 * the matching callbacks. One mutex guards both queues and the stop flag; callbacks stay off the
 * worker, and failures to start a request come back as answers too.
 */
#include "engine/net/HttpClient.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <curl/curl.h>
#include <map>
#include <mutex>
#include <thread>

namespace engine {
namespace {

struct Request {
    std::uint64_t id;
    std::string url;
    std::string body;
    HttpClient::Headers headers;
};

struct Answer {
    std::uint64_t id;
    HttpClient::Response response;
};

// One request while libcurl works on it; owned by the worker thread.
struct Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string answer;
    bool answerTooLong = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // Runs on failed starts as well, when either pointer may still be null; libcurl accepts null
    // in both calls. The handle must have left the multi handle by now.
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

std::size_t KeepAnswer(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    // The limit is on the total so far: with 16000 bytes held, a chunk of 500 would make 16500,
    // above 16384, and is refused whole.
    if (transfer.answer.size() + length > HttpClient::MaxAnswerBytes) {
        transfer.answerTooLong = true;
        return 0; // libcurl ends the transfer with a write error
    }
    transfer.answer.append(data, length);
    return length;
}

// A header that would break the request apart (a line break in it, or no name) is refused.
bool IsSafeHeader(const std::pair<std::string, std::string>& header) {
    const auto& [name, value] = header;
    return !name.empty() && name.find_first_of(":\r\n") == std::string::npos &&
           value.find_first_of("\r\n") == std::string::npos;
}

// The global set-up is per process, so several clients share this one call.
void InitialiseLibraryOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

// The worker thread: it alone touches libcurl's handles. The main thread hands it requests and
// takes answers back through the queues below.
class HttpClient::Worker {
public:
    // At least one millisecond, because libcurl reads a time-out of 0 as no time-out: 0.0004
    // seconds would round to 0 and becomes 1.
    explicit Worker(double timeoutSeconds)
        : _timeoutMilliseconds(std::max(1L, std::lround(timeoutSeconds * 1000.0)))
        , _multi(curl_multi_init())
        , _thread([this] { Run(); }) {}

    ~Worker() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        // Without this the worker could sit in its poll for up to a second before seeing the flag.
        // The join must come before the multi handle is freed, as the worker still uses it.
        curl_multi_wakeup(_multi);
        _thread.join();
        curl_multi_cleanup(_multi);
    }

    void Submit(Request request) {
        {
            const std::lock_guard lock(_mutex);
            _requests.push_back(std::move(request));
        }
        curl_multi_wakeup(_multi);
    }

    std::vector<Answer> TakeAnswers() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_answers, {});
    }

    // False when the deadline passed first.
    bool WaitForAnswer(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(_mutex);
        return _answered.wait_until(lock, deadline, [this] { return !_answers.empty(); });
    }

private:
    void Run() {
        while (true) {
            std::vector<Request> fresh;
            {
                const std::lock_guard lock(_mutex);
                if (_stopping) {
                    break;
                }
                // Taken out under the lock but started after it is released: Start may call
                // Finish, which locks the same mutex and would deadlock.
                fresh = std::exchange(_requests, {});
            }
            for (Request& request : fresh) {
                Start(std::move(request));
            }
            int running = 0;
            curl_multi_perform(_multi, &running);
            CollectFinished();
            // Sleeps until a socket is ready, a libcurl timer is due or a wake-up comes, for one
            // second at most. A wake-up sent before the poll begins still ends it, so a request
            // queued in the meantime is not left waiting.
            curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
        }
        // On stopping, unfinished transfers are detached before their handles are freed, and their
        // requests get no answer.
        for (auto& [easy, transfer] : _transfers) {
            curl_multi_remove_handle(_multi, easy);
        }
        _transfers.clear();
    }

    void Start(Request request) {
        auto transfer = std::make_unique<Transfer>();
        transfer->id = request.id;
        transfer->body = std::move(request.body);
        for (const auto& header : request.headers) {
            if (!IsSafeHeader(header)) {
                Finish(request.id, Response{0, "", "refused a header with a line break or without a name"});
                return;
            }
            transfer->headers =
                curl_slist_append(transfer->headers, (header.first + ": " + header.second).c_str());
        }
        // No "Expect: 100-continue" round trip before the body.
        transfer->headers = curl_slist_append(transfer->headers, "Expect:");
        transfer->easy = curl_easy_init();
        if (transfer->easy == nullptr || transfer->headers == nullptr) {
            Finish(request.id, Response{0, "", "cannot start a web request"});
            return;
        }
        CURL* easy = transfer->easy;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl does not copy the body, unlike the URL. It therefore lives in the heap-allocated
        // Transfer, whose address stays the same when its unique_ptr moves into the map.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
        // An explicit size lets the body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, KeepAnswer);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, _timeoutMilliseconds);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A name lookup still running when the request ends (its time-out, or the game quitting)
        // is left to finish on its own thread, which then frees what it holds: the worker never
        // waits for a resolver that hangs, so quitting never does.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        if (curl_multi_add_handle(_multi, easy) != CURLM_OK) {
            Finish(request.id, Response{0, "", "cannot start a web request"});
            return;
        }
        _transfers.emplace(easy, std::move(transfer));
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            const auto found = _transfers.find(message->easy_handle);
            Transfer& transfer = *found->second;
            Response response;
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
            // The result is read before the handle is removed below, since removing it invalidates
            // the message.
            response.error = Describe(message->data.result, transfer, response.status);
            response.text = std::move(transfer.answer);
            const std::uint64_t id = transfer.id;
            curl_multi_remove_handle(_multi, transfer.easy);
            // Destroys the Transfer, so the answer and the id have been taken out of it
            // beforehand.
            _transfers.erase(found);
            Finish(id, std::move(response));
        }
    }

    static std::string Describe(CURLcode result, const Transfer& transfer, long status) {
        // Checked first, because libcurl itself would report only a write error here.
        if (transfer.answerTooLong) {
            return "the answer is longer than " + std::to_string(MaxAnswerBytes) + " bytes";
        }
        if (result != CURLE_OK) {
            return transfer.errorText[0] != '\0' ? std::string(transfer.errorText)
                                                 : curl_easy_strerror(result);
        }
        // Redirects are not followed, so a 301 ends up here as an error just like a 404.
        if (status < 200 || status >= 300) {
            return "HTTP status " + std::to_string(status);
        }
        return {};
    }

    // Must be called without the mutex held, since it takes it itself.
    void Finish(std::uint64_t id, Response response) {
        {
            const std::lock_guard lock(_mutex);
            _answers.push_back(Answer{id, std::move(response)});
        }
        _answered.notify_all();
    }

    const long _timeoutMilliseconds;
    CURLM* const _multi;
    std::map<CURL*, std::unique_ptr<Transfer>> _transfers; // worker thread only
    std::mutex _mutex;
    std::condition_variable _answered;
    std::vector<Request> _requests; // guarded by _mutex
    std::vector<Answer> _answers;   // guarded by _mutex
    bool _stopping = false;         // guarded by _mutex
    std::thread _thread;            // last: it starts once everything above exists
};

// Zero, negative, infinite and NaN time-outs all fall back to the default.
HttpClient::HttpClient(double timeoutSeconds)
    : _timeoutSeconds(std::isfinite(timeoutSeconds) && timeoutSeconds > 0.0 ? timeoutSeconds
                                                                            : DefaultTimeoutSeconds) {}

// Defined here, where Worker is a complete type, as the unique_ptr needs to delete it.
HttpClient::~HttpClient() = default;

HttpClient::Worker& HttpClient::StartedWorker() {
    if (!_worker) {
        InitialiseLibraryOnce();
        _worker = std::make_unique<Worker>(_timeoutSeconds);
    }
    return *_worker;
}

void HttpClient::Post(std::string url, std::string body, Headers headers, Callback onAnswer) {
    const std::uint64_t id = _nextId++;
    _callbacks.emplace(id, std::move(onAnswer));
    StartedWorker().Submit(Request{id, std::move(url), std::move(body), std::move(headers)});
}

void HttpClient::DeliverAnswers() {
    // Every request keeps its entry until answered: none, no answer to wait for (nor a lock to take,
    // nor perhaps a worker yet).
    if (_callbacks.empty()) {
        return;
    }
    // The answers have left the queue and the lock is released, so a callback may post a new
    // request.
    for (Answer& answer : _worker->TakeAnswers()) {
        // The entry leaves the map before its callback runs: a Post from inside cannot disturb it,
        // and the request no longer counts as in flight. An empty callback is skipped.
        auto entry = _callbacks.extract(answer.id);
        if (!entry.empty() && entry.mapped()) {
            entry.mapped()(answer.response);
        }
    }
}

bool HttpClient::WaitForRequests(double maxSeconds) {
    // One deadline covers the whole wait, however many answers arrive. A negative time counts as
    // 0, which still delivers what is already there.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(std::max(maxSeconds, 0.0)));
    DeliverAnswers();
    // Entries in the map mean that Post has run and the worker exists. Requests posted by
    // callbacks are waited for as well, until the same deadline.
    while (!_callbacks.empty() && _worker->WaitForAnswer(deadline)) {
        DeliverAnswers();
    }
    return _callbacks.empty();
}

} // namespace engine
