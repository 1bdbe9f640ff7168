#pragma once

namespace engine {

// How a tween reads and writes the value it animates. Owned by its tween's pool slot; the tween
// checks its target is alive before each call, but drivers still hold only weak references.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;

    // Reads the start value when the tween first starts. relative: the given end is an offset from
    // the start; from: the given value is the start and the current value the end.
    virtual void Capture(bool relative, bool from) = 0;
    // Writes the value at eased progress t (0 = start, 1 = end; may overshoot).
    virtual void Apply(float t) = 0;
};

} // namespace engine
