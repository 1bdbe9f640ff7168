#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Coroutine.h"

namespace engine {

class Behaviour;

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, FixedUpdate, Until };

// The scheduler's record of one started routine (and any routines it awaits).
struct CoroutineTask {
    uint64_t id = 0;
    ObjectId owner;
    Coroutine::Handle root;
    std::coroutine_handle<> leaf; // the innermost frame, resumed next
    WaitKind wait = WaitKind::None;
    double until = 0.0; // seconds on the wait's own clock
    int frame = 0;      // frame the wait began in
    std::function<bool()> predicate;
    bool predicateValue = true; // WaitUntil resumes on true, WaitWhile on false
    bool finished = false;
    bool stopped = false;
    bool running = false;
};

// Owns every started routine's frames and resumes them at the loop's coroutine points.
class CoroutineScheduler {
public:
    static CoroutineHandle Start(Behaviour& owner, Coroutine routine);
    static void Stop(uint64_t id);
    static void StopAll(ObjectId owner);
    static bool IsRunning(uint64_t id);

    // Frame-phase waits (next frame, seconds, predicates): after Update.
    static void ResumeFrameWaits();
    static void ResumeEndOfFrame();
    static void ResumeFixedUpdate();

    static size_t runningCount();
    static void Clear();

    // Frees finished and stopped routines unless a resume pass is under way.
    static void Compact();

private:
    static void Resume(CoroutineTask& task);
};

} // namespace engine
