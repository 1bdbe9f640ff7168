/*
 * Turns floats into label text with std::to_chars, which ignores the locale, so the decimal mark
 * stays a point.
 */
#include "Assets/Game/Scripts/UI/FloatText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Assets::Game::Scripts::UI {

std::string FormatFloat(float value) {
    std::array<char, 64> buffer{};
    // NaN fails this comparison and, like infinities and large values, takes the general form,
    // where 10000000 becomes "1e+07". Plain values, even the tiniest fractions, fit the 64
    // characters.
    const bool plain = std::fabs(value) < 1.0e7f;
    const auto result =
        plain ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed)
              : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

std::string FormatNoDecimals(float value) {
    // + 0 turns a negative zero into a plain one.
    const float rounded = std::round(value) + 0.0f;
    std::array<char, 64> buffer{};
    const bool plain = std::fabs(rounded) < 1.0e7f;
    const auto result = plain ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded,
                                              std::chars_format::fixed, 0)
                              : std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded);
    return {buffer.data(), result.ptr};
}

} // namespace Assets::Game::Scripts::UI
