#pragma once

#include <string>

#include "engine/assets/SerializerFwd.h"
#include "engine/core/RandomStream.h"

namespace engine {

// A start value picked per particle, uniformly in [min, max]; a constant when both are equal.
// In data: a number, or [min, max].
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr ParticleRange() = default;
    constexpr ParticleRange(float value) : min(value), max(value) {}
    constexpr ParticleRange(float low, float high) : min(low), max(high) {}

    float Pick(RandomStream& random) const { return min == max ? min : random.Range(min, max); }
};

template <> struct Serializer<ParticleRange>;

} // namespace engine
