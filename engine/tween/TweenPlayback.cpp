/*
 * Moves nodes to a given elapsed time and writes the resulting values. Advance and Retreat choose
 * between Forward and Backward, which store the new time, update the start and complete flags and
 * locate the loop. A plain tween then renders through its driver, while a sequence moves its
 * playhead, which calls Advance or Retreat on its children in turn. Callbacks and failing drivers
 * can kill a node midway, so `alive` is checked again before going on. A driver that throws stops
 * its tween; a callback that throws is only logged.
 */
#include "engine/tween/TweenPlayback.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenRegistry.h"

namespace engine {

namespace {

// Frame deltas are floats; a tween this close to its end is treated as at its end, so a 0.5 s
// tween ends on the frame where 30 steps of 1/60 s add up to 0.49999.
constexpr double kEndTolerance = 1e-5;

// Copied before the call: the callback may replace its own slot or kill its tween.
void Call(const std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    const std::function<void()> call = callback;
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(std::string("A tween callback failed: ") + error.what());
    }
}

bool TargetGone(const TweenNode& node) {
    // A node without a target never counts as gone.
    return node.target && Object::Resolve(node.target) == nullptr;
}

} // namespace

double TweenPlayback::TotalDuration(const TweenNode& node) {
    if (node.loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    // A delay of 0.5 with three loops of 2 s gives 6.5.
    return node.delay + node.duration * node.loops;
}

TweenPlayback::LoopPoint TweenPlayback::Locate(const TweenNode& node, double elapsed) {
    // Also keeps a zero duration away from the division below: such a node stays in loop 0, at its
    // end once the delay is over.
    if (elapsed <= node.delay || node.duration <= 0.0) {
        return {0, elapsed <= node.delay ? 0.0 : node.duration};
    }
    if (elapsed >= TotalDuration(node)) {
        // The exact end belongs to the last loop, not to the start of one after it.
        return {node.loops - 1, node.duration};
    }
    const double played = elapsed - node.delay;
    // With delay 1, duration 2 and elapsed 4.5, played is 3.5, which gives loop 1 and local 1.5.
    const auto loop = static_cast<int64_t>(std::floor(played / node.duration));
    return {loop, std::clamp(played - static_cast<double>(loop) * node.duration, 0.0, node.duration)};
}

bool TweenPlayback::Reversed(const TweenNode& node, int64_t loop) {
    return node.loopType == LoopType::Yoyo && loop % 2 == 1;
}

void TweenPlayback::Advance(uint32_t index, double to, bool fire) {
    TweenNode& node = TweenRegistry::Instance().at(index);
    if (!node.alive || TargetGone(node)) {
        return;
    }
    const double total = TotalDuration(node);
    to = std::clamp(to, 0.0, total);
    // Snapping to the exact total lets the later `to >= total` tests hold. An endless total is
    // infinite, so it never snaps.
    if (total - to < kEndTolerance) {
        to = total;
    }
    if (to < node.elapsed) {
        Backward(index, to);
        return;
    }
    // Time alone cannot show that a start is due: a node with no delay, moved to 0, is already at
    // 0. Without these flags the early return would skip its start, and a zero-length node would
    // never complete.
    const bool pendingStart = to >= node.delay && !node.startFired;
    const bool pendingComplete = to >= total && !node.completeFired;
    if (to == node.elapsed && !pendingStart && !pendingComplete) {
        return;
    }
    Forward(index, to, fire);
}

void TweenPlayback::Retreat(uint32_t index, double to) {
    TweenNode& node = TweenRegistry::Instance().at(index);
    if (!node.alive || TargetGone(node)) {
        return;
    }
    // A sequence passes a negative time when its playhead lies before the child's start: playhead
    // 0 and a step at 1.5 give -1.5, so 0.
    to = std::max(to, 0.0);
    // A node sitting exactly on its start has still started; rewinding there must reset it.
    if (to < node.elapsed || (to <= node.delay && node.startFired)) {
        Backward(index, to);
    }
}

bool TweenPlayback::Complete(uint32_t index) {
    TweenRegistry& registry = TweenRegistry::Instance();
    const TweenNode& node = registry.at(index);
    if (!node.alive || node.loops < 0) {
        return false;
    }
    // If the target is gone this does nothing and no callback fires, but the node is still killed.
    Advance(index, TotalDuration(node), true);
    registry.Kill(index);
    return true;
}

void TweenPlayback::Capture(uint32_t index) {
    TweenNode& node = TweenRegistry::Instance().at(index);
    // Set before the driver runs, so nodes without a driver are marked too and Backward does not
    // skip them.
    node.captured = true;
    if (!node.driver) {
        return;
    }
    try {
        node.driver->Capture(node.relative, node.from);
    } catch (const std::exception& error) {
        Log::Error(std::string("A tween could not read its start value and was stopped: ") + error.what());
        TweenRegistry::Instance().Kill(index);
    }
}

void TweenPlayback::Forward(uint32_t index, double to, bool fire) {
    TweenNode& node = TweenRegistry::Instance().at(index);
    const double from = node.elapsed;
    node.elapsed = to;
    if (to < node.delay) {
        return;
    }
    if (!node.startFired) {
        node.startFired = true;
        // Read only once, so later loops and restarts play from the same start value.
        if (!node.captured) {
            Capture(index);
        }
        if (fire && node.alive) {
            Call(node.onStart);
        }
        if (!node.alive) {
            return;
        }
    }
    const LoopPoint target = Locate(node, to);
    if (node.isSequence) {
        // Finishes each loop crossed, so no child is skipped. With duration 2, no delay and
        // Restart, going from 1.5 to 4.5 moves the playhead to 2, 0, 2, 0 and then 0.5; Yoyo gives
        // 2, 0, 0.5.
        for (int64_t loop = Locate(node, from).loop; loop < target.loop; ++loop) {
            MovePlayhead(index, Reversed(node, loop) ? 0.0 : node.duration, fire);
            // The silent rewind resets the children's flags so their callbacks fire again in the
            // next loop.
            if (node.alive && node.loopType == LoopType::Restart) {
                MovePlayhead(index, 0.0, false);
            }
            if (!node.alive) {
                return;
            }
        }
        MovePlayhead(index, Reversed(node, target.loop) ? node.duration - target.local : target.local, fire);
    } else {
        Render(index, target);
    }
    if (node.alive && to >= TotalDuration(node) && !node.completeFired) {
        node.completeFired = true;
        if (fire) {
            Call(node.onComplete);
        }
    }
}

void TweenPlayback::Backward(uint32_t index, double to) {
    TweenNode& node = TweenRegistry::Instance().at(index);
    const double from = node.elapsed;
    node.elapsed = to;
    // Back in the delay or exactly on the start, both events are due again on the next way
    // forward.
    if (to <= node.delay) {
        node.startFired = false;
        node.completeFired = false;
    } else if (to < TotalDuration(node)) {
        node.completeFired = false;
    }
    // Never captured means nothing was written yet, so there is no value to restore.
    if (!node.captured) {
        return;
    }
    const LoopPoint target = Locate(node, to);
    if (node.isSequence) {
        // Playing back is silent and loops of the same parity leave the same state, so a long
        // rewind (Restart after hours of an endless loop) sweeps at most two of them.
        int64_t first = Locate(node, from).loop;
        if (first - target.loop > 2) {
            // Keeps the parity of the distance: with target loop 0, loop 10 becomes 2 and loop 7
            // becomes 1.
            first = target.loop + 2 - (first - target.loop) % 2;
        }
        for (int64_t loop = first; loop > target.loop; --loop) {
            MovePlayhead(index, Reversed(node, loop) ? node.duration : 0.0, false);
            // The previous loop must be swept from its end, so the playhead jumps there without
            // callbacks.
            if (node.alive && node.loopType == LoopType::Restart) {
                MovePlayhead(index, node.duration, false);
            }
            if (!node.alive) {
                return;
            }
        }
        MovePlayhead(index, Reversed(node, target.loop) ? node.duration - target.local : target.local, false);
    } else {
        Render(index, target);
    }
}

void TweenPlayback::Render(uint32_t index, const LoopPoint& point) {
    TweenNode& node = TweenRegistry::Instance().at(index);
    if (!node.driver) {
        return;
    }
    // A zero-length tween goes straight to its end value.
    double progress = node.duration > 0.0 ? point.local / node.duration : 1.0;
    if (Reversed(node, point.loop)) {
        // Reversed before easing, so a Yoyo loop retraces the same curve: 0.5 s into a reversed 2
        // s loop, 0.25 becomes 0.75.
        progress = 1.0 - progress;
    }
    try {
        node.driver->Apply(ApplyEase(node.ease, static_cast<float>(progress)));
    } catch (const std::exception& error) {
        Log::Error(std::string("A tween could not write its value and was stopped: ") + error.what());
        TweenRegistry::Instance().Kill(index);
    }
}

void TweenPlayback::MovePlayhead(uint32_t index, double to, bool fire) {
    TweenRegistry& registry = TweenRegistry::Instance();
    TweenNode& sequence = registry.at(index);
    const double from = sequence.playhead;
    sequence.playhead = to;
    // Steps are copied out one by one: a callback cannot add steps, but it may kill the sequence.
    if (to >= from) {
        for (size_t i = 0; i < sequence.steps.size(); ++i) {
            const SequenceStep step = sequence.steps[i];
            if (to < step.at) {
                // Steps are sorted by start time, so none after this one has begun either.
                break;
            }
            // Looked up by full id, since the slot of a stopped child may hold another tween by
            // now.
            if (registry.Find(step.node) != nullptr) {
                Advance(step.node.index, to - step.at, fire);
            }
            if (!sequence.alive) {
                return;
            }
        }
    } else {
        // Visits all steps without stopping early, because those starting after `to` must be reset
        // as well. Retreat leaves children that never started as they are.
        for (size_t i = sequence.steps.size(); i-- > 0;) {
            const SequenceStep step = sequence.steps[i];
            if (registry.Find(step.node) != nullptr) {
                Retreat(step.node.index, to - step.at);
            }
            if (!sequence.alive) {
                return;
            }
        }
    }
}

} // namespace engine
