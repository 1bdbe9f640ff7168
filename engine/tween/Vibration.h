#pragma once

#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

// Waypoints of shakes and punches: offsets from the rest value, visited at even intervals over the
// tween, the last one always zero so the motion ends exactly at rest. Shakes draw their directions
// from engine::Random, so a seeded run repeats.
class Vibration {
public:
    // vibrato: direction changes per second (at least two waypoints); randomness: degrees a new
    // direction may stray from the reverse of the last, [0, 180]; fadeOut: amplitude falls to zero.
    static std::vector<Vector3> Shake(float duration, const Vector3& strength, int vibrato, float randomness,
                                      bool fadeOut);
    // Swings towards punch and back with falling amplitude; elasticity [0, 1] is how far each
    // swing goes past the rest value, as a share of the swing before it.
    static std::vector<Vector3> Punch(const Vector3& punch, float duration, int vibrato, float elasticity);

    // The offset at linear progress t in [0, 1] along the waypoints, starting from zero.
    static Vector3 Sample(const std::vector<Vector3>& waypoints, float t);
};

} // namespace engine
