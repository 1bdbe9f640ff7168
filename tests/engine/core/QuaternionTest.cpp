/*
 * Checks quaternion construction, conversion and blending mostly by rotating known vectors or
 * comparing whole rotations, since different components or angles can describe the same rotation.
 * Angles are in degrees, and products apply the right-hand factor first. Degenerate input, such as
 * a zero direction, a zero axis or a zero quaternion, is expected to give the identity instead of
 * NaN.
 */
#include "engine/core/Quaternion.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Mathf.h"

#include "tests/engine/core/MathPrinters.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

TEST(Quaternion, RotationsFollowTheGameAxes) {
    struct Case {
        const char* name;
        Quaternion rotation;
        Vector3 input;
        Vector3 expected;
    };
    // Each row rotates one axis by a quarter turn, which fixes the sign of yaw, pitch and roll
    // separately. Positive pitch looks down and positive yaw turns right.
    const Case cases[] = {
        {"yaw 90 turns forward right", Quaternion::Euler(0, 90, 0), Vector3::forward(), Vector3::right()},
        {"pitch 90 turns forward down", Quaternion::Euler(90, 0, 0), Vector3::forward(), Vector3::down()},
        {"roll 90 turns right up", Quaternion::Euler(0, 0, 90), Vector3::right(), Vector3::up()},
        {"look right faces right", Quaternion::LookRotation(Vector3::right()), Vector3::forward(),
         Vector3::right()},
        {"look right keeps up", Quaternion::LookRotation(Vector3::right()), Vector3::up(), Vector3::up()},
        {"Euler vector overload", Quaternion::Euler(Vector3(0, 90, 0)), Vector3::forward(), Vector3::right()},
        {"identity", Quaternion::identity(), Vector3(1, 2, 3), Vector3(1, 2, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rotation * c.input, c.expected);
    }
}

TEST(Quaternion, EulerAppliesRollThenPitchThenYaw) {
    // The factors read yaw, pitch, roll from left to right, but the rightmost one reaches the
    // vector first, so roll is applied before pitch and pitch before yaw.
    const Quaternion expected = Quaternion::AngleAxis(30, Vector3::up()) *
                                Quaternion::AngleAxis(20, Vector3::right()) *
                                Quaternion::AngleAxis(10, Vector3::forward());
    EXPECT_EQ(Quaternion::Euler(20, 30, 10), expected);
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    // Pitch stays strictly between -90 and 90 here, because beyond that a different triple can
    // describe the same rotation and an angle-by-angle comparison would fail.
    const Vector3 cases[] = {{0, 0, 0},      {10, 20, 30},    {-45, 170, -60}, {89, 359, 1},
                             {-89, -1, 180}, {30, 720, -725}, {0.5f, 0, 90}};
    for (const Vector3& euler : cases) {
        SCOPED_TRACE(testing::PrintToString(euler));
        const Vector3 back = Quaternion::Euler(euler).eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
            // The input may lie outside 0 to 360, so the difference has to be taken modulo a full
            // turn: -45 comes back as 315, 720 as 0 and -725 as 355, each a difference of zero.
            EXPECT_NEAR(Mathf::DeltaAngle(back[axis], euler[axis]), 0.0f, 1e-2f);
        }
    }
}

TEST(Quaternion, EulerAnglesAtGimbalLockStillRebuildTheRotation) {
    for (const Vector3 euler : {Vector3(90, 30, 10), Vector3(-90, 45, 0), Vector3(270, 10, 20)}) {
        SCOPED_TRACE(testing::PrintToString(euler));
        const Quaternion q = Quaternion::Euler(euler);
        // With pitch at 90 or -90, yaw and roll turn about the same line, so the angles returned
        // need not be those put in. Only the rebuilt rotation can be compared.
        EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q);
    }
}

