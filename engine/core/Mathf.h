#pragma once

#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers. Angles in degrees except the trigonometric wrappers (Sin..Atan2), which take and
// return radians like the C library.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Smallest positive (denormal) float.
    static constexpr float Epsilon = 1.401298e-45f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float value);
    static int Abs(int value);
    // 1 for zero and positive values, -1 otherwise.
    static float Sign(float value);
    static float Min(float a, float b);
    static int Min(int a, int b);
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(float a, float b);
    static int Max(int a, int b);
    // An empty list gives 0.
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);
    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    // t clamped to [0, 1].
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Lerp along the shorter way round; t clamped.
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference target - current, in [-180, 180].
    static float DeltaAngle(float current, float target);
    // Wraps t into [0, length).
    static float Repeat(float t, float length);
    // Bounces t between 0 and length.
    static float PingPong(float t, float length);
    // Eased interpolation from -> to (3t^2 - 2t^3), t clamped.
    static float SmoothStep(float from, float to, float t);
    // Critically damped follow; smoothTime and deltaTime in seconds, maxSpeed in units per second.
    // Never overshoots target. deltaTime <= 0 leaves current and velocity unchanged.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    // Equal within a relative 1e-6 (or a few Epsilons near zero).
    static bool Approximately(float a, float b);

    static float Floor(float value);
    static float Ceil(float value);
    // Halves go to the even neighbour.
    static float Round(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
    // Halves go to the even neighbour.
    static int RoundToInt(float value);

    static float Sqrt(float value);
    static float Pow(float base, float exponent);
    static float Exp(float power);
    // Natural logarithm.
    static float Log(float value);
    static float Log(float value, float base);
    static float Log10(float value);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float value);
    static float Acos(float value);
    static float Atan(float value);
    static float Atan2(float y, float x);

    static bool IsPowerOfTwo(int value);
    // Smallest power of two >= value; 1 for value <= 1, capped at 2^30.
    static int NextPowerOfTwo(int value);

    // Deterministic 2D gradient noise in [0, 1]: continuous, 0.5 on integer lattice points.
    static float PerlinNoise(float x, float y);
};

} // namespace engine
