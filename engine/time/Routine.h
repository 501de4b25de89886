#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Seconds, Frames, EndOfFrame, Until, Routine };

    Kind kind = Kind::None;
    float seconds = 0.0f;            // Seconds: how long, from when the routine suspended
    int frames = 0;                  // Frames: how many frames, likewise
    std::function<bool()> predicate; // Until
    void* child = nullptr;           // Routine: the nested routine's frame, which must finish first
    // Set by the scheduler when it turns the relative wait into the moment to wake at.
    bool armed = false;
    double wakeTime = 0.0;
    std::int64_t wakeFrame = 0;
};

// A routine: a C++20 coroutine run by the frame loop, started and stopped by its component.
//
//     engine::Routine Fade() {
//         while (volume < 1.0f) { volume += Dt(); co_await engine::NextFrame{}; }
//         co_await engine::WaitForSeconds{0.5f};
//     }
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        void* parent = nullptr; // the routine awaiting this one, if nested
        bool started = false;
        bool finished = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle)
        : _handle(handle) {}
    Routine(Routine&& other) noexcept
        : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(_handle, {}); }
    bool IsValid() const { return static_cast<bool>(_handle); }

    // Awaiting a routine inside another runs it to its end first.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const noexcept {}

private:
    Handle _handle;
};

// Awaitables. The scheduler reads what they ask for from the routine's promise.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct WaitFrames {
    int frames;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

} // namespace engine
