#include "engine/core/RandomStream.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// splitmix64 spreads a small seed over the whole xorshift state.
uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Directions shorter than this are rejected so normalising stays accurate.
constexpr float kMinSampleSqr = 1e-4f;
} // namespace

RandomStream::RandomStream(uint32_t seed) {
    InitState(seed);
}

void RandomStream::InitState(uint32_t seed) {
    uint64_t mix = seed;
    const uint64_t first = SplitMix64(mix);
    const uint64_t second = SplitMix64(mix);
    SetState({static_cast<uint32_t>(first), static_cast<uint32_t>(first >> 32), static_cast<uint32_t>(second),
              static_cast<uint32_t>(second >> 32)});
}

void RandomStream::SetState(const State& state) {
    if (state == State{}) {
        InitState(0);
        return;
    }
    state_ = state;
}

uint32_t RandomStream::NextUInt() {
    // Marsaglia's xorshift128.
    const uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ (t ^ (t >> 8));
    return state_.s3;
}

float RandomStream::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.0 itself.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

int RandomStream::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Multiply-shift maps 32 random bits onto the span without modulo's bias towards small values.
    const auto offset = static_cast<int64_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32);
    return static_cast<int>(min + offset);
}

float RandomStream::Range(float min, float max) {
    const float result = min + (max - min) * value();
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

Vector2 RandomStream::insideUnitCircle() {
    while (true) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 RandomStream::insideUnitSphere() {
    while (true) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 RandomStream::onUnitSphere() {
    while (true) {
        const Vector3 p = insideUnitSphere();
        const float sqrLength = p.sqrMagnitude();
        if (sqrLength > kMinSampleSqr) {
            return p / std::sqrt(sqrLength);
        }
    }
}

Quaternion RandomStream::rotation() {
    // Uniform in the 4D ball, projected onto its surface: uniform over rotations.
    while (true) {
        const Quaternion q(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        const float sqrLength = Quaternion::Dot(q, q);
        if (sqrLength <= 1.0f && sqrLength > kMinSampleSqr) {
            return q.normalized();
        }
    }
}

} // namespace engine
