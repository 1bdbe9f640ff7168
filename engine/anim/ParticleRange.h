#pragma once

#include <string>

#include "engine/assets/Serializer.h"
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

template <> struct Serializer<ParticleRange> {
    static std::string TypeName() { return "number or [min, max]"; }
    static void Read(const Json& value, ParticleRange& out, LoadContext& context);
    static Json Write(const ParticleRange& value);
    static void Clone(const ParticleRange& source, ParticleRange& target, const CloneContext&) {
        target = source;
    }
};

} // namespace engine
