/*
 * Builds, tests and grows axis-aligned boxes kept as centre and half size, converting to corners
 * for each test or merge and back through FromMinMax.
 */
#include "engine/physics/Bounds.h"

namespace engine {

// Needs min <= max on each axis, or the extents turn negative and Contains fails for every point.
// Corners (0, 0, 0) and (4, 2, 2) give centre (2, 1, 1) and extents (2, 1, 1).
Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    Bounds bounds;
    bounds.center = (min + max) * 0.5f;
    bounds.extents = (max - min) * 0.5f;
    return bounds;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 low = min();
    const Vector3 high = max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
           point.z >= low.z && point.z <= high.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 low = min();
    const Vector3 high = max();
    const Vector3 otherLow = other.min();
    const Vector3 otherHigh = other.max();
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
           low.z <= otherHigh.z && high.z >= otherLow.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    *this = FromMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

// The amount is added to the full size, half of it on each side: Expand(1) moves every face out by
// 0.5.
void Bounds::Expand(float amount) {
    extents += Vector3(amount, amount, amount) * 0.5f;
}

} // namespace engine
