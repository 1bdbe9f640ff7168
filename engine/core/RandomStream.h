#pragma once

#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// The whole generator state; plain data so callers can save and restore a stream.
struct RandomState {
    uint32_t s0 = 0;
    uint32_t s1 = 0;
    uint32_t s2 = 0;
    uint32_t s3 = 0;

    friend bool operator==(const RandomState&, const RandomState&) = default;
};

// An independent deterministic stream (xorshift128 seeded through splitmix64): the same seed gives
// the same sequence on every platform. Not thread-safe.
class RandomStream {
public:
    using State = RandomState;

    explicit RandomStream(uint32_t seed = 0);

    void InitState(uint32_t seed);
    State state() const { return state_; }
    // An all-zero state (which would stick at zero) is replaced by the seed-0 state.
    void SetState(const State& state);

    // Raw 32 bits.
    uint32_t NextUInt();
    // In [0, 1], both ends included.
    float value();
    // In [min, maxExclusive); min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // In [min, max], both ends included.
    float Range(float min, float max);
    // Uniform within the unit disc.
    Vector2 insideUnitCircle();
    // Uniform within the unit ball.
    Vector3 insideUnitSphere();
    // Uniform on the unit sphere's surface.
    Vector3 onUnitSphere();
    // Uniformly distributed rotation.
    Quaternion rotation();

private:
    State state_;
};

} // namespace engine
