#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/time/FrameTimings.h"

namespace engine {

class Behaviour;
class Clock;

// Points in a frame where engine modules hook their systems (physics, tweens, rendering...).
enum class LoopPhase {
    FrameStart,  // before fixed steps: input
    PhysicsStep, // inside each fixed step, after FixedUpdate: physics and its callbacks
    AfterUpdate, // after Update, coroutines and invokes: tweens, navigation, animation, particles
    Render,      // after LateUpdate
    EndOfFrame,  // after end-of-frame routines, before deferred destruction
};

// One frame: fixed steps (FixedUpdate, physics, WaitForFixedUpdate), Update, resumed routines,
// due invokes, AfterUpdate systems, LateUpdate, Render systems, end-of-frame routines, EndOfFrame
// systems, deferred destruction, then a pending scene load.
class PlayerLoop {
public:
    using SystemId = uint64_t;

    // The default clock is virtual (deterministic); the windowed app installs a steady clock.
    static void SetClock(std::shared_ptr<Clock> clock);
    static Clock& clock();

    static void RunFrame();
    // Advances the virtual clock by `seconds` and runs a frame (headless runs, tests).
    static void AdvanceAndRunFrame(double seconds);
    // Runs `count` frames of 1/targetFrameRate each on the virtual clock.
    static void RunFrames(int count);

    // Systems run in ascending `order` within their phase.
    static SystemId AddSystem(LoopPhase phase, int order, std::string name, std::function<void()> run);
    static void RemoveSystem(SystemId id);

    // Forgets all timing, behaviours, routines, invokes and pending destruction (tests, shutdown).
    // Systems stay registered.
    static void ResetState();

    static size_t liveBehaviourCount();

    // Where the last finished frame spent its time (measured on the steady clock, also headless).
    static const FrameTimings& lastFrameTimings();

private:
    friend class Lifecycle;
    friend class Behaviour;
    friend struct LoopAccess;
    static bool IsStartedInternal(const Behaviour& behaviour);
    static void Register(Behaviour& behaviour);
    static void Unregister(Behaviour& behaviour);
    static void QueueStart(Behaviour& behaviour);
    static void RunPendingStarts();
};

} // namespace engine
