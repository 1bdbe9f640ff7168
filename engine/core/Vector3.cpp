/*
 * Implements the Vector3 operations that need roots, clamping or tolerances: lengths,
 * interpolation, angles, projection and a damped follow. Most are pure functions of their
 * arguments. SmoothDamp is the exception among the static ones, as it carries motion from call to
 * call in the caller's velocity, so each followed value needs its own velocity variable.
 */
#include "engine/core/Vector3.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

namespace {
constexpr float kNormalizeThreshold = 1e-5f;
// Below this squared magnitude a direction carries no angle.
constexpr float kAngleSqrThreshold = 1e-15f;
} // namespace

Vector3::Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {
}

float Vector3::magnitude() const {
    return glm::length(toGlm());
}

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    // The threshold keeps the division away from tiny lengths, so callers get zero rather than a
    // direction made of rounding noise.
    return length > kNormalizeThreshold ? *this / length : zero();
}

void Vector3::Normalize() {
    *this = normalized();
}

Vector3& Vector3::operator+=(const Vector3& o) {
    return *this = *this + o;
}
Vector3& Vector3::operator-=(const Vector3& o) {
    return *this = *this - o;
}
Vector3& Vector3::operator*=(float s) {
    return *this = *this * s;
}
Vector3& Vector3::operator/=(float s) {
    return *this = *this / s;
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    const Vector3 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // Squaring would hide a negative maxDelta, so its sign is tested first; such a step falls
    // through and moves away from target.
    if (sqrDistance == 0.0f || (maxDelta >= 0.0f && sqrDistance <= maxDelta * maxDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kAngleSqrThreshold) {
        return 0.0f;
    }
    const float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // The cross product is perpendicular to both vectors and flips when they swap, so its side of
    // axis gives the sign. From forward to right about up, the cross is up and the result is +90.
    // A dot of exactly 0 keeps the angle positive.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) {
        return v;
    }
    return v / std::sqrt(sqrLength) * maxLength;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < kAngleSqrThreshold) {
        return zero();
    }
    // Dividing by the squared length cancels both uses of onNormal, so it need not be unit length:
    // (3, 4, 0) onto (2, 0, 0) scales by 6 / 4 and gives (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // With a nearly zero normal Project returns zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& planeNormal) {
    return direction - 2.0f * Dot(planeNormal, direction) * planeNormal;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Returning before velocity is touched preserves the motion across a step of zero length.
    if (deltaTime <= 0.0f) {
        return current;
    }
    // Critically damped spring, integrated with a rational approximation of exp(-omega * dt).
    smoothTime = std::max(0.0001f, smoothTime);
    // A smoothTime of 0.5 gives omega 4; with deltaTime 0.25, k is 1 and decay is 1 / 2.715, about
    // 0.368, close to exp(-1).
    const float omega = 2.0f / smoothTime;
    const float k = omega * deltaTime;
    const float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);

    // Capping the offset limits the pull: with maxSpeed 10 and smoothTime 0.5 the spring sees at
    // most 5 units, however far away target is.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 clampedTarget = current - change;
    // Must be computed before velocity is overwritten, since the new position also depends on the
    // old velocity. With the values above, going from 0 to 10 at rest and uncapped, temp is -10,
    // velocity becomes about 14.7 and output about 2.6.
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;

    // The approximation may overshoot; stop exactly on target instead.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        // Leftover velocity would carry the next call past the target again.
        velocity = zero();
    }
    return output;
}

} // namespace engine
