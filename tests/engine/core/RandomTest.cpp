/*
 * Checks that random streams are repeatable and that their ranges and shapes keep their bounds.
 * Seeds are fixed throughout, so even the statistical checks give the same result on each run. The
 * static interface is compared with a separate stream given the same seed, which must advance in
 * step with it.
 */
#include "engine/core/Random.h"

#include <array>
#include <climits>
#include <vector>

#include <gtest/gtest.h>

using engine::Random;
using engine::RandomStream;

namespace {
// The stream is taken by reference and is left advanced by count draws, so a caller who wants the
// same values again must reseed it first.
std::vector<uint32_t> Draw(RandomStream& stream, int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(stream.NextUInt());
    }
    return values;
}
} // namespace

TEST(Random, SameSeedGivesTheSameSequence) {
    RandomStream a(42);
    RandomStream b(42);
    RandomStream other(43);
    const auto first = Draw(a, 64);
    EXPECT_EQ(first, Draw(b, 64));
    EXPECT_NE(first, Draw(other, 64));

    a.InitState(42);
    EXPECT_EQ(Draw(a, 64), first);
}

TEST(Random, SequenceIsPinnedAcrossPlatforms) {
    // Saved games and replays depend on these exact values (splitmix64 seeding, then xorshift128).
    RandomStream stream(12345);
    const std::vector<uint32_t> expected = {353605593u, 3149845601u, 3540158315u, 2445926426u};
    EXPECT_EQ(Draw(stream, 4), expected);
}

TEST(Random, StaticApiUsesOneGlobalStream) {
    Random::InitState(7);
    RandomStream reference(7);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(Random::value(), reference.value());
    }
    const Random::State saved = Random::state();
    const float next = Random::Range(-5.0f, 5.0f);
    // Putting the saved state back rewinds the global stream by one draw, so the same range call
    // must repeat its value.
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(-5.0f, 5.0f), next);
}

TEST(Random, AllZeroStateIsReplacedSoTheStreamKeepsMoving) {
    RandomStream stream(1);
    stream.SetState(RandomStream::State{});
    // A xorshift generator maps an all-zero state to itself and would return zero for ever, so
    // SetState has to store something else.
    EXPECT_NE(stream.state(), RandomStream::State{});
    EXPECT_NE(stream.NextUInt(), stream.NextUInt());
}

TEST(Random, IntRangeExcludesTheTopAndReachesEveryValue) {
    RandomStream stream(99);
    std::array<int, 6> hits{};
    for (int i = 0; i < 6000; ++i) {
        const int value = stream.Range(0, 6);
        // These are fatal assertions because the value is used as an array index just below.
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 6);
        ++hits[static_cast<size_t>(value)];
    }
    for (const int count : hits) {
        // Each of the six values is expected about 1000 times in 6000 draws, so 800 leaves ample
        // room for chance while still catching a missing or rare value.
        EXPECT_GT(count, 800);
    }
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(stream.Range(5, 5), 5);
    EXPECT_EQ(stream.Range(5, 3), 5);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which overflows a signed int, so it needs wider or
        // unsigned arithmetic.
        const int wide = stream.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        ASSERT_EQ(stream.Range(-3, -2), -3);
    }
}

TEST(Random, FloatRangesStayInsideTheirBounds) {
    RandomStream stream(5);
    for (int i = 0; i < 2000; ++i) {
        const float unit = stream.value();
        ASSERT_GE(unit, 0.0f);
        // The upper bound is inclusive for floats, unlike the integer range.
        ASSERT_LE(unit, 1.0f);
        const float ranged = stream.Range(2.0f, 3.0f);
        ASSERT_GE(ranged, 2.0f);
        ASSERT_LE(ranged, 3.0f);
        const float reversed = stream.Range(3.0f, 2.0f);
        ASSERT_GE(reversed, 2.0f);
        ASSERT_LE(reversed, 3.0f);
    }
}

TEST(Random, GeometricSamplesStayOnOrInsideTheUnitShapes) {
    RandomStream stream(2024);
    float farthest = 0.0f;
    engine::Vector2 sum;
    for (int i = 0; i < 2000; ++i) {
        const engine::Vector2 p = stream.insideUnitCircle();
        ASSERT_LE(p.sqrMagnitude(), 1.0f);
        farthest = std::max(farthest, p.magnitude());
        sum += p;
        ASSERT_LE(stream.insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(stream.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const engine::Quaternion q = stream.rotation();
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Staying inside the circle is not enough: samples must also come near the edge and average
    // out close to the centre, or points bunched in one place would pass.
    EXPECT_GT(farthest, 0.95f);
    EXPECT_LT((sum / 2000.0f).magnitude(), 0.05f);
}
