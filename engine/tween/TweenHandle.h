#pragma once

#include <functional>

#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"

namespace engine {

class Object;

// A copyable, non-owning handle to a tween or sequence in the pool (8 bytes). Every operation is
// safe on a handle whose tween has finished or been killed: queries read false or 0, the rest do
// nothing. A tween inside a sequence is run by its sequence: controlling it alone is refused with
// a warning, so Kill, Complete, Pause and the like go to the outermost sequence.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}

    TweenId id() const { return id_; }
    // Still running or waiting: neither finished nor killed.
    bool IsActive() const;
    // Active, and neither it nor a sequence holding it is paused.
    bool IsPlaying() const;
    // Seconds of one loop, without the delay; a sequence's is the end of its last step. 0 once
    // inactive.
    float duration() const;

    // Stops it where it is, without OnComplete; complete: first jump to the end as Complete does
    // (an endless loop just stops).
    void Kill(bool complete = false) const;
    // Jumps to the end, firing the callbacks on the way, then stops it. An endlessly looping tween
    // has no end and is left running.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Back to the start values (and the delay) and playing; callbacks fire again on the way.
    void Restart() const;

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

protected:
    void ApplyDelay(float seconds) const;
    void ApplyLoops(int loops, LoopType type) const;
    void ApplyIgnoreTimeScale(bool ignore) const;
    void ApplyTarget(const Object* target) const;
    void ApplyOnStart(std::function<void()> callback) const;
    void ApplyOnComplete(std::function<void()> callback) const;

private:
    TweenId id_;
};

} // namespace engine
