#pragma once

#include <cstdint>

// The emoji shown over a character.
enum class EmojiType : std::uint8_t {
    Positive = 0,
    Negative = 1,
    Laugh = 2,
    EvilLaugh = 3,
    Shocked = 4,
};
