/*
 * Keeps the layer table as one 32-bit row per layer, where bit b of row a says whether a and b
 * collide.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <bit>

namespace engine {

namespace {
bool InRange(int layer) {
    return layer >= 0 && layer < 32;
}
} // namespace

bool LayerCollisionMatrix::Collides(int a, int b) const {
    return InRange(a) && InRange(b) && (rows_[a] & (1u << b)) != 0;
}

void LayerCollisionMatrix::SetCollides(int a, int b, bool collides) {
    if (!InRange(a) || !InRange(b)) {
        return;
    }
    if (collides) {
        // Both rows change together, so (a, b) and (b, a) give the same answer.
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    } else {
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    }
}

bool LayerCollisionMatrix::AnyCollide(uint32_t maskA, uint32_t maskB) const {
    while (maskA != 0) {
        const int layer = std::countr_zero(maskA);
        if ((rows_[layer] & maskB) != 0) {
            return true;
        }
        // Clears the lowest set bit: 0b1010 visits layer 1, then layer 3, then ends.
        maskA &= maskA - 1;
    }
    return false;
}

void LayerCollisionMatrix::Reset() {
    rows_.fill(0xFFFFFFFFu);
}

} // namespace engine
