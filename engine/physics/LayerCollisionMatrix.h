#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which layer pairs may touch: 32×32, symmetric, everything collides by default. Applies to
// contacts and triggers alike.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { Reset(); }

    // Layers outside 0..31 never collide.
    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool collides);
    // The layers layer `a` collides with, as bits.
    uint32_t mask(int a) const { return a >= 0 && a < 32 ? rows_[a] : 0u; }
    // Whether any layer of maskA collides with any layer of maskB.
    bool AnyCollide(uint32_t maskA, uint32_t maskB) const;
    void Reset();

    friend bool operator==(const LayerCollisionMatrix&, const LayerCollisionMatrix&) = default;

private:
    std::array<uint32_t, 32> rows_{};
};

} // namespace engine
