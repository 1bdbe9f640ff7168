/*
 * Runs started routines from the handover of their frames to their destruction. Start takes the
 * frame over, runs it to its first suspension and leaves a task in a shared list; the resume
 * passes walk that list at their points of the frame and resume the tasks whose wait has ended.
 * Stopping only marks a task, and Compact frees marked tasks once no pass is walking the list and
 * the task itself is not executing.
 */
#include "engine/time/CoroutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct SchedulerState {
    std::vector<std::unique_ptr<CoroutineTask>> tasks;
    uint64_t nextId = 0;
    int passDepth = 0;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

CoroutineTask* FindTask(uint64_t id) {
    for (auto& task : State().tasks) {
        if (task->id == id) {
            return task.get();
        }
    }
    return nullptr;
}

bool Due(const CoroutineTask& task) {
    switch (task.wait) {
    case WaitKind::None:
        return true;
    case WaitKind::NextFrame:
        // A wait begun in frame 5 is refused by the pass of frame 5 and passes in frame 6.
        return Time::frameCount() > task.frame;
    case WaitKind::ScaledSeconds:
        // The 1e-9 absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which still
        // ends a wait until 1.0.
        return Time::frameCount() > task.frame && Time::timeAsDouble() >= task.until - 1e-9;
    case WaitKind::RealSeconds:
        return Time::frameCount() > task.frame && Time::realtimeSinceStartupAsDouble() >= task.until - 1e-9;
    case WaitKind::Until:
        return task.predicate && task.predicate() == task.predicateValue;
    // These two have passes of their own and must not end here.
    case WaitKind::EndOfFrame:
    case WaitKind::FixedUpdate:
        return false;
    }
    return false;
}

// The owner may be gone by now and is then logged as '?'. Rethrowing is the way to reach the
// message inside an exception_ptr.
void ReportFailure(const CoroutineTask& task, const std::exception_ptr& failure) {
    std::string owner = "?";
    if (auto* behaviour = dynamic_cast<Behaviour*>(Object::Resolve(task.owner))) {
        owner = behaviour->typeName() + " on '" + behaviour->gameObject()->name() + "'";
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Error("Coroutine of " + owner + " failed: " + error.what());
    } catch (...) {
        Log::Error("Coroutine of " + owner + " failed with an unknown exception");
    }
}

} // namespace

CoroutineHandle CoroutineScheduler::Start(Behaviour& owner, Coroutine routine) {
    SchedulerState& state = State();
    auto task = std::make_unique<CoroutineTask>();
    // Counting from 1 leaves 0 free to mean no routine.
    task->id = ++state.nextId;
    task->owner = owner.id();
    task->root = routine.Release();
    if (!task->root) {
        return {};
    }
    task->root.promise().task = task.get();
    task->leaf = task->root;
    CoroutineTask& started = *task;
    state.tasks.push_back(std::move(task));
    // Copied out because Resume may free the task when the routine ends at once; the caller then
    // gets an empty handle.
    const uint64_t id = started.id;
    // Runs synchronously up to the first suspension, as the caller expects.
    Resume(started);
    return CoroutineHandle{IsRunning(id) ? id : 0};
}

void CoroutineScheduler::Resume(CoroutineTask& task) {
    if (task.finished || task.stopped || task.running || !task.leaf || task.leaf.done()) {
        return;
    }
    // Cleared before resuming, since the routine sets its next wait while it runs.
    task.wait = WaitKind::None;
    task.running = true;
    task.leaf.resume();
    task.running = false;
    if (task.finished && task.root.promise().exception) {
        ReportFailure(task, task.root.promise().exception);
    }
    if (task.finished || task.stopped) {
        Compact();
    }
}

void CoroutineScheduler::Stop(uint64_t id) {
    if (CoroutineTask* task = FindTask(id)) {
        // A routine that stops itself is still running here; Compact keeps it, and its frame goes
        // only after it has suspended.
        task->stopped = true;
        Compact();
    }
}

void CoroutineScheduler::StopAll(ObjectId owner) {
    bool any = false;
    for (auto& task : State().tasks) {
        if (task->owner == owner && !task->stopped) {
            task->stopped = true;
            any = true;
        }
    }
    // Called after the loop because Compact erases from the list being walked.
    if (any) {
        Compact();
    }
}

bool CoroutineScheduler::IsRunning(uint64_t id) {
    const CoroutineTask* task = FindTask(id);
    return task != nullptr && !task->finished && !task->stopped;
}

void CoroutineScheduler::Compact() {
    SchedulerState& state = State();
    if (state.passDepth > 0) {
        return;
    }
    std::vector<std::unique_ptr<CoroutineTask>> dead;
    // The stable partition keeps routines resuming in the order they were started.
    auto keep = std::stable_partition(state.tasks.begin(), state.tasks.end(), [](const auto& task) {
        return task->running || (!task->finished && !task->stopped);
    });
    std::move(keep, state.tasks.end(), std::back_inserter(dead));
    state.tasks.erase(keep, state.tasks.end());
    // Frames are destroyed after the list is consistent: their locals' destructors may start or
    // stop other routines.
    for (auto& task : dead) {
        if (task->root) {
            task->root.destroy();
        }
    }
}

namespace {

template <class Predicate> void ResumeWhere(Predicate due) {
    SchedulerState& state = State();
    // Holds Compact off, so index i stays valid while routines finish or stop each other.
    ++state.passDepth;
    // New routines started during the pass are appended and wait for the next pass.
    const size_t count = state.tasks.size();
    for (size_t i = 0; i < count; ++i) {
        // The task lives on the heap, so the reference survives the list growing during the
        // resume.
        CoroutineTask& task = *state.tasks[i];
        if (!task.finished && !task.stopped && !task.running && due(task)) {
            task.wait = WaitKind::None;
            task.running = true;
            task.leaf.resume();
            task.running = false;
            if (task.finished && task.root.promise().exception) {
                ReportFailure(task, task.root.promise().exception);
            }
        }
    }
    --state.passDepth;
    CoroutineScheduler::Compact();
}

} // namespace

void CoroutineScheduler::ResumeFrameWaits() {
    ResumeWhere(Due);
}

void CoroutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](const CoroutineTask& task) { return task.wait == WaitKind::EndOfFrame; });
}

void CoroutineScheduler::ResumeFixedUpdate() {
    ResumeWhere([](const CoroutineTask& task) { return task.wait == WaitKind::FixedUpdate; });
}

size_t CoroutineScheduler::runningCount() {
    size_t count = 0;
    for (const auto& task : State().tasks) {
        count += (!task->finished && !task->stopped) ? 1 : 0;
    }
    return count;
}

void CoroutineScheduler::Clear() {
    SchedulerState& state = State();
    for (auto& task : state.tasks) {
        // nextId carries on, so a handle from before the clear never matches a later routine.
        task->stopped = true;
    }
    state.passDepth = 0;
    Compact();
}

} // namespace engine
