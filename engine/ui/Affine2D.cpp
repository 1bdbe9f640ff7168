/*
 * Builds, inverts, combines and reads 2D affine maps, in which (a, b) and (c, d) are the images of
 * the unit x and y axes.
 */
#include "engine/ui/Affine2D.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

Affine2D Affine2D::TRS(const Vector2& position, float degrees, const Vector2& scale) {
    const float radians = degrees * Mathf::Deg2Rad;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    // 90 degrees with scale (2, 3) sends (1, 0) to (0, 2) and (0, 1) to (-3, 0).
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2D Affine2D::Inverse() const {
    const float det = determinant();
    if (std::abs(det) < 1e-12f) {
        return Identity();
    }
    const float inv = 1.0f / det;
    Affine2D m{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
    // The old shift goes through the inverted linear part: scale 2 with tx 10 inverts to scale 0.5
    // with tx -5.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

float Affine2D::rotationDegrees() const {
    return std::atan2(b, a) * Mathf::Rad2Deg;
}

Vector2 Affine2D::scale() const {
    // Lengths carry no sign, so a mirrored axis reads as positive.
    return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)};
}

bool Affine2D::hasRotation() const {
    return std::abs(b) > 1e-6f || std::abs(c) > 1e-6f;
}

Affine2D operator*(const Affine2D& m, const Affine2D& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

} // namespace engine
