/*
 * Checks shakes and punches both as tweens on a Transform and as the waypoint lists that Vibration
 * computes. The tween test runs frames and compares the local pose before and after, while the
 * others call Vibration directly and need no frames. Shakes draw from engine::Random, so the tests
 * that examine their waypoints set the seed first.
 */
#include "engine/tween/Vibration.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

#include "tests/engine/tween/TweenFixture.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Tween;
using engine::Vector3;
using engine::Vibration;

using ShakeAndPunch = tween_tests::TweenFixture;

struct Snapshot {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

Snapshot Take(const Transform& t) {
    return {t.localPosition(), t.localRotation(), t.localScale()};
}

// Compares each component with exact float equality, so even the smallest drift fails, however the
// vector and quaternion types define their own comparison.
void ExpectExactly(const Snapshot& actual, const Snapshot& expected) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(actual.position[axis], expected.position[axis]);
        EXPECT_EQ(actual.scale[axis], expected.scale[axis]);
    }
    EXPECT_EQ(actual.rotation.x, expected.rotation.x);
    EXPECT_EQ(actual.rotation.y, expected.rotation.y);
    EXPECT_EQ(actual.rotation.z, expected.rotation.z);
    EXPECT_EQ(actual.rotation.w, expected.rotation.w);
}

// The start values are mostly numbers without an exact float form, so adding and subtracting
// offsets would easily leave a remainder. Position, rotation and scale are animated together with
// different durations, and both rounds run at least as long as the longest one.
TEST_F(ShakeAndPunch, EveryShakeAndPunchEndsExactlyOnTheStartValue) {
    Transform* t = MakeTransform();
    t->SetLocalPosition({0.3f, -1.7f, 2.9f});
    t->SetLocalEulerAngles({10.0f, 33.0f, -7.0f});
    t->SetLocalScale({1.1f, 0.9f, 1.3f});
    const Snapshot rest = Take(*t);
    Tween::ShakePosition(t, 0.5f, 0.5f, 10, 90.0f, true);
    Tween::ShakeRotation(t, 0.375f, Vector3(5.0f, 10.0f, 0.0f), 20, 45.0f, false);
    Tween::ShakeScale(t, 0.25f, 0.5f, 10, 90.0f, true);
    Run(0.125);
    // Without these checks a tween that never moved anything would pass.
    EXPECT_NE(t->localPosition(), rest.position);
    EXPECT_NE(t->localScale(), rest.scale);
    Run(0.5);
    ExpectExactly(Take(*t), rest);

    Tween::PunchPosition(t, {0.0f, 1.0f, 0.0f}, 0.75f, 10, 1.0f);
    Tween::PunchRotation(t, {0.0f, 30.0f, 0.0f}, 0.5f, 8, 0.5f);
    Tween::PunchScale(t, Vector3::one(), 0.75f, 10, 1.0f);
    Run(0.25);
    EXPECT_NE(t->localScale(), rest.scale);
    Run(0.5);
    ExpectExactly(Take(*t), rest);
}

// The seed is set inside the lambda, so both draws start from the same random state.
TEST_F(ShakeAndPunch, ShakesRepeatForTheSameSeed) {
    const auto draw = [] {
        engine::Random::InitState(42);
        return Vibration::Shake(0.5f, Vector3::one(), 10, 90.0f, true);
    };
    const std::vector<Vector3> first = draw();
    const std::vector<Vector3> second = draw();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], second[i]);
    }
}

// The limit falls in a straight line over the ten waypoints: full strength at index 0, 1 - 3/9 =
// 2/3 of it at index 3, zero at index 9. The 9 is the waypoint count less one and must change with
// it. A strength of 0 keeps z at exactly 0.
TEST_F(ShakeAndPunch, ShakeStaysWithinItsStrengthAndFadesOut) {
    engine::Random::InitState(3);
    const Vector3 strength(2.0f, 0.5f, 0.0f);
    const std::vector<Vector3> waypoints = Vibration::Shake(1.0f, strength, 10, 90.0f, true);
    ASSERT_EQ(waypoints.size(), 10u);
    EXPECT_EQ(waypoints.back(), Vector3::zero());
    for (size_t i = 0; i < waypoints.size(); ++i) {
        const float fade = 1.0f - static_cast<float>(i) / 9.0f;
        EXPECT_LE(std::abs(waypoints[i].x), strength.x * fade + 1e-5f);
        EXPECT_LE(std::abs(waypoints[i].y), strength.y * fade + 1e-5f);
        EXPECT_EQ(waypoints[i].z, 0.0f);
    }
}

// With elasticity 1 the second waypoint lies on the far side of the start; with 0 the motion never
// crosses it. The stiff punch is sampled in fine steps so that a dip between waypoints is caught
// too.
TEST_F(ShakeAndPunch, PunchSwingsTowardsThePunchFirstAndElasticityLimitsTheBackSwing) {
    const Vector3 punch(0.0f, 1.0f, 0.0f);
    const std::vector<Vector3> springy = Vibration::Punch(punch, 1.0f, 10, 1.0f);
    const std::vector<Vector3> stiff = Vibration::Punch(punch, 1.0f, 10, 0.0f);
    EXPECT_EQ(springy.front(), punch);
    EXPECT_LT(springy[1].y, 0.0f);
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        EXPECT_GE(Vibration::Sample(stiff, t).y, 0.0f);
    }
    EXPECT_EQ(Vibration::Sample(springy, 1.0f), Vector3::zero());
}

} // namespace
