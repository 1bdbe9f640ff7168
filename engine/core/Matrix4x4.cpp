/*
 * Builds and applies 4x4 transforms by wrapping glm calls. The builders normalise rotations,
 * convert degrees to radians and pick glm's left-handed variants with -1..1 depth. Results combine
 * with operator*, where the right-hand matrix acts first. Points then go through MultiplyPoint or
 * its affine shortcut, and directions through MultiplyVector.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    glm::mat4 result = glm::mat4_cast(rotation.normalized().toGlm());
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right, without
    // the full product.
    result[0] *= scale.x;
    result[1] *= scale.y;
    result[2] *= scale.z;
    result[3] = glm::vec4(position.toGlm(), 1.0f);
    return Matrix4x4(result);
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    return Matrix4x4(glm::translate(glm::mat4(1.0f), offset.toGlm()));
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    return Matrix4x4(glm::mat4_cast(rotation.normalized().toGlm()));
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    return Matrix4x4(glm::scale(glm::mat4(1.0f), scale.toGlm()));
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    return Matrix4x4(glm::perspectiveLH_NO(fovYDegrees * Mathf::Deg2Rad, aspect, nearPlane, farPlane));
}

// An eye equal to target, or an up parallel to the view direction, makes glm normalise a zero
// vector and gives non-finite elements.
Matrix4x4 Matrix4x4::LookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
    return Matrix4x4(glm::lookAtLH(eye.toGlm(), target.toGlm(), up.toGlm()));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane,
                           float farPlane) {
    return Matrix4x4(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Matrix4x4 Matrix4x4::inverse() const {
    return Matrix4x4(glm::inverse(m));
}

Matrix4x4 Matrix4x4::transpose() const {
    return Matrix4x4(glm::transpose(m));
}

float Matrix4x4::determinant() const {
    return glm::determinant(m);
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    const glm::vec4 result = m * glm::vec4(point.toGlm(), 1.0f);
    // w is 1 for affine matrices. Under Perspective it is the view-space depth, so a point at
    // depth 0 divides by zero.
    return Vector3::fromGlm(glm::vec3(result) / result.w);
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    return Vector3::fromGlm(glm::vec3(m * glm::vec4(point.toGlm(), 1.0f)));
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
    return Vector3::fromGlm(glm::mat3(m) * vector.toGlm());
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    return Matrix4x4(a.m * b.m);
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            // The tolerance is absolute: near 1000, neighbouring floats are already about 6e-5
            // apart, so only identical elements match there.
            if (std::abs(a.m[col][row] - b.m[col][row]) > 1e-5f) {
                return false;
            }
        }
    }
    return true;
}

} // namespace engine
