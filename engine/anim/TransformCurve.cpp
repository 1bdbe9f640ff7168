/*
 * Samples a keyed curve: times outside the keys are clamped, a binary search finds the pair of
 * keys around the rest, and that pair is blended linearly or by a cubic Hermite whose slopes come
 * from Tangent.
 */
#include "engine/anim/TransformCurve.h"

#include <algorithm>

namespace engine {

namespace {

// Slope at key i from its neighbours (Catmull-Rom over uneven spacing); flat at the ends so clips
// ease in and out of their first and last poses.
Vector3 Tangent(const std::vector<AnimationKeyframe>& keys, size_t i) {
    if (i == 0 || i + 1 >= keys.size()) {
        return Vector3::zero();
    }
    const float span = keys[i + 1].time - keys[i - 1].time;
    return (keys[i + 1].value - keys[i - 1].value) / span;
}

} // namespace

Vector3 TransformCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return Vector3::zero();
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The clamps above leave a time between the first and last key, so the result is neither begin
    // nor end and i0 is valid. Keys at 0, 1 and 3 with time 2 give i1 = 2, i0 = 1 and s = 0.5.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const AnimationKeyframe& key) { return t < key.time; });
    const size_t i1 = static_cast<size_t>(after - keys.begin());
    const size_t i0 = i1 - 1;
    const AnimationKeyframe& a = keys[i0];
    const AnimationKeyframe& b = keys[i1];
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    if (interpolation == CurveInterpolation::Linear) {
        return a.value + (b.value - a.value) * s;
    }
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second, so they are multiplied by span to match s, which runs from 0
    // to 1.
    return a.value * h00 + Tangent(keys, i0) * (h10 * span) + b.value * h01 +
           Tangent(keys, i1) * (h11 * span);
}

} // namespace engine
