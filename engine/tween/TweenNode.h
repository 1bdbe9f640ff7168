#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenId.h"

namespace engine {

// A child of a sequence and the sequence time (seconds) at which it starts. The id goes stale if
// the child alone is stopped (its value could not be written), and its slot may then be reused.
struct SequenceStep {
    double at = 0.0;
    TweenId node;
};

// One pool slot: a tween (driver set), a delayed call or sequence callback (no driver), or a
// sequence (steps). Times in seconds of the clock the tween follows; elapsed counts the delay too.
struct TweenNode {
    uint32_t generation = 1;
    bool alive = false;
    bool isSequence = false;
    bool paused = false;
    bool unscaled = false;
    bool relative = false;
    bool from = false;
    bool captured = false;      // the driver has read its start value; kept across loops and restarts
    bool startFired = false;    // reset when a parent sequence or Restart rewinds past the start
    bool completeFired = false; // likewise for the end
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    int loops = 1;       // plays in all; -1 forever
    uint32_t parent = 0; // the sequence that owns this node, 0 at the top level
    ObjectId target;
    double delay = 0.0;
    double duration = 0.0; // one loop; a sequence's is the end of its last step
    double elapsed = 0.0;
    double playhead = 0.0; // sequences: position within the current loop, in step time
    double joinAt = 0.0;   // sequences: where Join places the next step
    std::unique_ptr<TweenDriver> driver;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    std::vector<SequenceStep> steps; // sorted by start time, insertion order among equals
};

} // namespace engine