TEST(Quaternion, LookRotationEdgeCases) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // A direction this short counts as zero, so it gives the identity rather than a turn to the
    // right.
    EXPECT_EQ(Quaternion::LookRotation(Vector3(1e-7f, 0, 0)), Quaternion::identity());
    // These directions are parallel to the default up vector, so up cannot settle the roll. The
    // test demands only a unit quaternion that faces the right way, and leaves the roll open.
    for (const Vector3 forward : {Vector3::up(), Vector3::down(), Vector3(0, 5, 0)}) {
        SCOPED_TRACE(testing::PrintToString(forward));
        const Quaternion q = Quaternion::LookRotation(forward);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_EQ(q * Vector3::forward(), forward.normalized());
    }
    // Up is kept as close as possible: it stays in the plane of forward and the requested up.
    const Vector3 forward(1, 1, 0);
    const Quaternion q = Quaternion::LookRotation(forward, Vector3::up());
    EXPECT_EQ(q * Vector3::forward(), forward.normalized());
    // Forward is tilted 45 degrees towards up, so the resulting up must lean back by the same 45
    // degrees to stay perpendicular to it.
    EXPECT_EQ(q * Vector3::up(), Vector3(-1, 1, 0).normalized());
}

TEST(Quaternion, FromToRotationIncludingOppositeDirections) {
    // The last two pairs point in opposite directions, where the cross product is zero and gives
    // no rotation axis. The lengths differ too, so the inputs need not be normalized.
    const Vector3 pairs[][2] = {{Vector3::forward(), Vector3::right()},
                                {Vector3(1, 2, 3), Vector3(-3, 0, 1)},
                                {Vector3::forward(), Vector3::back()},
                                {Vector3::up(), Vector3(0, -2, 0)}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(testing::PrintToString(pair[1]));
        EXPECT_EQ(Quaternion::FromToRotation(pair[0], pair[1]) * pair[0].normalized(), pair[1].normalized());
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, AngleAxisRoundTripsAndInverseUndoes) {
    const Quaternion q = Quaternion::AngleAxis(30.0f, Vector3(0, 3, 4));
    float angle = 0.0f;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 30.0f, 1e-3f);
    // The axis (0, 3, 4) has length 5 and comes back normalized as (0, 0.6, 0.8).
    EXPECT_EQ(axis, Vector3(0, 0.6f, 0.8f));
    // The outputs still hold the 30 degree result, so this also shows that both are overwritten.
    // No turn has no natural axis, and right is the agreed answer.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right());
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, EqualityTreatsNegatedQuaternionAsSameRotation) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // Negating all four components leaves the rotation unchanged, so equality has to accept both
    // signs.
    EXPECT_EQ(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
    // Roll is applied first, so raising only the roll from 30 to 31 separates the two rotations by
    // exactly one degree.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(10, 20, 31)), 1.0f, 1e-2f);
}

TEST(Quaternion, InterpolationIsClampedAndTakesTheShortPath) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, -1.0f), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // Unclamped blending continues at the same rate: twice the way to 90 degrees is 180.
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(Quaternion::Lerp(a, b, 2.0f), b);
    // Lerp and Slerp agree at the midpoint by symmetry, so both can be checked against 45 degrees.
    // At other fractions they may differ.
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));

    // -b is the same rotation; blending towards it must not swing the long way round.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    EXPECT_EQ(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
}

TEST(Quaternion, RotateTowardsStepsByAtMostMaxDegrees) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 10.0f)), 10.0f, 1e-3f);
    // The limit of 500 degrees exceeds the 90 that remain, so the step must stop on the target.
    // The next line covers a remaining angle of zero.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 500.0f), to);
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5.0f), to);
}

TEST(Quaternion, NormalizeOfZeroGivesIdentity) {
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    // Length 2 along w must scale down to 1, the ordinary case beside the zero quaternion above.
    Quaternion q(0, 0, 0, 2);
    q.Normalize();
    EXPECT_FLOAT_EQ(q.w, 1.0f);
}
