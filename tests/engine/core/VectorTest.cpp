/*
 * Pins down the arithmetic of the two- and three-component vectors, including tolerances, clamping
 * and the results for zero vectors. Most expectations go through the vectors' own approximate
 * equality, whose threshold has its own test, so a loosened threshold would weaken the other tests
 * as well. Where an operation exists for both sizes, several tests check the two side by side.
 */
#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include "tests/engine/core/MathPrinters.h"

using engine::Vector2;
using engine::Vector3;

TEST(Vector, NormalizeTreatsMagnitudeUpTo1e5AsZero) {
    struct Case {
        float length;
        bool becomesUnit;
    };
    // The two smallest lengths sit on either side of the cutoff: 1e-5 itself still becomes zero,
    // while 2e-5 is scaled up to a full unit vector.
    for (const Case c : {Case{1e-5f, false}, Case{2e-5f, true}, Case{0.0f, false}, Case{3.0f, true}}) {
        SCOPED_TRACE(c.length);
        const Vector3 n3 = Vector3(c.length, 0.0f, 0.0f).normalized();
        const Vector2 n2 = Vector2(0.0f, c.length).normalized();
        EXPECT_EQ(n3, c.becomesUnit ? Vector3::right() : Vector3::zero());
        EXPECT_EQ(n2, c.becomesUnit ? Vector2::up() : Vector2::zero());
        Vector3 inPlace(c.length, 0.0f, 0.0f);
        inPlace.Normalize();
        EXPECT_EQ(inPlace, n3);
    }
}

TEST(Vector, EqualityIsSquaredDistanceBelow1e10) {
    // A difference of 0.000009 squares to about 8.1e-11, under the 1e-10 limit, while 0.00002
    // squares to 4e-10 and is over it.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1.000009f, 2, 3));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1.00002f, 2, 3));
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1.00002f, 2, 3));
    EXPECT_TRUE(Vector2(5, 5) == Vector2(5, 5.000009f));
    EXPECT_FALSE(Vector2(5, 5) == Vector2(5, 5.00002f));
}

TEST(Vector, CrossFollowsTheLeftHandedAxes) {
    // The three lines follow the cycle right, up, forward. Swapping the arguments of any of them
    // would flip the sign of the result.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
}

TEST(Vector, LerpClampsAndUnclampedExtrapolates) {
    const Vector3 a(1, 2, 3);
    const Vector3 b(3, 2, -1);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(2, 2, 1));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    // The step from a to b is (2, 0, -4), and taking it twice from a gives (5, 2, -5). The clamped
    // version above stops at b.
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(5, 2, -5));
    EXPECT_EQ(Vector2::Lerp(Vector2(0, 0), Vector2(2, 4), 3.0f), Vector2(2, 4));
    EXPECT_EQ(Vector2::LerpUnclamped(Vector2(0, 0), Vector2(2, 4), -1.0f), Vector2(-2, -4));
}

TEST(Vector, AnglesAreInDegreesAndZeroForZeroVectors) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3(0, 0, -5)), 180.0f);
    // A zero vector has no direction, so the angle is defined as 0 rather than the result of
    // dividing by zero length.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2(1, 1), Vector2::zero()), 0.0f);
    // In two dimensions a counter-clockwise turn is positive, so right to up is +90 and the
    // reverse is -90.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
    // Positive signed angle is the same sense as a positive AngleAxis rotation.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_EQ(engine::Quaternion::AngleAxis(90.0f, Vector3::up()) * Vector3::forward(), Vector3::right());
    // Looking along the opposite axis reverses the sense of the turn, so the same pair now gives
    // -90.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::down()), -90.0f);
}

TEST(Vector, MoveTowardsAndClampMagnitudeNeverOvershoot) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    // Only 1 unit remains but 3 are allowed, so the result must be the target itself and not a
    // point beyond it.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 3.0f), Vector3(1, 0, 0));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 4), 5.0f), Vector2(0, 4));
    // Length 10 is cut to 5 by halving each component, which keeps the direction. The shorter
    // vector on the next line must come back unchanged.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 6, 8), 5.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 1), 5.0f), Vector3(0, 1, 1));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(6, 8), 1.0f), Vector2(0.6f, 0.8f));
}

TEST(Vector, ProjectionAndReflection) {
    const Vector3 v(3, 4, 5);
    // The dot product is 8 and the squared length of the axis is 4, so the axis is scaled by 2.
    // The axis need not be a unit vector.
    EXPECT_EQ(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
}

TEST(Vector, ComponentWiseHelpersAndConversions) {
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(1, 4, 3));
    EXPECT_EQ(Vector2::Max(Vector2(1, 5), Vector2(2, 4)), Vector2(2, 5));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(2.0f * Vector3(1, 2, 3), Vector3(1, 2, 3) * 2.0f);
    Vector3 v(1, 2, 3);
    v[2] = 9.0f;
    v -= Vector3(1, 1, 1);
    v /= 2.0f;
    // The steps run (1, 2, 9), then (0, 1, 8) after the subtraction, then (0, 0.5, 4) after the
    // division.
    EXPECT_EQ(v, Vector3(0, 0.5f, 4));
}

TEST(Vector, SmoothDampSettlesOnTargetWithoutOvershoot) {
    Vector3 position = Vector3::zero();
    Vector3 velocity = Vector3::zero();
    const Vector3 target(10, 0, -5);
    for (int frame = 0; frame < 300; ++frame) {
        // The velocity is updated by each call and carried into the next, so it has to live
        // outside the loop. 300 frames make 5 seconds, many times the 0.3 second smoothing time.
        position = Vector3::SmoothDamp(position, target, velocity, 0.3f, 1000.0f, 1.0f / 60.0f);
        // x rises to 10 and z falls to -5, so overshoot means going above the target on one axis
        // and below it on the other.
        ASSERT_LE(position.x, target.x + 1e-4f);
        ASSERT_GE(position.z, target.z - 1e-4f);
    }
    EXPECT_LT(Vector3::Distance(position, target), 1e-3f);

    // maxSpeed caps the step.
    velocity = Vector3::zero();
    const Vector3 step = Vector3::SmoothDamp(Vector3::zero(), Vector3(100, 0, 0), velocity, 0.1f, 1.0f, 0.1f);
    EXPECT_LE(step.magnitude(), 0.1f + 1e-4f);
}
