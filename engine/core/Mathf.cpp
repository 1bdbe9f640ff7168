/*
 * Implements scalar maths for interpolation, angles, rounding and noise, with no state kept
 * between calls. The angle functions rest on Repeat, which wraps into one turn, and DeltaAngle,
 * which turns that into a signed shortest step. The clamped interpolations pass t through Clamp01,
 * and the float-to-int functions round first and then saturate. SmoothDamp alone hands state back,
 * through the caller's velocity. PerlinNoise mixes four corner gradients picked through a
 * permutation table built at compile time.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
// Float to int without the undefined behaviour of an out-of-range cast; NaN gives 0.
int SaturateToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // The literal rounds to 2^31 as a float, the first value an int cannot hold, so the test needs
    // >=. The largest float below it, 2147483520, still converts.
    if (value >= 2147483647.0f) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// Our own fixed lattice shuffle: a Fisher-Yates pass driven by a constant LCG, built at compile time.
constexpr std::array<uint8_t, 256> MakePermutation() {
    std::array<uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        table[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    }
    uint32_t state = 0x4C4C2024u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        // The modulus is i + 1, so an entry may stay where it is. The shift skips the low bits,
        // which repeat after short cycles in a generator modulo 2^32.
        const auto j = static_cast<size_t>((state >> 8) % static_cast<uint32_t>(i + 1));
        std::swap(table[static_cast<size_t>(i)], table[j]);
    }
    return table;
}

constexpr std::array<uint8_t, 256> kPermutation = MakePermutation();

// Unit gradients, so the raw noise stays within +-sqrt(1/2).
constexpr float kDiagonal = 0.70710678f;
constexpr std::array<std::array<float, 2>, 8> kGradients{{{1.0f, 0.0f},
                                                          {-1.0f, 0.0f},
                                                          {0.0f, 1.0f},
                                                          {0.0f, -1.0f},
                                                          {kDiagonal, kDiagonal},
                                                          {-kDiagonal, kDiagonal},
                                                          {kDiagonal, -kDiagonal},
                                                          {-kDiagonal, -kDiagonal}}};
constexpr float kNoiseBound = 0.70710678f;

// 6t^5 - 15t^4 + 10t^3: slope and curvature are zero at 0 and 1, so neighbouring cells join
// without a crease. Fade(0.5) is 0.5.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float LatticeGradient(int cellX, int cellY, float dx, float dy) {
    // Masking wraps negative cells too: -1 becomes 255. The uint8_t cast below wraps the index
    // sum, so 200 + 100 reads entry 44.
    const auto px = static_cast<uint8_t>(cellX & 255);
    const auto py = static_cast<uint8_t>(cellY & 255);
    const uint8_t hash = kPermutation[static_cast<uint8_t>(kPermutation[px] + py)];
    const auto& g = kGradients[hash & 7u];
    return g[0] * dx + g[1] * dy;
}
} // namespace

float Mathf::Abs(float value) {
    return std::abs(value);
}
int Mathf::Abs(int value) {
    return std::abs(value);
}
float Mathf::Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

float Mathf::Min(float a, float b) {
    return a < b ? a : b;
}
int Mathf::Min(int a, int b) {
    return a < b ? a : b;
}
float Mathf::Min(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::min(values);
}
int Mathf::Min(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::min(values);
}
float Mathf::Max(float a, float b) {
    return a > b ? a : b;
}
int Mathf::Max(int a, int b) {
    return a > b ? a : b;
}
float Mathf::Max(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::max(values);
}
int Mathf::Max(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::max(values);
}

float Mathf::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    return value > max ? max : value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// Descending ranges work too: a = 10, b = 0, value = 7.5 gives 0.25.
float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

// The result is not wrapped: 350 towards 10 at t = 0.5 gives 360.
float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

// Within reach it returns target as given, so the number may jump by a turn: 350 towards 10 gives
// 10 with maxDelta 30, but 355 with maxDelta 5.
float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    // 350 to 10 wraps -340 to 20; 10 to 350 gives 340, which becomes -20. Exactly half a turn
    // stays +180.
    const float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Mathf::Repeat(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    // floor makes a negative t wrap upwards: -30 over 360 gives 330. A tiny negative t can round
    // up to length itself, which the next test brings back to 0.
    float result = t - std::floor(t / length) * length;
    if (result >= length) {
        result -= length;
    }
    return result < 0.0f ? 0.0f : result;
}

float Mathf::PingPong(float t, float length) {
    // One period is out and back: with length 3, t = 4 gives 3 - |4 - 3| = 2.
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::abs(wrapped - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
    const float x = Clamp01(t);
    return from + (to - from) * (x * x * (3.0f - 2.0f * x));
}

// The caller must pass the same velocity variable on each step, as it carries the spring's motion
// between calls.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (deltaTime <= 0.0f) {
        return current;
    }
    // Critically damped spring, integrated with a rational approximation of exp(-omega * dt).
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float k = omega * deltaTime;
    const float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);

    // Speed is limited by shortening the distance the spring sees: maxSpeed 10 and smoothTime 0.3
    // allow 3 units, so 0 heading for 100 acts as if the target were 3.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    // temp needs the incoming velocity, so it is computed before velocity is overwritten.
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = clampedTarget + (change + temp) * decay;

    // The approximation may overshoot; stop exactly on target instead.
    if ((target - current) * (output - target) > 0.0f) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance scales with the larger magnitude, about 0.001 at 1000. Close to zero it would
    // shrink to nothing, so a floor of eight Epsilons takes over.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

float Mathf::Floor(float value) {
    return std::floor(value);
}
float Mathf::Ceil(float value) {
    return std::ceil(value);
}

float Mathf::Round(float value) {
    const float below = std::floor(value);
    const float fraction = value - below;
    if (fraction > 0.5f) {
        return below + 1.0f;
    }
    if (fraction < 0.5f) {
        return below;
    }
    // An exact half: 2.5 has below = 2 and stays there, 3.5 has 3 and rises to 4, -2.5 has -3 and
    // rises to -2.
    return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

int Mathf::FloorToInt(float value) {
    return SaturateToInt(std::floor(value));
}
int Mathf::CeilToInt(float value) {
    return SaturateToInt(std::ceil(value));
}
int Mathf::RoundToInt(float value) {
    return SaturateToInt(Round(value));
}

float Mathf::Sqrt(float value) {
    return std::sqrt(value);
}
float Mathf::Pow(float base, float exponent) {
    return std::pow(base, exponent);
}
float Mathf::Exp(float power) {
    return std::exp(power);
}
float Mathf::Log(float value) {
    return std::log(value);
}
float Mathf::Log(float value, float base) {
    return std::log(value) / std::log(base);
}
float Mathf::Log10(float value) {
    return std::log10(value);
}
float Mathf::Sin(float radians) {
    return std::sin(radians);
}
float Mathf::Cos(float radians) {
    return std::cos(radians);
}
float Mathf::Tan(float radians) {
    return std::tan(radians);
}
float Mathf::Asin(float value) {
    return std::asin(value);
}
float Mathf::Acos(float value) {
    return std::acos(value);
}
float Mathf::Atan(float value) {
    return std::atan(value);
}
float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}

bool Mathf::IsPowerOfTwo(int value) {
    // Subtracting 1 flips the lowest set bit and those under it, so a single set bit leaves
    // nothing in common: 8 & 7 is 0, but 6 & 5 is 4.
    return value > 0 && (value & (value - 1)) == 0;
}

int Mathf::NextPowerOfTwo(int value) {
    constexpr int kLargest = 1 << 30;
    if (value <= 1) {
        return 1;
    }
    // 2^31 does not fit in an int, so larger values get the cap instead of reaching bit_ceil.
    if (value >= kLargest) {
        return kLargest;
    }
    return static_cast<int>(std::bit_ceil(static_cast<uint32_t>(value)));
}

float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return 0.5f;
    }
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    // The lattice repeats every 256 cells; reducing first keeps the int conversion in range.
    const auto cellX = static_cast<int>(std::fmod(floorX, 256.0f));
    const auto cellY = static_cast<int>(std::fmod(floorY, 256.0f));
    const float dx = x - floorX;
    const float dy = y - floorY;

    // Each corner takes the offset from itself to the point, hence the -1 terms on the far sides.
    // On a lattice point the near offset and both fades are zero, which leaves noise at 0.
    const float n00 = LatticeGradient(cellX, cellY, dx, dy);
    const float n10 = LatticeGradient(cellX + 1, cellY, dx - 1.0f, dy);
    const float n01 = LatticeGradient(cellX, cellY + 1, dx, dy - 1.0f);
    const float n11 = LatticeGradient(cellX + 1, cellY + 1, dx - 1.0f, dy - 1.0f);

    const float u = Fade(dx);
    const float v = Fade(dy);
    const float noise = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    return Clamp01(0.5f + noise * (0.5f / kNoiseBound));
}

} // namespace engine
