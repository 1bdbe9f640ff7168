#pragma once

#include <functional>
#include <utility>

#include "engine/tween/LoopType.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Object;

// The settings tweens and sequences share, returning the handle for chaining. Timing settings
// (delay, loops, time scale) are fixed once a tween is added to a sequence.
template <class Self> class TweenControls : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // Seconds to wait before the first loop; OnStart fires when it is over.
    Self SetDelay(float seconds) const {
        ApplyDelay(seconds);
        return self();
    }
    // loops: plays in all, -1 forever (0 counts as 1).
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        ApplyLoops(loops, type);
        return self();
    }
    // Real time: keeps running at time scale 0.
    Self IgnoreTimeScale(bool ignore = true) const {
        ApplyIgnoreTimeScale(ignore);
        return self();
    }
    // The object it animates, for Tweens::Kill(target); it stops quietly once that object is gone.
    Self SetTarget(const Object* target) const {
        ApplyTarget(target);
        return self();
    }
    // When the delay is over and the first loop begins.
    Self OnStart(std::function<void()> callback) const {
        ApplyOnStart(std::move(callback));
        return self();
    }
    // When the last loop ends (or Complete is called); not when killed.
    Self OnComplete(std::function<void()> callback) const {
        ApplyOnComplete(std::move(callback));
        return self();
    }

private:
    Self self() const { return Self(id()); }
};

} // namespace engine
