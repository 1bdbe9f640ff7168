#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

// Linear RGBA with float channels, nominally 0..1 (not clamped, so HDR values survive arithmetic).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // (0, 0, 0, 0), like a plain struct.
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue) : r(red), g(green), b(blue), a(1.0f) {}
    constexpr Color(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Perceptual luminance (Rec. 601 weights).
    float grayscale() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // t clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);
    static Color LerpUnclamped(const Color& from, const Color& to, float t);

    // h, s, v in [0, 1]; alpha is ignored by RGBToHSV and is 1 from HSVToRGB. h wraps.
    static void RGBToHSV(const Color& color, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v);

    // "#RRGGBB" (alpha 1) or "#RRGGBBAA", either case; anything else gives nullopt.
    static std::optional<Color> FromHex(std::string_view text);
    // Always "#RRGGBBAA" in upper case, channels clamped to 0..1 and rounded to 8 bits.
    std::string ToHex() const;

    glm::vec4 toGlm() const { return {r, g, b, a}; }
    static Color fromGlm(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
};

constexpr Color operator+(const Color& p, const Color& q) {
    return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
}
constexpr Color operator-(const Color& p, const Color& q) {
    return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
}
constexpr Color operator*(const Color& p, const Color& q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
}
constexpr Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, const Color& c) {
    return c * s;
}

// Approximate: squared RGBA distance below 1e-10.
bool operator==(const Color& p, const Color& q);

} // namespace engine
