#pragma once

#include <cstdint>

#include "engine/tween/TweenNode.h"

namespace engine {

// Moves tweens and sequences through time. A tween's value is a pure function of its elapsed time,
// so it can be played either way; a sequence moves its children in start order when playing
// forward and in reverse order when playing back, so the child covering the playhead writes last.
// Callbacks fire only while playing forward. Callers hold a TweenRegistry::Lock.
class TweenPlayback {
public:
    // Delay plus every loop; infinity for endless loops.
    static double TotalDuration(const TweenNode& node);

    // Moves a node to elapsed time `to` (clamped to [0, total]), starting and completing it as it
    // passes those points. fire: call the callbacks passed on the way.
    static void Advance(uint32_t index, double to, bool fire);
    // Plays a node back towards `to` without callbacks; rewinding past its start resets it.
    static void Retreat(uint32_t index, double to);
    // Jumps a top-level node to its end, with callbacks, and kills it. Endless loops have no end:
    // false, and nothing happens.
    static bool Complete(uint32_t index);

private:
    struct LoopPoint {
        int64_t loop = 0;
        double local = 0.0; // [0, duration] into that loop, before any Yoyo reversal
    };

    static LoopPoint Locate(const TweenNode& node, double elapsed);
    static bool Reversed(const TweenNode& node, int64_t loop);
    static void Forward(uint32_t index, double to, bool fire);
    static void Backward(uint32_t index, double to);
    static void Render(uint32_t index, const LoopPoint& point);
    static void MovePlayhead(uint32_t index, double to, bool fire);
    static void Capture(uint32_t index);
};

} // namespace engine
