/*
 * Builds the waypoint lists for shakes and punches and reads offsets from them. Shake draws all
 * its randomness up front, so Sample gives the same offset for the same t. Both lists end in zero,
 * and Sample supplies the zero they start from.
 */
#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"

namespace engine {

namespace {

// 0.25 s at vibrato 10 gives 2.5, rounded to 3. The minimum of 2 leaves one swing before the
// closing zero and keeps count - 1, a divisor below, from being 0.
int WaypointCount(float duration, int vibrato) {
    return std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * duration)));
}

Vector3 AnyPerpendicular(const Vector3& v) {
    // Expects a unit vector: crossing it with an axis it nearly follows would give almost zero, so
    // an x of 0.9 or more switches to up.
    const Vector3 other = std::abs(v.x) < 0.9f ? Vector3::right() : Vector3::up();
    return Vector3::Cross(v, other).normalized();
}

// The reverse of `previous`, turned off that line by up to `randomness` degrees.
Vector3 NextDirection(const Vector3& previous, float randomness) {
    Vector3 axis = Vector3::Cross(previous, Random::onUnitSphere()).normalized();
    // A random vector along `previous` gives no axis.
    if (axis.sqrMagnitude() == 0.0f) {
        axis = AnyPerpendicular(previous);
    }
    const float angle = Random::Range(-randomness, randomness);
    return Quaternion::AngleAxis(angle, axis) * -previous;
}

} // namespace

std::vector<Vector3> Vibration::Shake(float duration, const Vector3& strength, int vibrato, float randomness,
                                      bool fadeOut) {
    const int count = WaypointCount(duration, vibrato);
    const float spread = Mathf::Clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> waypoints;
    waypoints.reserve(static_cast<size_t>(count));
    Vector3 direction = Random::onUnitSphere();
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) {
            direction = NextDirection(direction, spread);
        }
        // With 5 waypoints the fading amplitudes are 1, 0.75, 0.5 and 0.25, then the closing zero.
        const float amplitude = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
        waypoints.push_back(Vector3::Scale(direction * amplitude, strength));
    }
    waypoints.push_back(Vector3::zero());
    return waypoints;
}

std::vector<Vector3> Vibration::Punch(const Vector3& punch, float duration, int vibrato, float elasticity) {
    const int count = WaypointCount(duration, vibrato);
    const float overshoot = Mathf::Clamp01(elasticity);
    std::vector<Vector3> waypoints;
    waypoints.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count - 1; ++i) {
        const float amplitude = 1.0f - static_cast<float>(i) / static_cast<float>(count - 1);
        // With 5 waypoints and elasticity 0.5 the factors on punch are 1, -0.375, 0.5, -0.125 and
        // 0.
        const float side = i % 2 == 0 ? 1.0f : -overshoot;
        waypoints.push_back(punch * (amplitude * side));
    }
    waypoints.push_back(Vector3::zero());
    return waypoints;
}

Vector3 Vibration::Sample(const std::vector<Vector3>& waypoints, float t) {
    if (waypoints.empty() || t <= 0.0f || t >= 1.0f) {
        return Vector3::zero();
    }
    // With 4 waypoints, t = 0.6 gives position 2.4: 0.4 of the way, before easing, from
    // waypoints[1] to waypoints[2]. The min below covers a product that rounds up to the size.
    const float position = t * static_cast<float>(waypoints.size());
    const size_t segment = std::min(static_cast<size_t>(position), waypoints.size() - 1);
    const Vector3 from = segment == 0 ? Vector3::zero() : waypoints[segment - 1];
    // Sine-shaped segments make the swing a wave rather than a zigzag.
    const float within = ApplyEase(Ease::InOutSine, position - static_cast<float>(segment));
    return Vector3::LerpUnclamped(from, waypoints[segment], within);
}

} // namespace engine
