/*
 * Computes the axis-aligned box that encloses a transformed box.
 */
#include "engine/render/BoundingBox.h"

#include <cmath>

namespace engine {

BoundingBox BoundingBox::Transformed(const Matrix4x4& matrix) const {
    const Vector3 newCenter = matrix.MultiplyPoint3x4(center);
    Vector3 newExtents;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Absolute values keep extents from cancelling out; a quarter turn about Z simply
            // swaps x and y.
            newExtents[row] += std::fabs(matrix(row, col)) * extents[col];
        }
    }
    return {newCenter, newExtents};
}

} // namespace engine
