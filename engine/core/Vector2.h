/*
 * Defines the 2D vector as two floats with constexpr arithmetic inline, while operations needing
 * roots or clamping are only declared here. Methods return new values, apart from Normalize, the
 * compound operators and the mutable index operator, which change the object. Dividing by zero is
 * not intercepted by the operators, so it yields infinity or NaN by the usual float rules.
 */
#pragma once

#include <glm/vec2.hpp>

namespace engine {

// A forward declaration is enough for the reference parameter below, and it lets Vector2 and
// Vector3 convert to each other without their headers including one another.
struct Vector3;

// A 2D vector in world units (X right, Y up). Plain value type; angles in degrees.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}
    // Drops z.
    explicit Vector2(const Vector3& v);

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float magnitude() const;
    // Needs no root, so it suits comparisons against a squared limit: (3, 4) gives 25, which is
    // within a radius of 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Zero vector when the magnitude is at most 1e-5.
    Vector2 normalized() const;
    void Normalize();

    // Index 0 is x and any other value is y; the returned reference writes straight into the
    // component.
    float& operator[](int index) { return index == 0 ? x : y; }
    float operator[](int index) const { return index == 0 ? x : y; }

    Vector2& operator+=(const Vector2& o);
    Vector2& operator-=(const Vector2& o);
    Vector2& operator*=(float s);
    Vector2& operator/=(float s);

    glm::vec2 toGlm() const { return {x, y}; }
    static Vector2 fromGlm(const glm::vec2& v) { return {v.x, v.y}; }

    static float Distance(const Vector2& a, const Vector2& b);
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    // Extrapolates when t lies outside [0, 1]: from (0, 0) to (10, 0), t = 1.5 gives (15, 0),
    // where Lerp stops at (10, 0).
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    // Lands exactly on target once it is within maxDelta; a negative maxDelta moves directly away.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta);
    // Unsigned, in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive when turning counter-clockwise (from +X towards +Y), in [-180, 180].
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // Shortens v to maxLength without changing its direction; a vector already within the limit
    // comes back unchanged.
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}
// Component by component, the same as Scale, not a dot product: (2, 3) * (4, 5) is (8, 15), while
// Dot gives 23.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
    return {a.x / b.x, a.y / b.y};
}
constexpr Vector2 operator*(const Vector2& v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, const Vector2& v) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator/(const Vector2& v, float s) {
    return {v.x / s, v.y / s};
}

// Approximate: squared distance below 1e-10.
bool operator==(const Vector2& a, const Vector2& b);

} // namespace engine
