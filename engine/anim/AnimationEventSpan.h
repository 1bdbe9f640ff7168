#pragma once

namespace engine {

class AnimationClip;

// The stretch of clip time one playing state covered in a frame, for firing the clip's events.
// Times are unwrapped seconds (a looping clip's second pass starts at its length). Valid for the
// frame it was made in.
struct AnimationEventSpan {
    const AnimationClip* clip = nullptr;
    double from = 0.0;
    double to = 0.0;
    bool includeFrom = false; // the state has just started: an event exactly at `from` counts
    bool loop = false;
};

} // namespace engine
