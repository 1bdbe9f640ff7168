/*
 * Implements the Vector2 operations that need a square root, a clamp or a tolerance. Lengths go
 * through glm, while comparisons against a limit use squared magnitudes and take the root only
 * when a direction is needed. The compound operators and Normalize assign the result of the
 * value-returning forms back to the object.
 */
#include "engine/core/Vector2.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

namespace engine {

namespace {
constexpr float kNormalizeThreshold = 1e-5f;
// A squared distance: 1e-10 means points closer than 1e-5 units count as equal.
constexpr float kEqualitySqrThreshold = 1e-10f;
// Below this squared magnitude a direction carries no angle.
constexpr float kAngleSqrThreshold = 1e-15f;
} // namespace

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {
}

float Vector2::magnitude() const {
    return glm::length(toGlm());
}

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    return length > kNormalizeThreshold ? *this / length : zero();
}

void Vector2::Normalize() {
    *this = normalized();
}

Vector2& Vector2::operator+=(const Vector2& o) {
    return *this = *this + o;
}
Vector2& Vector2::operator-=(const Vector2& o) {
    return *this = *this - o;
}
Vector2& Vector2::operator*=(float s) {
    return *this = *this * s;
}
Vector2& Vector2::operator/=(float s) {
    return *this = *this / s;
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * t;
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
    const Vector2 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // The zero test guards the division below. The sign test matters because squaring hides the
    // sign: a maxDelta of -10 would otherwise snap to the target, whereas it moves away from it.
    // From (0, 0) to (3, 4) with maxDelta 2, 25 exceeds 4 and the result is (1.2, 1.6).
    if (sqrDistance == 0.0f || (maxDelta >= 0.0f && sqrDistance <= maxDelta * maxDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDelta;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kAngleSqrThreshold) {
        return 0.0f;
    }
    // Rounding can push the quotient slightly past 1, where acos returns NaN.
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    const float crossZ = from.x * to.y - from.y * to.x;
    return crossZ < 0.0f ? -Angle(from, to) : Angle(from, to);
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    // A zero vector returns here, so the division below has a nonzero length.
    if (sqrLength <= maxLength * maxLength) {
        return v;
    }
    return v / std::sqrt(sqrLength) * maxLength;
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool operator==(const Vector2& a, const Vector2& b) {
    // Not transitive: x values 0, 8e-6 and 1.6e-5 match their neighbours, but the two ends differ.
    return (a - b).sqrMagnitude() < kEqualitySqrThreshold;
}

} // namespace engine
