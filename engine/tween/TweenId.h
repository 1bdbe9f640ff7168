#pragma once

#include <cstdint>

namespace engine {

// A generational handle into the tween pool: index 0 is null, and a slot's generation changes when
// its tween finishes or is killed, so a stale id never reaches a newer tween in the same slot.
struct TweenId {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(TweenId, TweenId) = default;
};

} // namespace engine
