/*
 * Checks the game's static helper functions: number remapping and formatting, colour mixing, curve
 * formulas and samplers, and two helpers that turn a transform. The pure functions run through
 * tables of inputs and expected results and need no scene. The transform tests use GameFixture,
 * because they create scene objects and step PlayerLoop to give the turning helpers a frame time
 * to scale by. Vectors are compared within a small tolerance, since curves and rotations come out
 * of float arithmetic.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/time/PlayerLoop.h"

#include "Assets/Game/Scripts/Utilities/Utility.h"

#include "tests/game/GameFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Each axis is compared on its own, so a failure names the component that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(UtilityNumbers, Remap) {
    struct Case {
        float value;
        Vector2 from, to;
        float expected;
    };
    // In the third row 2 lies half way from 1 to 3, so the result is half way from 10 to -10,
    // which is 0. The last row has a reversed source range: (0 - 10) / (0 - 10) = 1, the far end
    // of the target.
    const Case cases[] = {
        {5.0f, {0.0f, 10.0f}, {0.0f, 100.0f}, 50.0f},
        {15.0f, {0.0f, 10.0f}, {0.0f, 100.0f}, 150.0f}, // not clamped
        {2.0f, {1.0f, 3.0f}, {10.0f, -10.0f}, 0.0f},
        {0.0f, {10.0f, 0.0f}, {0.0f, 1.0f}, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Utility::Remap(c.value, c.from, c.to), c.expected) << c.value;
    }
}

TEST(UtilityNumbers, ConvertAngle) {
    // The result is signed: angles above 180 lose a full turn, as in 180.5 - 360 = -179.5, while
    // exactly 180 stays positive.
    const std::pair<float, float> cases[] = {{0.0f, 0.0f},      {90.0f, 90.0f},   {180.0f, 180.0f},
                                             {180.5f, -179.5f}, {270.0f, -90.0f}, {359.0f, -1.0f}};
    for (const auto& [angle, expected] : cases) {
        EXPECT_FLOAT_EQ(Utility::ConvertAngle(angle), expected) << angle;
    }
}

TEST(UtilityNumbers, AbbreviateNumber) {
    // The size without its sign picks the suffix, so -2500 becomes -2.5K but -999.5 stays plain.
    // Digits are kept rather than rounded to a fixed count, as 1.234567M shows, and a whole result
    // has no decimal point.
    const std::pair<float, std::string> cases[] = {
        {1500.0f, "1.5K"},         {2000000.0f, "2M"},  {-2500.0f, "-2.5K"}, {999.0f, "999"},
        {1000.0f, "1K"},           {0.0f, "0"},         {12.25f, "12.25"},   {3500000000.0f, "3.5B"},
        {1234567.0f, "1.234567M"}, {-999.5f, "-999.5"},
    };
    for (const auto& [number, expected] : cases) {
        EXPECT_EQ(Utility::AbbreviateNumber(number), expected) << number;
    }
}

TEST(UtilityNumbers, Colours) {
    // The mean covers alpha too: (1 + 0) / 2 = 0.5.
    const engine::Color mean = Utility::CombineColors(
        {engine::Color(1.0f, 0.0f, 0.0f, 1.0f), engine::Color(0.0f, 0.5f, 1.0f, 0.0f)});
    EXPECT_EQ(mean, engine::Color(0.5f, 0.25f, 0.5f, 0.5f));
    // An intensity of 2 multiplies red, green and blue by 4, as two to the power of 2 would; the
    // result's alpha is 1 although the input's is 0.3.
    EXPECT_EQ(Utility::ConvertHDRColor(2.0f, engine::Color(0.25f, 0.5f, 0.1f, 0.3f)),
              engine::Color(1.0f, 2.0f, 0.4f, 1.0f));
}

TEST(UtilityCurves, PointFormulas) {
    const Vector3 a(0, 0, 0), b(2, 4, 0), c(4, 0, 0), d(6, 4, 2);
    ExpectNear(Utility::CalculateLinearCurve(0.25f, a, c), Vector3(1, 0, 0));
    ExpectNear(Utility::CalculateLinearCurve(2.0f, a, c), Vector3(8, 0, 0)); // t not clamped
    // With weights 0.25, 0.5 and 0.25, x is 0.5 * 2 + 0.25 * 4 = 2 and y is 0.5 * 4 = 2.
    ExpectNear(Utility::CalculateBazierCurve(0.5f, a, b, c), Vector3(2, 2, 0));
    ExpectNear(Utility::CalculateCubicCurve(0.0f, a, b, c, d), a);
    ExpectNear(Utility::CalculateCubicCurve(1.0f, a, b, c, d), d);
    // With weights 0.125, 0.375, 0.375 and 0.125, x is 0.75 + 1.5 + 0.75 = 3, y is 1.5 + 0.5 = 2
    // and z is 0.125 * 2 = 0.25.
    ExpectNear(Utility::CalculateCubicCurve(0.5f, a, b, c, d), Vector3(3, 2, 0.25f));
}

class UtilityTransformTest : public game_tests::GameFixture {};

TEST_F(UtilityTransformTest, SamplersGiveEndsAndControlPointAtZeroX) {
    engine::GameObject* end = engine::GameObject::Create("end");
    end->transform()->SetPosition(Vector3(4, 0, 8));
    const Vector3 start(2, 0, 0);
    const std::vector<std::vector<Vector3>> curves = {
        Utility::CalculateLinearCurve(start, *end->transform(), 4),
        Utility::CalculateLinearCurve(start, Vector3(4, 0, 8), 4),
        Utility::CalculateBeziarCurve(start, *end->transform(), 4, 2.0f),
        Utility::CalculateCubicBeziarCurve(start, *end->transform(), 4, 2.0f),
    };
    for (const auto& points : curves) {
        // Four segments need five points, as both ends are included. The assert also protects the
        // reads of index 2 below, which is the middle at t = 0.5.
        ASSERT_EQ(points.size(), 5u);
        ExpectNear(points.front(), start);
        ExpectNear(points.back(), Vector3(4, 0, 8));
    }
    ExpectNear(curves[1][2], Vector3(3, 0, 4));
    // Quadratic middle: 0.25 start + 0.5 (0, 2, 4) + 0.25 end.
    ExpectNear(curves[2][2], Vector3(1.5f, 1.0f, 4.0f));
    // Cubic middle: 0.125 start + 0.375 (0, 2, 0) + 0.375 (0, 2, 8) + 0.125 end.
    ExpectNear(curves[3][2], Vector3(0.75f, 1.5f, 4.0f));
}

TEST_F(UtilityTransformTest, ObjectRotatorQuarterTurnPerSecondAtNinety) {
    engine::GameObject* spinner = engine::GameObject::Create("spinner");
    engine::GameObject* offsetSpinner = engine::GameObject::Create("offset");
    for (int i = 0; i < 60; ++i) {
        // The frame is advanced before the rotators run, so each call works with a step of 1/60 s
        // and turns 90 / 60 = 1.5 degrees.
        engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60);
        Utility::ObjectRotator(*spinner->transform(), 90.0f, Utility::Axis::Y);
        Utility::ObjectRotator(*offsetSpinner->transform(), 90.0f, Utility::Axis::Y, Vector3(10, 5, 0));
    }
    ExpectNear(spinner->transform()->localEulerAngles(), Vector3(0, 90, 0));
    // The offset's own y is added on every call, so it accumulates with the spin.
    EXPECT_NEAR(offsetSpinner->transform()->localEulerAngles().x, 10.0f, 1e-3f);
    // 90 + 300 - 360 = 30, because the angle is read back within one turn. The offset's x of 10 is
    // set rather than added, so it is still 10 after sixty calls.
    EXPECT_NEAR(offsetSpinner->transform()->localEulerAngles().y, 90.0f + 60 * 5.0f - 360.0f, 1e-2f);
}

TEST_F(UtilityTransformTest, LookAtTurnsGraduallyAndIgnoresAZeroDirection) {
    engine::GameObject* looker = engine::GameObject::Create("looker");
    engine::GameObject* target = engine::GameObject::Create("target");
    // The target's height of 3 would tilt the looker if the direction were not flattened for the Y
    // axis.
    target->transform()->SetPosition(Vector3(5, 3, 0));
    engine::PlayerLoop::AdvanceAndRunFrame(0.1);
    Utility::LookAt(*looker->transform(), *target->transform(), Vector3(), 5.0f, Utility::Axis::Y);
    // Half way (0.1 s x 5) from forward towards +x, flattened.
    EXPECT_NEAR(looker->transform()->eulerAngles().y, 45.0f, 1e-2f);
    EXPECT_NEAR(looker->transform()->eulerAngles().x, 0.0f, 1e-2f);

    // Straight above the looker, the flattened direction has no length and gives nothing to turn
    // towards, so the rotation has to stay exactly as it was.
    target->transform()->SetPosition(Vector3(0, 7, 0));
    const engine::Quaternion before = looker->transform()->rotation();
    Utility::LookAt(*looker->transform(), *target->transform(), Vector3(), 5.0f, Utility::Axis::Y);
    EXPECT_EQ(looker->transform()->rotation(), before);
}

} // namespace
