/*
 * Moves control between nested routines and records what a suspended one waits for. Awaiting a
 * child makes it the task's leaf and runs it at once; when it ends, the leaf goes back to the
 * parent, which continues within the same resume. The wait types only fill in the CoroutineTask;
 * the scheduler reads it later and resumes the leaf.
 */
#include "engine/time/Coroutine.h"

#include "engine/core/Assert.h"
#include "engine/time/CoroutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

CoroutineTask& TaskOf(Coroutine::Handle routine) {
    CoroutineTask* task = routine.promise().task;
    LL_ASSERT(task != nullptr, "awaited outside a routine started with StartCoroutine");
    task->leaf = routine;
    return *task;
}

void Wait(Coroutine::Handle routine, WaitKind kind, double until) {
    CoroutineTask& task = TaskOf(routine);
    task.wait = kind;
    task.until = until;
    // The frame stamp keeps frame and time waits from ending in the frame they began in.
    task.frame = Time::frameCount();
    task.predicate = nullptr;
}

} // namespace

// The returned handle is resumed directly. Without a parent, the noop handle gives control back to
// whoever resumed the routine; the frame stays suspended at its end, so the scheduler can still
// read the exception before destroying it.
std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        promise.task->leaf = promise.continuation;
        return promise.continuation;
    }
    if (promise.task != nullptr) {
        promise.task->finished = true;
    }
    return std::noop_coroutine();
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle_) {
        handle_.destroy();
    }
}

std::coroutine_handle<> Coroutine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    // The child inherits the task, so its own waits are recorded on the same entry.
    child.task = parent.promise().task;
    child.continuation = parent;
    if (child.task != nullptr) {
        child.task->leaf = handle_;
    }
    return handle_;
}

// Runs in the parent, so a child's exception comes out of its co_await and can be caught there.
void Coroutine::await_resume() const {
    if (handle_ && handle_.promise().exception) {
        std::rethrow_exception(handle_.promise().exception);
    }
}

bool CoroutineHandle::isRunning() const {
    return CoroutineScheduler::IsRunning(id);
}

void NextFrame::await_suspend(Coroutine::Handle routine) const {
    Wait(routine, WaitKind::NextFrame, 0.0);
}

void WaitForSeconds::await_suspend(Coroutine::Handle routine) const {
    Wait(routine, WaitKind::ScaledSeconds, Time::timeAsDouble() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle routine) const {
    Wait(routine, WaitKind::RealSeconds, Time::realtimeSinceStartupAsDouble() + seconds);
}

void WaitForEndOfFrame::await_suspend(Coroutine::Handle routine) const {
    Wait(routine, WaitKind::EndOfFrame, 0.0);
}

void WaitForFixedUpdate::await_suspend(Coroutine::Handle routine) const {
    Wait(routine, WaitKind::FixedUpdate, 0.0);
}

void WaitUntil::await_suspend(Coroutine::Handle routine) const {
    Wait(routine, WaitKind::Until, 0.0);
    CoroutineTask& task = TaskOf(routine);
    // Set after Wait, which clears the predicate.
    task.predicate = predicate;
    task.predicateValue = true;
}

void WaitWhile::await_suspend(Coroutine::Handle routine) const {
    Wait(routine, WaitKind::Until, 0.0);
    CoroutineTask& task = TaskOf(routine);
    task.predicate = predicate;
    task.predicateValue = false;
}

} // namespace engine
