#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// An axis-aligned box in world units, stored as centre and half size (extents >= 0).
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(const Vector3& centerValue, const Vector3& size) : center(centerValue), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    // Boundaries count as inside.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // Grows the box to hold point / other.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    void Expand(float amount);
};

} // namespace engine
