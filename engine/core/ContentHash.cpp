/*
 * Hashes a buffer by folding each full eight-byte word into sum, then passes sum and the 0 to 7
 * leftover bytes through an FNV-1a ContentHash and scrambles the outcome.
 */
#include "engine/core/ContentHash.h"

#include <cstring>

namespace engine {

uint64_t ContentHash::Of(const unsigned char* bytes, size_t size) {
    constexpr uint64_t kPrime1 = 11400714785074694791ull;
    constexpr uint64_t kPrime2 = 14029467366897019727ull;
    uint64_t sum = size * kPrime1;
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        // Copying avoids an unaligned read; the word takes the machine's byte order.
        uint64_t word;
        std::memcpy(&word, bytes + at, sizeof(word));
        sum ^= word * kPrime2;
        sum = ((sum << 31) | (sum >> 33)) * kPrime1;
    }
    ContentHash tail;
    tail.Value(sum);
    tail.Bytes(bytes + at, size - at);
    uint64_t value = tail.value();
    value ^= value >> 33;
    value *= kPrime2;
    value ^= value >> 29;
    return value;
}

} // namespace engine
