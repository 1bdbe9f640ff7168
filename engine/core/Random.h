#pragma once

#include <cstdint>

#include "engine/core/RandomStream.h"

namespace engine {

// The process-wide stream, seeded with 0 until InitState (the app seeds it from --seed). Main
// thread only.
class Random {
public:
    using State = RandomState;

    static void InitState(uint32_t seed);
    static State state();
    static void SetState(const State& state);

    static uint32_t NextUInt();
    // In [0, 1], both ends included.
    static float value();
    // In [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);
    // In [min, max], both ends included.
    static float Range(float min, float max);
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();

    // The stream behind the static API.
    static RandomStream& stream();
};

} // namespace engine
