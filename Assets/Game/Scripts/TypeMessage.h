#pragma once

#include <cstdint>

// Which value a MesssageItem carries.
enum class TypeMessage : std::uint8_t {
    Bool = 0,
    Int = 1,
    Float = 2,
    String = 3,
    Void = 4,
};
