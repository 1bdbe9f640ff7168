/*
 * Drives one frame from clock reading to timings: it advances Time, runs the waiting Starts, as
 * many fixed steps as the time covers, Update, routines, delayed calls, LateUpdate, rendering and
 * destruction, with registered systems between them. Behaviours with per-frame callbacks sit in a
 * list the passes walk, the others in a quiet one; each behaviour stores its slot, so leaving
 * either list needs no search. Slots are emptied during a pass and closed up afterwards, and
 * whatever moves an entry must update the stored slot.
 */
#include "engine/time/PlayerLoop.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/CoroutineScheduler.h"
#include "engine/time/InvokeScheduler.h"
#include "engine/time/TimeState.h"

namespace engine {

namespace {

using Stopwatch = std::chrono::steady_clock;

struct System {
    PlayerLoop::SystemId id;
    LoopPhase phase;
    int order;
    std::string name;
    std::function<void()> run;
    size_t section; // where its time is counted
};

// A live behaviour with the per-frame callbacks its class has, so a pass skips the others without
// touching the object.
struct LiveEntry {
    Behaviour* behaviour;
    unsigned callbacks;
};

using SystemList = std::vector<std::shared_ptr<const System>>;

int& LoopIndexOf(Behaviour& behaviour);

constexpr size_t kPhaseCount = static_cast<size_t>(LoopPhase::EndOfFrame) + 1;

// The loop's own sections of the frame timings, before the systems' ones.
enum Section : size_t {
    kFixedUpdate,
    kUpdate,
    kRoutines,
    kLateUpdate,
    kEndOfFrame,
    kDestroy,
    kStart,
    kBuiltInSections
};
constexpr const char* kSectionNames[kBuiltInSections] = {
    "FixedUpdate", "Update", "routines", "LateUpdate", "end of frame routines", "destroy", "Start"};

struct LoopState {
    std::shared_ptr<Clock> clock = std::make_shared<VirtualClock>();
    double clockStart = 0.0;   // clock reading when it was installed: realtime 0
    std::vector<LiveEntry> live; // null entries are removed between passes
    bool liveHasHoles = false;
    // Live behaviours without per-frame callbacks (most of a soldier's), kept out of the passes so
    // each pass reads only what it calls. Their place is stored as -2 - index; null when gone.
    std::vector<Behaviour*> quiet;
    size_t quietHoles = 0;
    // Above 0 while a pass walks live; CompactLive waits until it is back at 0.
    int passDepth = 0;
    // Ids instead of pointers, so a behaviour destroyed while waiting is found missing rather than
    // touched.
    std::vector<ObjectId> pendingStarts;
    std::vector<std::shared_ptr<const System>> systems;
    // Per phase, the systems in order; replaced (never edited) when systems change, so a pass
    // keeps running the list it started with while a system adds or removes others.
    std::array<std::shared_ptr<const SystemList>, kPhaseCount> phases;
    PlayerLoop::SystemId nextSystemId = 0;
    FrameTimings building;
    FrameTimings last;
};

LoopState& State() {
    // The built-in sections go in first and in enum order, so kUpdate and the rest are their
    // positions.
    static LoopState state = [] {
        LoopState made;
        for (const char* name : kSectionNames) {
            made.building.sections.push_back({name, false, 0.0});
        }
        made.last = made.building;
        return made;
    }();
    return state;
}

size_t SectionFor(const std::string& name, LoopPhase phase) {
    std::vector<FrameSection>& sections = State().building.sections;
    // The search skips the loop's own sections, so a system named "Update" gets one of its own.
    // Systems that share a name share a section, whose render flag comes from the first.
    for (size_t i = kBuiltInSections; i < sections.size(); ++i) {
        if (sections[i].name == name) {
            return i;
        }
    }
    sections.push_back({name, phase == LoopPhase::Render, 0.0});
    // Appended to both lists, because RunFrame copies the figures across by position.
    State().last.sections.push_back(sections.back());
    return sections.size() - 1;
}

void RebuildPhases() {
    LoopState& state = State();
    std::array<SystemList, kPhaseCount> lists;
    for (const auto& system : state.systems) {
        lists[static_cast<size_t>(system->phase)].push_back(system);
    }
    for (size_t phase = 0; phase < kPhaseCount; ++phase) {
        state.phases[phase] = std::make_shared<const SystemList>(std::move(lists[phase]));
    }
}

// Adds the time since `start` to a section and gives the new start.
Stopwatch::time_point Count(size_t section, Stopwatch::time_point start) {
    const Stopwatch::time_point now = Stopwatch::now();
    State().building.sections[section].seconds += std::chrono::duration<double>(now - start).count();
    return now;
}

// Closes the holes left by behaviours that went dormant, keeping the order; each moved entry's
// behaviour learns its new place, so leaving stays a direct write.
void CompactLive() {
    LoopState& state = State();
    // Moving entries under a running pass would make it skip behaviours.
    if (!state.liveHasHoles || state.passDepth > 0) {
        return;
    }
    size_t out = 0;
    for (LiveEntry& entry : state.live) {
        if (entry.behaviour == nullptr) {
            continue;
        }
        // With A, hole, C the first entry stays untouched, C moves to slot 1 and its stored index
        // goes from 2 to 1.
        if (&entry != &state.live[out]) {
            state.live[out] = entry;
            LoopIndexOf(*entry.behaviour) = static_cast<int>(out);
        }
        ++out;
    }
    state.live.resize(out);
    state.liveHasHoles = false;
}

// The same for the quiet list, once half of it is holes (nothing walks it each frame).
void CompactQuiet() {
    LoopState& state = State();
    // With 10 slots, 4 holes are left alone (8 < 10) and 5 trigger the compaction.
    if (state.quietHoles * 2 < state.quiet.size()) {
        return;
    }
    size_t out = 0;
    for (Behaviour* behaviour : state.quiet) {
        if (behaviour == nullptr) {
            continue;
        }
        state.quiet[out] = behaviour;
        LoopIndexOf(*behaviour) = -2 - static_cast<int>(out);
        ++out;
    }
    state.quiet.resize(out);
    state.quietHoles = 0;
}

void RunSystems(LoopPhase phase) {
    // Holding the pointer keeps the list and its systems alive if a call replaces them; a system
    // removed now still gets its turn in this pass.
    const std::shared_ptr<const SystemList> systems = State().phases[static_cast<size_t>(phase)];
    if (!systems) {
        return;
    }
    Stopwatch::time_point start = Stopwatch::now();
    for (const auto& system : *systems) {
        system->run();
        start = Count(system->section, start);
    }
}

} // namespace

// Lives in the class so it can reach Behaviour's private loop index.
struct LoopAccess {
    template <class Callback>
    static void ForEachStarted(unsigned callbackBit, const char* name, Callback&& callback) {
        LoopState& state = State();
        CompactLive();
        ++state.passDepth;
        // Behaviours registered during the pass land beyond this count and wait for the next pass.
        const size_t count = state.live.size();
        for (size_t i = 0; i < count; ++i) {
            // A copy, because a callback that registers behaviours may reallocate live. The
            // callback bits are tested first, so behaviours without this callback are not touched.
            const LiveEntry entry = state.live[i];
            if ((entry.callbacks & callbackBit) != 0 && entry.behaviour != nullptr &&
                IsStarted(*entry.behaviour)) {
                Behaviour& behaviour = *entry.behaviour;
                Lifecycle::Call(behaviour, name, [&] { callback(behaviour); });
            }
        }
        --state.passDepth;
        CompactLive();
    }
    static bool IsStarted(const Behaviour& behaviour);
    static unsigned CallbacksOf(const Behaviour& behaviour) { return behaviour.frameCallbacks(); }
    static int& LoopIndex(Behaviour& behaviour) { return behaviour.loopIndex_; }
};

namespace {
int& LoopIndexOf(Behaviour& behaviour) {
    return LoopAccess::LoopIndex(behaviour);
}
} // namespace

bool LoopAccess::IsStarted(const Behaviour& behaviour) {
    return PlayerLoop::IsStartedInternal(behaviour);
}

void PlayerLoop::SetClock(std::shared_ptr<Clock> clock) {
    LoopState& state = State();
    state.clock = std::move(clock);
    // Chosen so that realtime carries on without a jump: with realtime at 12 and a new clock
    // reading 100, the start becomes 88, and a later reading of 100.5 gives 12.5.
    state.clockStart = state.clock->Now() - Time::state().realtime;
}

Clock& PlayerLoop::clock() {
    return *State().clock;
}

void PlayerLoop::Register(Behaviour& behaviour) {
    LoopState& state = State();
    const unsigned callbacks = LoopAccess::CallbacksOf(behaviour);
    if (callbacks == 0) {
        // Must run before the slot is worked out, as it can shorten the list. Slot 0 is stored as
        // -2 and slot 3 as -5; -1 means in neither list.
        CompactQuiet();
        behaviour.loopIndex_ = -2 - static_cast<int>(state.quiet.size());
        state.quiet.push_back(&behaviour);
        return;
    }
    behaviour.loopIndex_ = static_cast<int>(state.live.size());
    state.live.push_back({&behaviour, callbacks});
}

void PlayerLoop::Unregister(Behaviour& behaviour) {
    LoopState& state = State();
    const int index = behaviour.loopIndex_;
    if (index == -1) {
        return;
    }
    behaviour.loopIndex_ = -1;
    if (index < -1) {
        const auto at = static_cast<size_t>(-2 - index);
        if (at < state.quiet.size() && state.quiet[at] == &behaviour) {
            state.quiet[at] = nullptr;
            ++state.quietHoles;
        }
        return;
    }
    const auto at = static_cast<size_t>(index);
    if (at < state.live.size() && state.live[at].behaviour == &behaviour) {
        // Only emptied, since a pass may be walking the list; the pass skips the null.
        state.live[at].behaviour = nullptr;
        state.liveHasHoles = true;
    }
}

void PlayerLoop::QueueStart(Behaviour& behaviour) {
    if (!behaviour.startQueued_) {
        behaviour.startQueued_ = true;
        State().pendingStarts.push_back(behaviour.id());
    }
}

bool PlayerLoop::IsStartedInternal(const Behaviour& behaviour) {
    return behaviour.started_;
}

void PlayerLoop::RunPendingStarts() {
    LoopState& state = State();
    if (state.pendingStarts.empty()) {
        return;
    }
    const Stopwatch::time_point start = Stopwatch::now();
    // Starts may enable more behaviours; those start in the same sweep.
    for (int sweep = 0; sweep < 64 && !state.pendingStarts.empty(); ++sweep) {
        // Taken out first, as a Start may queue more while the batch runs; those form the next
        // sweep. After 64 sweeps the rest stays queued for the next call.
        std::vector<ObjectId> batch = std::move(state.pendingStarts);
        state.pendingStarts.clear();
        for (ObjectId id : batch) {
            auto* behaviour = dynamic_cast<Behaviour*>(Object::Resolve(id));
            if (behaviour == nullptr) {
                continue;
            }
            // Cleared even when Start is then skipped, so a behaviour that isn't live now can be
            // queued again later.
            behaviour->startQueued_ = false;
            if (behaviour->started_ || !behaviour->callbacksLive_) {
                continue;
            }
            // Set before the call, so being queued again from inside Start cannot run it twice.
            behaviour->started_ = true;
            Lifecycle::Call(*behaviour, "Start", [&] { behaviour->Start(); });
        }
    }
    Count(kStart, start);
}

void PlayerLoop::RunFrame() {
    LoopState& state = State();
    const Stopwatch::time_point frameStart = Stopwatch::now();
    // Count adds to these figures, several times a frame for some sections, so they begin at zero.
    for (FrameSection& section : state.building.sections) {
        section.seconds = 0.0;
    }
    state.building.fixedSteps = 0;
    Time::State& time = Time::state();
    const double realtime = state.clock->Now() - state.clockStart;
    const double realDelta = std::max(0.0, realtime - time.realtime);
    time.realtime = realtime;
    // With a maximum of 0.25, a 2 second stall counts as 0.25, and as 0.125 in deltaTime at time
    // scale 0.5. This also limits the fixed steps needed to catch up.
    time.unscaledDeltaTime = std::min(realDelta, static_cast<double>(time.maximumDeltaTime));
    time.deltaTime = time.unscaledDeltaTime * time.timeScale;
    time.unscaledTime += time.unscaledDeltaTime;
    time.time += time.deltaTime;
    ++time.frameCount;

    RunSystems(LoopPhase::FrameStart);
    RunPendingStarts();

    time.fixedAccumulator += time.deltaTime;
    const double step = time.fixedDeltaTime;
    // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 is left for later frames.
    // The 1e-9 lets a step run when rounding leaves the sum just short.
    while (time.fixedAccumulator >= step - 1e-9) {
        time.fixedAccumulator -= step;
        time.fixedTime += step;
        time.inFixedStep = true;
        ++state.building.fixedSteps;
        // Behaviours queued during the previous step start before this FixedUpdate.
        RunPendingStarts();
        const Stopwatch::time_point fixedStart = Stopwatch::now();
        LoopAccess::ForEachStarted(Behaviour::kFixedUpdateCallback, "FixedUpdate",
                                   [](Behaviour& b) { b.FixedUpdate(); });
        Count(kFixedUpdate, fixedStart);
        RunSystems(LoopPhase::PhysicsStep);
        const Stopwatch::time_point routinesStart = Stopwatch::now();
        // After the PhysicsStep systems, so WaitForFixedUpdate resumes on the results of the step.
        CoroutineScheduler::ResumeFixedUpdate();
        Count(kRoutines, routinesStart);
        time.inFixedStep = false;
    }

    // RunFrame's last call of it: a behaviour queued from Update on is left for the next frame,
    // and LateUpdate skips it until it has started.
    RunPendingStarts();
    Stopwatch::time_point start = Stopwatch::now();
    LoopAccess::ForEachStarted(Behaviour::kUpdateCallback, "Update", [](Behaviour& b) { b.Update(); });
    start = Count(kUpdate, start);
    CoroutineScheduler::ResumeFrameWaits();
    // Delayed calls are counted under routines.
    InvokeScheduler::RunDue();
    Count(kRoutines, start);
    RunSystems(LoopPhase::AfterUpdate);
    start = Stopwatch::now();
    LoopAccess::ForEachStarted(Behaviour::kLateUpdateCallback, "LateUpdate",
                               [](Behaviour& b) { b.LateUpdate(); });
    Count(kLateUpdate, start);
    RunSystems(LoopPhase::Render);
    start = Stopwatch::now();
    CoroutineScheduler::ResumeEndOfFrame();
    Count(kEndOfFrame, start);
    RunSystems(LoopPhase::EndOfFrame);
    start = Stopwatch::now();
    DestroyQueue::Flush();
    SceneManager::ProcessPendingLoad();
    Count(kDestroy, start);
    state.building.seconds = std::chrono::duration<double>(Stopwatch::now() - frameStart).count();
    // Both lists hold the same sections; only the figures move over.
    for (size_t i = 0; i < state.building.sections.size(); ++i) {
        state.last.sections[i].seconds = state.building.sections[i].seconds;
    }
    state.last.fixedSteps = state.building.fixedSteps;
    state.last.seconds = state.building.seconds;
}

// Read during a frame, this still shows the previous one, as the figures move over at the end.
const FrameTimings& PlayerLoop::lastFrameTimings() {
    return State().last;
}

void PlayerLoop::AdvanceAndRunFrame(double seconds) {
    auto* clock = dynamic_cast<VirtualClock*>(State().clock.get());
    LL_ASSERT(clock != nullptr, "AdvanceAndRunFrame needs the virtual clock");
    clock->Advance(seconds);
    RunFrame();
}

void PlayerLoop::RunFrames(int count) {
    const double step = 1.0 / Application::effectiveFrameRate();
    // Quit is checked between frames, so a frame that asks for it still completes. At the default
    // rate each step is 1/60 second.
    for (int i = 0; i < count && !Application::quitRequested(); ++i) {
        AdvanceAndRunFrame(step);
    }
}

PlayerLoop::SystemId PlayerLoop::AddSystem(LoopPhase phase, int order, std::string name,
                                           std::function<void()> run) {
    LoopState& state = State();
    const SystemId id = ++state.nextSystemId;
    const size_t section = SectionFor(name, phase);
    auto system =
        std::make_shared<const System>(System{id, phase, order, std::move(name), std::move(run), section});
    // upper_bound puts a newcomer after its equals, so systems of the same phase and order run in
    // the order they were added.
    auto it = std::upper_bound(state.systems.begin(), state.systems.end(), system,
                               [](const auto& a, const auto& b) {
                                   return a->phase != b->phase ? a->phase < b->phase : a->order < b->order;
                               });
    state.systems.insert(it, std::move(system));
    RebuildPhases();
    return id;
}

void PlayerLoop::RemoveSystem(SystemId id) {
    // Its timing section stays, so the positions held by other systems remain right and a system
    // added later under the same name reuses it.
    std::erase_if(State().systems, [id](const auto& system) { return system->id == id; });
    RebuildPhases();
}

// Registered systems and their sections survive, as do the frame rate and headless settings.
void PlayerLoop::ResetState() {
    SceneManager::ResetAll();
    CoroutineScheduler::Clear();
    InvokeScheduler::Clear();
    DestroyQueue::Clear();
    LoopState& state = State();
    for (const LiveEntry& entry : state.live) {
        if (entry.behaviour != nullptr) {
            // Back to -1, the mark of being in no list, as the slots go away with the clear below.
            entry.behaviour->loopIndex_ = -1;
        }
    }
    state.live.clear();
    state.liveHasHoles = false;
    for (Behaviour* behaviour : state.quiet) {
        if (behaviour != nullptr) {
            behaviour->loopIndex_ = -1;
        }
    }
    state.quiet.clear();
    state.quietHoles = 0;
    state.passDepth = 0;
    state.pendingStarts.clear();
    state.clock = std::make_shared<VirtualClock>();
    state.clockStart = 0.0;
    Time::state() = Time::State{};
    Application::ResetQuit();
}

size_t PlayerLoop::liveBehaviourCount() {
    size_t count = 0;
    for (const LiveEntry& entry : State().live) {
        count += entry.behaviour != nullptr ? 1 : 0;
    }
    // quiet counts its holes, so they are subtracted; live only flags that it has some, so its
    // entries are checked one by one.
    return count + State().quiet.size() - State().quietHoles;
}

} // namespace engine
