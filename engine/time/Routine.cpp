/*
 * Records in a suspending coroutine's promise what it waits for; nothing here resumes a coroutine.
 * A Routine owns its coroutine frame and destroys it unless the handle was released.
 */
#include "engine/time/Routine.h"

namespace engine {
namespace {

// Replaces the whole record, so armed is false again and the new wait gets its own wake moment.
void SetWait(Routine::Handle handle, RoutineWait wait) {
    handle.promise().wait = std::move(wait);
}

} // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test a self-move would destroy the frame it is meant to keep.
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

// Links both ways: the awaiting routine's wait names the child, and the child's promise names its
// parent. The child is not started here, and this object still owns its frame.
void Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    _handle.promise().parent = awaiting.address();
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Routine;
    wait.child = _handle.address();
    SetWait(awaiting, std::move(wait));
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Seconds;
    wait.seconds = seconds;
    SetWait(handle, std::move(wait));
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Frames;
    wait.frames = 1;
    SetWait(handle, std::move(wait));
}

void WaitFrames::await_suspend(Routine::Handle handle) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Frames;
    wait.frames = frames;
    SetWait(handle, std::move(wait));
}

void EndOfFrame::await_suspend(Routine::Handle handle) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::EndOfFrame;
    SetWait(handle, std::move(wait));
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Until;
    wait.predicate = predicate;
    SetWait(handle, std::move(wait));
}

} // namespace engine
