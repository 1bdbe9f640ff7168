/*
 * Tests the scalar maths helpers: wrapping, interpolation, rounding, smoothing, powers of two and
 * noise. Most tests walk a table of inputs and expected results, with the edge cases beside the
 * ordinary ones. Results that need rounding are compared within a tolerance, while saturated,
 * clamped or unchanged values are often compared exactly.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using engine::Mathf;

namespace {
// Two inputs and the result; what a and b stand for depends on the test.
struct Triple {
    float a;
    float b;
    float expected;
};
} // namespace

TEST(Mathf, DeltaAngleIsShortestSignedDifference) {
    // Half a turn comes out as +180 whichever way it was written: from 0 to -540 is one and a half
    // turns back, which gives 180.
    const Triple cases[] = {{0, 90, 90}, {0, 270, -90},  {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                            {720, 0, 0}, {0, -540, 180}, {-30, 30, 60}, {45, 45, 0},    {1080, 1170, 90}};
    for (const Triple& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b);
        const float delta = Mathf::DeltaAngle(c.a, c.b);
        EXPECT_NEAR(delta, c.expected, 1e-4f);
        EXPECT_GE(delta, -180.0f);
        EXPECT_LE(delta, 180.0f);
    }
}

TEST(Mathf, RepeatWrapsIntoZeroToLength) {
    const Triple cases[] = {{5, 3, 2},  {-1, 3, 2},      {3, 3, 0},       {0, 3, 0},
                            {-3, 3, 0}, {7.5f, 2.5f, 0}, {-0.5f, 2, 1.5f}};
    for (const Triple& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " % " << c.b);
        EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f);
    }
    // In float, 360 - 1e-9 rounds to 360 itself, so a plain wrap would return the length, which
    // must stay out of range.
    EXPECT_LT(Mathf::Repeat(-1e-9f, 360.0f), 360.0f);
}

TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
    // The pattern repeats every 2 * length: 5.5 with length 2 is 5.5 - 4 = 1.5, and 3 is on the
    // way back at 4 - 3 = 1.
    const Triple cases[] = {{0, 2, 0}, {1, 2, 1},       {2, 2, 2}, {3, 2, 1},
                            {4, 2, 0}, {5.5f, 2, 1.5f}, {-1, 2, 1}};
    for (const Triple& c : cases) {
        SCOPED_TRACE(c.a);
        EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f);
    }
}

TEST(Mathf, InverseLerpClampsAndHandlesEqualEnds) {
    struct Case {
        float a;
        float b;
        float value;
        float expected;
    };
    // The ends may be reversed: (2.5 - 10) / (0 - 10) = 0.75. Equal ends give 0, with no division
    // by zero.
    const Case cases[] = {
        {0, 10, 5, 0.5f}, {10, 0, 2.5f, 0.75f}, {0, 10, -5, 0}, {0, 10, 15, 1}, {3, 3, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.value), c.expected);
    }
}

TEST(Mathf, RoundingSendsHalvesToEven) {
    struct Case {
        float value;
        int expected;
    };
    const Case cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
                          {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {0.0f, 0},  {1e9f, 1000000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected);
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected));
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    // A float too large for int saturates, because converting it directly is undefined in C++.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
}

TEST(Mathf, ClampLerpAndSign) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20.0f);
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 7.0f}), 7.0f);
    EXPECT_EQ(Mathf::Min({3, -1, 7}), -1);
    // An empty list gives 0, so callers get a value without checking the size first.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625 of the way to 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 3.0f), 10.0f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    EXPECT_NEAR(Mathf::Repeat(Mathf::LerpAngle(350, 10, 0.5f), 360.0f), 0.0f, 1e-4f);
    // The short way from 350 to 10 is +20. With t clamped to 1 the result is 370, not wrapped back
    // to 10.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 2.0f), 370.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 3), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
    // A step longer than the 20 degrees left returns the target as it was given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
}

TEST(Mathf, SmoothDampSettlesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        // The velocity is passed by reference and carries the motion from frame to frame, so each
        // moving value needs its own. 300 frames are 5 s, or 20 smoothing times.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    velocity = 2.0f;
    // A zero time step must leave both value and velocity as they were.
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.25f, 10.0f, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 2.0f);
}

TEST(Mathf, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // The tolerance grows with the numbers: 0.5 is tiny beside 1e6, yet 0.0001 is too much beside
    // 1, and even 1e-30 differs from 0.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int value;
        bool isPower;
        int next;
    };
    // A power of two is its own next power, and values below 1 give 1. 1 << 30 is the largest
    // power an int can hold.
    const Case cases[] = {{-4, false, 1}, {0, false, 1},  {1, true, 1},     {2, true, 2},
                          {3, false, 4},  {64, true, 64}, {65, false, 128}, {1 << 30, true, 1 << 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
    }
}

TEST(Mathf, PerlinNoiseIsBoundedVariedAndContinuous) {
    // Each starts at the far end of the range, so the first sample replaces both.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = -40; i < 40; ++i) {
        for (int j = -40; j < 40; ++j) {
            const float x = static_cast<float>(i) * 0.37f;
            const float y = static_cast<float>(j) * 0.29f;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            // A step of 0.001 may move the noise by at most 0.01, which would catch a jump at a
            // cell border.
            ASSERT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 0.01f);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
    }
    EXPECT_GT(highest - lowest, 0.4f);
    // Gradient noise is zero at whole coordinates, which maps to 0.5 in the 0 to 1 range.
    for (const float lattice : {0.0f, 1.0f, -3.0f, 1000.0f}) {
        EXPECT_NEAR(Mathf::PerlinNoise(lattice, 7.0f), 0.5f, 1e-6f);
    }
    EXPECT_EQ(Mathf::PerlinNoise(3.3f, -8.1f), Mathf::PerlinNoise(3.3f, -8.1f));
    EXPECT_NE(Mathf::PerlinNoise(0.5f, 0.5f), Mathf::PerlinNoise(1.5f, 0.5f));
    // NaN input gives the middle value, so it doesn't spread into the result.
    EXPECT_EQ(Mathf::PerlinNoise(std::nanf(""), 1.0f), 0.5f);
}
