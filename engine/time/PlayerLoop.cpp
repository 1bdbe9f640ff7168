#include "engine/time/PlayerLoop.h"

#include <algorithm>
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

struct System {
    PlayerLoop::SystemId id;
    LoopPhase phase;
    int order;
    std::string name;
    std::function<void()> run;
};

struct LoopState {
    std::shared_ptr<Clock> clock = std::make_shared<VirtualClock>();
    double clockStart = 0.0;      // clock reading when it was installed: realtime 0
    std::vector<Behaviour*> live; // null entries are removed between passes
    bool liveHasHoles = false;
    int passDepth = 0;
    std::vector<ObjectId> pendingStarts;
    std::vector<System> systems;
    PlayerLoop::SystemId nextSystemId = 0;
};

LoopState& State() {
    static LoopState state;
    return state;
}

void CompactLive() {
    LoopState& state = State();
    if (!state.liveHasHoles || state.passDepth > 0) {
        return;
    }
    size_t out = 0;
    for (Behaviour* behaviour : state.live) {
        if (behaviour != nullptr) {
            state.live[out++] = behaviour;
        }
    }
    state.live.resize(out);
    state.liveHasHoles = false;
}

void RunSystems(LoopPhase phase) {
    // Copy: a system may add or remove systems.
    std::vector<System> systems;
    for (const System& system : State().systems) {
        if (system.phase == phase) {
            systems.push_back(system);
        }
    }
    for (const System& system : systems) {
        system.run();
    }
}

} // namespace

// Lives in the class so it can reach Behaviour's private loop index.
struct LoopAccess {
    template <class Callback> static void ForEachStarted(const char* name, Callback&& callback) {
        LoopState& state = State();
        ++state.passDepth;
        const size_t count = state.live.size();
        for (size_t i = 0; i < count; ++i) {
            Behaviour* behaviour = state.live[i];
            if (behaviour != nullptr && IsStarted(*behaviour)) {
                Lifecycle::Call(*behaviour, name, [&] { callback(*behaviour); });
            }
        }
        --state.passDepth;
        CompactLive();
    }
    static bool IsStarted(const Behaviour& behaviour);
};

bool LoopAccess::IsStarted(const Behaviour& behaviour) {
    return PlayerLoop::IsStartedInternal(behaviour);
}

void PlayerLoop::SetClock(std::shared_ptr<Clock> clock) {
    LoopState& state = State();
    state.clock = std::move(clock);
    state.clockStart = state.clock->Now() - Time::state().realtime;
}

Clock& PlayerLoop::clock() {
    return *State().clock;
}

void PlayerLoop::Register(Behaviour& behaviour) {
    LoopState& state = State();
    behaviour.loopIndex_ = static_cast<int>(state.live.size());
    state.live.push_back(&behaviour);
}

void PlayerLoop::Unregister(Behaviour& behaviour) {
    LoopState& state = State();
    if (behaviour.loopIndex_ < 0) {
        return;
    }
    // The list may have been compacted since registration; find the entry from its old index.
    const size_t hint = std::min(static_cast<size_t>(behaviour.loopIndex_), state.live.size());
    auto it = std::find(state.live.begin() + static_cast<std::ptrdiff_t>(hint), state.live.end(), &behaviour);
    if (it == state.live.end()) {
        it = std::find(state.live.begin(), state.live.end(), &behaviour);
    }
    if (it != state.live.end()) {
        *it = nullptr;
        state.liveHasHoles = true;
    }
    behaviour.loopIndex_ = -1;
    CompactLive();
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
    // Starts may enable more behaviours; those start in the same sweep.
    for (int sweep = 0; sweep < 64 && !state.pendingStarts.empty(); ++sweep) {
        std::vector<ObjectId> batch = std::move(state.pendingStarts);
        state.pendingStarts.clear();
        for (ObjectId id : batch) {
            auto* behaviour = dynamic_cast<Behaviour*>(Object::Resolve(id));
            if (behaviour == nullptr) {
                continue;
            }
            behaviour->startQueued_ = false;
            if (behaviour->started_ || !behaviour->callbacksLive_) {
                continue;
            }
            behaviour->started_ = true;
            Lifecycle::Call(*behaviour, "Start", [&] { behaviour->Start(); });
        }
    }
}

