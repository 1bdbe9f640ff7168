/*
 * Converts colours between RGB, HSV and hex text, blends them and compares them. The hex functions
 * work in steps of 1/255, so ToHex followed by FromHex returns each channel clamped and rounded to
 * such a step. Blending and comparison use the Color operators and so include alpha.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {
constexpr float kEqualitySqrThreshold = 1e-10f;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Clamps before scaling, so the result stays within 0 to 255 and fits two hex digits; 0.5 gives
// 127.5, which rounds to 128, or 80 in hex.
int ToByte(float channel) {
    return static_cast<int>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}
} // namespace

float Color::grayscale() const {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return from + (to - from) * t;
}

// The largest channel picks a third of the hue circle and the difference of the other two the
// place within it: (1, 0.5, 0) gives sector 0.5 and hue 0.083. Greys have no hue and get 0.
void Color::RGBToHSV(const Color& color, float& h, float& s, float& v) {
    const float maxChannel = std::max({color.r, color.g, color.b});
    const float minChannel = std::min({color.r, color.g, color.b});
    const float delta = maxChannel - minChannel;
    v = maxChannel;
    s = maxChannel > 0.0f ? delta / maxChannel : 0.0f;
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector = 0.0f;
    if (maxChannel == color.r) {
        sector = (color.g - color.b) / delta;
    } else if (maxChannel == color.g) {
        sector = (color.b - color.r) / delta + 2.0f;
    } else {
        sector = (color.r - color.g) / delta + 4.0f;
    }
    // With red largest and blue above green the sector is negative; (1, 0, 0.5) gives -0.5, which
    // wraps to a hue of about 0.917.
    h = Mathf::Repeat(sector / 6.0f, 1.0f);
}

// Splits the hue into six sectors and a fraction f within one. For h 0.25 with s and v at 1,
// scaled is 1.5, so sector is 1, f is 0.5, q is 0.5 and p is 0, giving (0.5, 1, 0).
Color Color::HSVToRGB(float h, float s, float v) {
    const float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
    // The cap keeps sector in range should rounding bring scaled up to 6.
    const int sector = std::min(5, static_cast<int>(scaled));
    const float f = scaled - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    // Runs three times for 7 characters and four times for 9, so without alpha digits the preset 1
    // stays.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (const float channel : {r, g, b, a}) {
        const int byte = ToByte(channel);
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

// A difference of 0.000005 in one channel counts as equal, 0.00002 does not. Such equality does
// not carry over a chain of close colours, so it is unfit for hash keys.
bool operator==(const Color& p, const Color& q) {
    const Color d = p - q;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kEqualitySqrThreshold;
}

} // namespace engine
