#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// A 2D affine map p' = L * p + t with L = [a c; b d]: how a rect transform's local space (canvas
// units) lands on the screen (pixels, y up). Angles in degrees, counter-clockwise.
struct Affine2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static Affine2D Identity() { return {}; }
    // Scale first, then rotate, then translate.
    static Affine2D TRS(const Vector2& position, float degrees, const Vector2& scale);

    Vector2 Apply(const Vector2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(const Vector2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float determinant() const { return a * d - b * c; }
    // A singular map inverts to the identity (nothing sensible to hit-test against).
    Affine2D Inverse() const;
    // Rotation of the local x axis on screen.
    float rotationDegrees() const;
    // Lengths of the mapped unit axes.
    Vector2 scale() const;
    bool hasRotation() const;
};

// (m * n)(p) = m(n(p)).
Affine2D operator*(const Affine2D& m, const Affine2D& n);

} // namespace engine
