#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// A 4x4 transform (column-major, column vectors: p' = M * p). Projections assume a left-handed view
// space looking along +Z and produce OpenGL clip space (depth -1..1). Angles in degrees.
struct Matrix4x4 {
    glm::mat4 m{1.0f};

    // Identity.
    Matrix4x4() = default;
    explicit Matrix4x4(const glm::mat4& value) : m(value) {}

    static Matrix4x4 identity() { return Matrix4x4(); }
    static Matrix4x4 zero() { return Matrix4x4(glm::mat4(0.0f)); }

    // Scale first, then rotate, then translate.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    // World-to-view for a camera at eye looking at target.
    static Matrix4x4 LookAt(const Vector3& eye, const Vector3& target, const Vector3& up);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    // A singular matrix gives a non-finite result (glm's behaviour); callers check determinant() first.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    // Full projective transform with the divide by w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform (ignores the bottom row): the fast path for TRS matrices.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Direction: upper 3x3 only, no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    // index in 0..3.
    glm::vec4 GetColumn(int index) const { return m[index]; }
    void SetColumn(int index, const glm::vec4& column) { m[index] = column; }
    glm::vec4 GetRow(int index) const { return {m[0][index], m[1][index], m[2][index], m[3][index]}; }
    float& operator()(int row, int col) { return m[col][row]; }
    float operator()(int row, int col) const { return m[col][row]; }

    const glm::mat4& toGlm() const { return m; }
    static Matrix4x4 fromGlm(const glm::mat4& value) { return Matrix4x4(value); }
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
// Approximate: every element within 1e-5.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

} // namespace engine
