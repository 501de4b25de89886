/*
 * Keeps a list of timed calls and runs those that are due. Cancelling only marks an entry, and
 * RunDue erases marked ones at its end, so a running call may add or cancel others. _earliestDue
 * lets RunDue return at once while nothing can be due.
 */
#include "engine/time/Invoker.h"

#include <algorithm>
#include <limits>

namespace engine {

void Invoker::Invoke(Component& owner, std::string_view name, double due, double period,
                     std::function<void()> call) {
    _calls.push_back(Call{_nextId++, &owner, std::string(name), due, period, std::move(call), false});
    _earliestDue = std::min(_earliestDue, due);
}

void Invoker::Cancel(const Component& owner, std::string_view name) {
    for (Call& call : _calls) {
        if (call.owner == &owner && call.name == name) {
            call.cancelled = true;
        }
    }
}

void Invoker::CancelAll(const Component& owner) {
    for (Call& call : _calls) {
        if (call.owner == &owner) {
            call.cancelled = true;
        }
    }
}

bool Invoker::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(_calls.begin(), _calls.end(), [&](const Call& call) {
        return !call.cancelled && call.owner == &owner && call.name == name;
    });
}

bool Invoker::IsInvoking(const Component& owner) const {
    return std::any_of(_calls.begin(), _calls.end(),
                       [&](const Call& call) { return !call.cancelled && call.owner == &owner; });
}

void Invoker::RunDue(double now) {
    if (_calls.empty() || now < _earliestDue) {
        return;
    }
    // Ids of the calls due now, in order of due time; calls added while running wait a frame.
    std::vector<std::pair<double, std::uint64_t>> due;
    for (const Call& call : _calls) {
        if (!call.cancelled && call.due <= now) {
            due.emplace_back(call.due, call.id);
        }
    }
    // Calls due at the same time run in the order they were added, as the id breaks the tie.
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        const auto found =
            std::find_if(_calls.begin(), _calls.end(), [id](const Call& c) { return c.id == id; });
        // A call run earlier in this pass may have cancelled this one.
        if (found == _calls.end() || found->cancelled) {
            continue;
        }
        if (found->period > 0.0) {
            // Counted from the due time, not from now: due at 1.0 with period 0.5 and run at 1.2,
            // it is next due at 1.5.
            found->due += found->period;
            // Runs a copy, since the entry may move in memory during the call.
            std::function<void()> call = found->call;
            call();
        } else {
            // Marked before it runs, so the call can invoke the same name again without losing the
            // new entry.
            found->cancelled = true;
            std::function<void()> call = std::move(found->call);
            call();
        }
    }
    std::erase_if(_calls, [](const Call& call) { return call.cancelled; });
    _earliestDue = std::numeric_limits<double>::infinity();
    for (const Call& call : _calls) {
        _earliestDue = std::min(_earliestDue, call.due);
    }
}

} // namespace engine
