#pragma once

#include <cstdint>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class Component;
class Time;

// Identifies a started routine, so that its component can stop it.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Runs every live routine: resumes each one whose wait is over.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time)
        : _time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait, then keeps it until it ends or is stopped.
    RoutineHandle Start(const Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // Step 5 of the frame: routines waiting on time, frames or a condition.
    void ResumeDue();
    // Step 8 of the frame: routines waiting for the end of the frame.
    void ResumeEndOfFrame();

private:
    struct Entry {
        std::uint64_t id;
        const Component* owner;
        Routine::Handle handle; // the outermost coroutine
        bool stopped;
    };

    static Routine::Handle Innermost(Routine::Handle outer);
    bool IsDue(RoutineWait& wait, bool endOfFrame) const;
    void Arm(RoutineWait& wait);
    // Resumes the innermost coroutine, starts fresh children and hands finished ones back to
    // their parents, until the routine waits again or ends.
    void Advance(std::uint64_t id, Routine::Handle outer);
    void Settle(std::uint64_t id, Routine::Handle outer);
    bool IsStopped(std::uint64_t id) const;
    void Resume(bool endOfFrame);
    void Collect();

    const Time& _time;
    std::vector<Entry> _entries;
    std::uint64_t _nextId = 1;
    int _resumeDepth = 0;
    bool _someEnded = false; // a routine ended or was stopped since the last collection
    // A routine began to wait for the end of the frame since that pass last ran; most frames
    // none does, and the pass is skipped.
    bool _endOfFrameWaited = false;
};

} // namespace engine
