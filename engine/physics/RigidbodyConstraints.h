/*
 * Defines the axis freezes as bit flags with constexpr operators that keep the enum type, so
 * combinations can be built and tested without casts.
 */
#pragma once

#include <string>

#include "engine/assets/SerializerFwd.h"

namespace engine {

// Axis freezes of a rigid body, in world axes. Combine with |.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    // The groups are plain unions: 2 + 4 + 8 = 14 for position, 112 for rotation and 126 for
    // everything.
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
// Masked to the known flags, so ~FreezePositionX is 124 and not -3, which the serializer would
// refuse.
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) &
                                             static_cast<int>(RigidbodyConstraints::FreezeAll));
}
// True when every flag of `flags` is set in `value`.
constexpr bool HasAll(RigidbodyConstraints value, RigidbodyConstraints flags) {
    return (value & flags) == flags;
}

// Declared here so that code including only this header can't instantiate the general template by
// mistake.
template <> struct Serializer<RigidbodyConstraints>;

} // namespace engine
