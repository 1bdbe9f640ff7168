#pragma once

#include <functional>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;

// The tween pool as a whole: sequences, delayed calls, killing in bulk and the per-frame update.
// Main thread only. The pool outlives scenes: tweens whose target goes stop by themselves, and
// tests call KillAll between cases.
class Tweens {
public:
    // An empty sequence, playing from the next update like any tween.
    static engine::Sequence Sequence();
    // Calls `callback` once after `delay` seconds; ignoreTimeScale: real seconds, so it fires at
    // time scale 0 too. Kill the handle to cancel it.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    // Kills every top-level tween and sequence whose target is `target` (a tween inside a sequence
    // goes only with its sequence); for a game object, also those of its components, its Transform
    // included, but not its children's. complete: each first jumps to its end. Returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Top-level tweens and sequences still running or waiting.
    static int activeCount();

    // Advances every top-level tween by one frame: scaled tweens by deltaTime, real-time ones by
    // unscaledDeltaTime (seconds). The tween system calls it once per frame; benchmarks directly.
    // Tweens made by callbacks during the update start with the next one.
    static void Update(float deltaTime, float unscaledDeltaTime);
};

// Hooks Tweens::Update into the frame loop (AfterUpdate, order 0). Idempotent.
void RegisterTweenSystem();

} // namespace engine
