/*
 * Creates, combines and reads rotations held as quaternions, with glm doing the products and
 * interpolation. q and -q describe one rotation, so comparison and Angle ignore the sign, and
 * blending takes the shorter way round. Many operations normalise on the way in or out, and a
 * quaternion too short for that becomes the identity. Inverse and the product operators do not
 * normalise, so rounding drift can build up over long chains until something does.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/Mathf.h"

namespace engine {

namespace {
// For unit quaternions the dot is the cosine of half the angle between them, so this accepts
// rotations up to about 0.16 degrees apart.
constexpr float kSameRotationDot = 1.0f - 1e-6f;
// Past this |sin(pitch)| yaw and roll share one axis; roll is folded into yaw.
constexpr double kGimbalSinPitch = 0.999999;
// Cross products shorter than this mean the two directions are parallel.
constexpr float kParallelSqr = 1e-12f;

float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    // A value just under 360 can round up to 360 as a float; the check sends it to 0 and keeps the
    // range half-open.
    const auto result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}
} // namespace

// The rightmost factor acts first: z, then x, then y, about fixed axes. eulerAngles relies on this
// same order.
Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vector3::up()) * AngleAxis(xDegrees, Vector3::right()) *
           AngleAxis(zDegrees, Vector3::forward());
}

Quaternion Quaternion::Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 Quaternion::eulerAngles() const {
    // Read from the rotation matrix R = Ry * Rx * Rz; rows/cols named rRC.
    const Quaternion q = normalized();
    const double qx = q.x;
    const double qy = q.y;
    const double qz = q.z;
    const double qw = q.w;
    const double r02 = 2.0 * (qx * qz + qw * qy);
    const double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double r10 = 2.0 * (qx * qy + qw * qz);
    const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double r12 = 2.0 * (qy * qz - qw * qx);
    // Rounding can push the sine just past 1, where asin returns NaN.
    const double sinPitch = std::clamp(-r12, -1.0, 1.0);
    const double pitch = std::asin(sinPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (std::abs(sinPitch) < kGimbalSinPitch) {
        yaw = std::atan2(r02, r22);
        roll = std::atan2(r10, r11);
    } else {
        // At pitch 90 only yaw minus roll can be recovered: Euler(90, 50, 20) reads back as about
        // (90, 30, 0). At -90 it is their sum.
        const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double r20 = 2.0 * (qx * qz - qw * qy);
        yaw = std::atan2(-r20, r00);
    }
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(pitch * toDegrees), WrapDegrees(yaw * toDegrees), WrapDegrees(roll * toDegrees)};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = axis.normalized();
    if (unit == Vector3::zero()) {
        return identity();
    }
    return fromGlm(glm::angleAxis(degrees * Mathf::Deg2Rad, unit.toGlm()));
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = normalized();
    const float sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (sinHalf < 1e-6f) {
        degrees = 0.0f;
        axis = Vector3::right();
        return;
    }
    // atan2 with a signed w covers 0 to 360 degrees: sinHalf 0.866 with w -0.5 gives 240.
    degrees = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    axis = Vector3(q.x, q.y, q.z) / sinHalf;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        return identity();
    }
    const Vector3 rightAxis = Vector3::Cross(up, f);
    // up is not normalised, so a zero or very short up lands here too. Roll is then whatever the
    // shortest arc gives.
    if (rightAxis.sqrMagnitude() < kParallelSqr) {
        return FromToRotation(Vector3::forward(), f);
    }
    const Vector3 r = rightAxis.normalized();
    const Vector3 u = Vector3::Cross(f, r);
    const glm::mat3 basis(r.toGlm(), u.toGlm(), f.toGlm());
    return fromGlm(glm::quat_cast(basis)).normalized();
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) {
        return identity();
    }
    // glm::rotation expects unit vectors; for opposite ones it picks a perpendicular axis and
    // turns half a circle.
    return fromGlm(glm::rotation(a.toGlm(), b.toGlm())).normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    return fromGlm(glm::inverse(q.toGlm()));
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    return glm::dot(a.toGlm(), b.toGlm());
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // atan2 of the relative rotation stays accurate for tiny angles, where acos(dot) does not.
    const Quaternion relative = (Inverse(a) * b).normalized();
    const float sinHalf =
        std::sqrt(relative.x * relative.x + relative.y * relative.y + relative.z * relative.z);
    // The absolute w treats q and -q alike and keeps the result within 0 to 180.
    return 2.0f * std::atan2(sinHalf, std::abs(relative.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return fromGlm(glm::slerp(a.toGlm(), b.toGlm(), t)).normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    const float s = Mathf::Clamp01(t);
    // Negating b keeps its rotation but brings it to a's side, so the blend follows the short arc
    // and unit inputs cannot cancel to zero.
    const glm::quat target = Dot(a, b) < 0.0f ? -b.toGlm() : b.toGlm();
    const glm::quat blended = a.toGlm() * (1.0f - s) + target * s;
    return fromGlm(blended).normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below. Otherwise, 90 degrees apart with maxDegrees 30 gives t = 1/3,
    // and the cap at 1 stops the turn at to.
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

void Quaternion::Normalize() {
    *this = normalized();
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-12f) {
        return identity();
    }
    return {x / length, y / length, z / length, w / length};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return Quaternion::fromGlm(a.toGlm() * b.toGlm());
}

// glm's formula assumes a unit q; another length distorts the vector.
Vector3 operator*(const Quaternion& q, const Vector3& v) {
    return Vector3::fromGlm(q.toGlm() * v.toGlm());
}

bool operator==(const Quaternion& a, const Quaternion& b) {
    return std::abs(Quaternion::Dot(a, b)) > kSameRotationDot;
}

} // namespace engine
