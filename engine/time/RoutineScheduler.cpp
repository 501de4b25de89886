/*
 * Runs coroutines across frames. An entry holds the outermost coroutine, and the chain of nested
 * waits leads to the one that actually has to go on. Start and the two resume passes go through
 * Advance and Settle, which run a routine until it waits again or ends. Stopped and ended routines
 * are only marked; Collect destroys them once _resumeDepth is back to 0, so no frame is destroyed
 * while its code is running.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {
namespace {

Routine::Handle FromAddress(void* address) {
    return Routine::Handle::from_address(address);
}

} // namespace

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : _entries) {
        entry.handle.destroy();
    }
}

// Takes over the frame from the Routine. A routine that ends during this first run gives an empty
// handle; its id 0 matches no entry, as ids start at 1.
RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
    if (!routine.IsValid()) {
        return {};
    }
    const std::uint64_t id = _nextId++;
    _entries.push_back(Entry{id, &owner, routine.Release(), false});
    const Routine::Handle handle = _entries.back().handle;
    // A count rather than a flag, because a running routine may itself call Start.
    ++_resumeDepth;
    Advance(id, handle);
    --_resumeDepth;
    Collect();
    return IsRunning(RoutineHandle{id}) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (Entry& entry : _entries) {
        if (entry.id == handle.id) {
            entry.stopped = true;
            _someEnded = true;
        }
    }
    // When a routine stops itself this does nothing yet; the pass that resumed it collects later.
    Collect();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (Entry& entry : _entries) {
        if (entry.owner == &owner) {
            entry.stopped = true;
            _someEnded = true;
        }
    }
    Collect();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry.id == handle.id && !entry.stopped && !entry.handle.promise().finished;
    });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) {
        return !entry.stopped && !entry.handle.promise().finished;
    }));
}

void RoutineScheduler::ResumeDue() {
    Resume(false);
}

void RoutineScheduler::ResumeEndOfFrame() {
    if (!_endOfFrameWaited) {
        return;
    }
    // Cleared before the pass, so that a routine which waits for the end of the frame again sets
    // it for the next one.
    _endOfFrameWaited = false;
    Resume(true);
}

// Follows the child links; the result is never itself waiting for a nested routine.
Routine::Handle RoutineScheduler::Innermost(Routine::Handle outer) {
    Routine::Handle current = outer;
    while (current.promise().wait.kind == RoutineWait::Kind::Routine) {
        current = FromAddress(current.promise().wait.child);
    }
    return current;
}

// Turns a relative wait into a fixed moment, once: later calls must not push it back. Three frames
// asked for at frame 10 give wakeFrame 13.
void RoutineScheduler::Arm(RoutineWait& wait) {
    if (wait.armed) {
        return;
    }
    wait.armed = true;
    _endOfFrameWaited = _endOfFrameWaited || wait.kind == RoutineWait::Kind::EndOfFrame;
    wait.wakeTime = _time.TotalTime() + wait.seconds;
    // Waiting for seconds takes at least one frame: 0 seconds at frame 10 wakes at frame 11.
    wait.wakeFrame =
        _time.FrameCount() + std::max(wait.frames, wait.kind == RoutineWait::Kind::Seconds ? 1 : 0);
}

bool RoutineScheduler::IsDue(RoutineWait& wait, bool endOfFrame) const {
    switch (wait.kind) {
    case RoutineWait::Kind::None:
        return false;
    case RoutineWait::Kind::EndOfFrame:
        return endOfFrame;
    case RoutineWait::Kind::Seconds:
        return !endOfFrame && _time.FrameCount() >= wait.wakeFrame && _time.TotalTime() >= wait.wakeTime;
    case RoutineWait::Kind::Frames:
        return !endOfFrame && _time.FrameCount() >= wait.wakeFrame;
    case RoutineWait::Kind::Until:
        // The condition is tested in the ResumeDue pass only, not at the end of the frame.
        return !endOfFrame && wait.predicate();
    case RoutineWait::Kind::Routine:
        return false;
    }
    return false;
}

void RoutineScheduler::Advance(std::uint64_t id, Routine::Handle outer) {
    Routine::Handle current = Innermost(outer);
    current.promise().started = true;
    current.promise().wait = RoutineWait{};
    current.resume();
    Settle(id, outer);
}

// Loops because one step can lead to another: a parent awaits a child, the child starts and ends
// at once, and the parent goes on, all in one call. The stop test comes first each time, as the
// code just resumed may have stopped its own routine.
void RoutineScheduler::Settle(std::uint64_t id, Routine::Handle outer) {
    while (!IsStopped(id)) {
        Routine::Handle current = Innermost(outer);
        Routine::promise_type& promise = current.promise();
        if (promise.finished) {
            if (current == outer) {
                _someEnded = true;
                return;
            }
            // A nested routine ended: its parent goes on at once.
            Routine::Handle parent = FromAddress(promise.parent);
            // Drops the link to the child first: once resumed, the parent may destroy the child's
            // frame, and Innermost would still follow the link if the parent then ended.
            parent.promise().wait = RoutineWait{};
            parent.resume();
        } else if (!promise.started) {
            promise.started = true;
            current.resume();
        } else {
            Arm(promise.wait);
            return;
        }
    }
}

bool RoutineScheduler::IsStopped(std::uint64_t id) const {
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [id](const Entry& entry) { return entry.id == id; });
    // An id without an entry counts as stopped, which ends the loop in Settle.
    return found == _entries.end() || found->stopped;
}

void RoutineScheduler::Resume(bool endOfFrame) {
    ++_resumeDepth;
    // Routines started during this pass are appended behind count; Start has already run them to
    // their first wait.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        if (_entries[i].stopped || _entries[i].handle.promise().finished) {
            continue;
        }
        // Copied out, since a resumed routine may start others and move the entries.
        const std::uint64_t id = _entries[i].id;
        const Routine::Handle outer = _entries[i].handle;
        if (IsDue(Innermost(outer).promise().wait, endOfFrame)) {
            Advance(id, outer);
        }
    }
    --_resumeDepth;
    Collect();
}

void RoutineScheduler::Collect() {
    if (_resumeDepth > 0 || !_someEnded) {
        return;
    }
    _someEnded = false;
    std::erase_if(_entries, [](Entry& entry) {
        if (entry.stopped || entry.handle.promise().finished) {
            entry.handle.destroy();
            return true;
        }
        return false;
    });
}

} // namespace engine
