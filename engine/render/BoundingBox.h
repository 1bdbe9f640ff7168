#pragma once

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

namespace engine {

// An axis-aligned box in world or local units.
struct BoundingBox {
    Vector3 center;
    Vector3 extents; // half the size; never negative

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }

    static BoundingBox FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    // The box around this one after an affine transform.
    BoundingBox Transformed(const Matrix4x4& matrix) const;
};

} // namespace engine
