#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

// Bit for bit, padding included: the engine's own equality allows for rounding (and calls 0 and
// -0 equal), which a kept answer, a skipped write or a recalled result must not.
template <class T> bool SameBits(const T& a, const T& b) {
    static_assert(std::is_standard_layout_v<T>, "compared as raw bytes");
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace engine