void PlayerLoop::RunFrame() {
    LoopState& state = State();
    Time::State& time = Time::state();
    const double realtime = state.clock->Now() - state.clockStart;
    const double realDelta = std::max(0.0, realtime - time.realtime);
    time.realtime = realtime;
    time.unscaledDeltaTime = std::min(realDelta, static_cast<double>(time.maximumDeltaTime));
    time.deltaTime = time.unscaledDeltaTime * time.timeScale;
    time.unscaledTime += time.unscaledDeltaTime;
    time.time += time.deltaTime;
    ++time.frameCount;

    RunSystems(LoopPhase::FrameStart);
    RunPendingStarts();

    time.fixedAccumulator += time.deltaTime;
    const double step = time.fixedDeltaTime;
    while (time.fixedAccumulator >= step - 1e-9) {
        time.fixedAccumulator -= step;
        time.fixedTime += step;
        time.inFixedStep = true;
        RunPendingStarts();
        LoopAccess::ForEachStarted("FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
        RunSystems(LoopPhase::PhysicsStep);
        CoroutineScheduler::ResumeFixedUpdate();
        time.inFixedStep = false;
    }

    RunPendingStarts();
    LoopAccess::ForEachStarted("Update", [](Behaviour& b) { b.Update(); });
    CoroutineScheduler::ResumeFrameWaits();
    InvokeScheduler::RunDue();
    RunSystems(LoopPhase::AfterUpdate);
    LoopAccess::ForEachStarted("LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
    RunSystems(LoopPhase::Render);
    CoroutineScheduler::ResumeEndOfFrame();
    RunSystems(LoopPhase::EndOfFrame);
    DestroyQueue::Flush();
    SceneManager::ProcessPendingLoad();
}

void PlayerLoop::AdvanceAndRunFrame(double seconds) {
    auto* clock = dynamic_cast<VirtualClock*>(State().clock.get());
    LL_ASSERT(clock != nullptr, "AdvanceAndRunFrame needs the virtual clock");
    clock->Advance(seconds);
    RunFrame();
}

void PlayerLoop::RunFrames(int count) {
    const double step = 1.0 / Application::effectiveFrameRate();
    for (int i = 0; i < count && !Application::quitRequested(); ++i) {
        AdvanceAndRunFrame(step);
    }
}

PlayerLoop::SystemId PlayerLoop::AddSystem(LoopPhase phase, int order, std::string name,
                                           std::function<void()> run) {
    LoopState& state = State();
    const SystemId id = ++state.nextSystemId;
    System system{id, phase, order, std::move(name), std::move(run)};
    auto it = std::upper_bound(state.systems.begin(), state.systems.end(), system,
                               [](const System& a, const System& b) {
                                   return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
                               });
    state.systems.insert(it, std::move(system));
    return id;
}

void PlayerLoop::RemoveSystem(SystemId id) {
    std::erase_if(State().systems, [id](const System& system) { return system.id == id; });
}

void PlayerLoop::ResetState() {
    SceneManager::ResetAll();
    CoroutineScheduler::Clear();
    InvokeScheduler::Clear();
    DestroyQueue::Clear();
    LoopState& state = State();
    state.live.clear();
    state.liveHasHoles = false;
    state.passDepth = 0;
    state.pendingStarts.clear();
    state.clock = std::make_shared<VirtualClock>();
    state.clockStart = 0.0;
    Time::state() = Time::State{};
    Application::ResetQuit();
}

size_t PlayerLoop::liveBehaviourCount() {
    size_t count = 0;
    for (const Behaviour* behaviour : State().live) {
        count += behaviour != nullptr ? 1 : 0;
    }
    return count;
}

} // namespace engine
