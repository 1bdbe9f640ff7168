#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z, w). Left-handed frame, angles in degrees. Euler angles
// apply Z (roll), then X (pitch), then Y (yaw): q = qY * qX * qZ.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // Identity.
    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees);
    // Each component in [0, 360); round-trips Euler for pitch in (-90, 90).
    Vector3 eulerAngles() const;

    // axis need not be unit length; a (nearly) zero axis gives identity.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // angle in [0, 360]; identity gives angle 0 and axis right.
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // Rotation whose forward (+Z) is forward and whose up is as close to up as possible. A (nearly)
    // zero forward gives identity; forward parallel to up still gives a valid rotation.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // Shortest rotation taking from's direction to to's; identity when either is (nearly) zero.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b);
    // Angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Shortest path; t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear blend along the shortest path; t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegrees without overshooting.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

    // Identity when the quaternion is (nearly) zero.
    void Normalize();
    Quaternion normalized() const;

    glm::quat toGlm() const { return {w, x, y, z}; }
    static Quaternion fromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
};

// Applies b first, then a.
Quaternion operator*(const Quaternion& a, const Quaternion& b);
// Rotates v.
Vector3 operator*(const Quaternion& q, const Vector3& v);
// Same rotation: |dot| > 1 - 1e-6 (q and -q are equal).
bool operator==(const Quaternion& a, const Quaternion& b);

} // namespace engine
