/*
 * Prints vectors, quaternions and colours as lists of components when an assertion fails. The
 * functions are inline so that several test files can include this header without clashing at link
 * time. They only write to the stream and change no formatting.
 */
#pragma once

#include <ostream>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

// Readable GoogleTest failure messages for the math types (found by argument-dependent lookup).
namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

} // namespace engine
