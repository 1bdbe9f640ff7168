/*
 * Implements helpers for colours, number text, curves, rotations and a bar marker. The curve
 * samplers step t evenly from 0 to 1 and hand each value to the matching single-point formula. The
 * smooth turning helpers work out a wanted rotation and slerp towards it from the current one,
 * while the ObjectRotator overloads advance one Euler angle; both take their amount from Step.
 * Results are returned or written straight to the given transform.
 */
#include "Assets/Game/Scripts/Utilities/Utility.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kFullTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;
// Compared with a squared length, so it stands for a direction about 1e-5 long.
constexpr float kZeroDirection = 1e-10f;

// The enum values double as component indices, so X, Y and Z must stay 0, 1 and 2.
int Index(Utility::Axis axis) {
    return static_cast<int>(axis);
}

// The general numeric format: up to 7 significant digits, no trailing zeros.
std::string General(float number) {
    // A long result such as -1.234567e+38 takes 13 characters, so the buffer has room to spare.
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(number));
    return text;
}

// With a frame of 0.02 seconds and speed 5 this gives 0.1. The slerp helpers read that as a tenth
// of the remaining turn, ObjectRotator as 0.1 degrees.
float Step(float speed) {
    return engine::Time::deltaTime() * speed;
}

} // namespace

engine::Color Utility::CombineColors(const std::vector<engine::Color>& aColors) {
    engine::Color sum;
    for (const engine::Color& color : aColors) {
        sum = sum + color;
    }
    // Scaling by one over the count turns the sum into the mean, which is why the list must not be
    // empty.
    return sum * (1.0f / static_cast<float>(aColors.size()));
}

// Mapping 5 from 0..10 to 100..200 gives 100 + 5 * 100 / 10 = 150; an input of 15 gives 250,
// beyond the new range.
float Utility::Remap(float OldValue, engine::Vector2 OldRange, engine::Vector2 NewRange) {
    return NewRange.x + (OldValue - OldRange.x) * (NewRange.y - NewRange.x) / (OldRange.y - OldRange.x);
}

engine::Color Utility::ConvertHDRColor(float HDRIntensity, engine::Color color) {
    // Each whole step of intensity doubles the colour: 2 multiplies by 4 and -1 by 0.5. The
    // input's alpha is dropped and 1 returned in its place.
    const float factor = std::pow(2.0f, HDRIntensity);
    return {color.r * factor, color.g * factor, color.b * factor, 1.0f};
}

// 270 becomes -90, while exactly 180 stays 180. At most one turn is taken off, so 720 comes back
// as 360.
float Utility::ConvertAngle(float angle) {
    return angle > kHalfTurn ? angle - kFullTurn : angle;
}

std::string Utility::AbbreviateNumber(float number) {
    // The largest threshold has to be tried first, or 1500000 would match 1000 and give "1500K"
    // instead of "1.5M". Testing the absolute value lets -2500 become "-2.5K".
    for (auto entry = abbrevations.rbegin(); entry != abbrevations.rend(); ++entry) {
        const auto key = static_cast<float>(entry->first);
        if (std::fabs(number) >= key) {
            return General(number / key) + entry->second;
        }
    }
    return General(number);
}

engine::Vector3 Utility::CalculateLinearCurve(float t, engine::Vector3 start, engine::Vector3 end) {
    return start + (end - start) * t;
}

engine::Vector3 Utility::CalculateBazierCurve(float t, engine::Vector3 start, engine::Vector3 mid,
                                              engine::Vector3 end) {
    // The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25, so the curve bends
    // towards mid without reaching it.
    const float u = 1.0f - t;
    return start * (u * u) + mid * (2.0f * u * t) + end * (t * t);
}

engine::Vector3 Utility::CalculateCubicCurve(float t, engine::Vector3 start, engine::Vector3 mid1,
                                             engine::Vector3 mid2, engine::Vector3 end) {
    // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
    const float u = 1.0f - t;
    return start * (u * u * u) + mid1 * (3.0f * u * u * t) + mid2 * (3.0f * u * t * t) + end * (t * t * t);
}

std::vector<engine::Vector3> Utility::CalculateLinearCurve(engine::Vector3 StartPosition,
                                                           const engine::Transform& EndPosition,
                                                           int smoothPoints) {
    std::vector<engine::Vector3> points;
    for (int i = 0; i <= smoothPoints; ++i) {
        // With smoothPoints = 4, t takes 0, 0.25, 0.5, 0.75 and 1. A count of 0 would divide zero
        // by zero.
        const float t = static_cast<float>(i) / static_cast<float>(smoothPoints);
        points.push_back(CalculateLinearCurve(t, StartPosition, EndPosition.position()));
    }
    return points;
}

std::vector<engine::Vector3> Utility::CalculateLinearCurve(engine::Vector3 StartPosition,
                                                           engine::Vector3 EndPosition, int smoothPoints) {
    std::vector<engine::Vector3> points;
    for (int i = 0; i <= smoothPoints; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(smoothPoints);
        points.push_back(CalculateLinearCurve(t, StartPosition, EndPosition));
    }
    return points;
}

std::vector<engine::Vector3> Utility::CalculateBeziarCurve(engine::Vector3 StartPosition,
                                                           const engine::Transform& EndPosition,
                                                           int smoothPoints, float bazierCurveHeight) {
    const engine::Vector3 end = EndPosition.position();
    // The height is measured from the end point, not the start. For z from 0 to 10, end.y = 1 and
    // a height of 3, mid is (0, 4, 5).
    const engine::Vector3 mid(0.0f, end.y + bazierCurveHeight, (StartPosition.z + end.z) / 2.0f);
    std::vector<engine::Vector3> points;
    for (int i = 0; i <= smoothPoints; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(smoothPoints);
        points.push_back(CalculateBazierCurve(t, StartPosition, mid, end));
    }
    return points;
}

std::vector<engine::Vector3> Utility::CalculateCubicBeziarCurve(engine::Vector3 StartPosition,
                                                                const engine::Transform& EndPosition,
                                                                int smoothPoints, float bazierCurveHeight) {
    const engine::Vector3 end = EndPosition.position();
    const float height = end.y + bazierCurveHeight;
    // One control point shares the start's z and the other the end's, both at the same height,
    // which gives a flatter top than a single middle point.
    const engine::Vector3 mid1(0.0f, height, StartPosition.z);
    const engine::Vector3 mid2(0.0f, height, end.z);
    std::vector<engine::Vector3> points;
    for (int i = 0; i <= smoothPoints; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(smoothPoints);
        points.push_back(CalculateCubicCurve(t, StartPosition, mid1, mid2, end));
    }
    return points;
}

void Utility::LookAt(engine::Transform& trans, engine::Vector3 target, float speed, Axis axis) {
    engine::Vector3 dir = target - trans.position();
    // Removing the component along the axis makes the turn ignore it; with Y, a target's height
    // has no effect.
    dir[Index(axis)] = 0.0f;
    trans.SetRotation(
        engine::Quaternion::Slerp(trans.rotation(), engine::Quaternion::LookRotation(dir), Step(speed)));
}

void Utility::LookAt(engine::Transform& trans, engine::Quaternion target, float speed) {
    trans.SetRotation(engine::Quaternion::Slerp(trans.rotation(), target, Step(speed)));
}

void Utility::LookAt(engine::Transform& trans, const engine::Transform& target, engine::Vector3 offset,
                     float speed, Axis axis) {
    engine::Vector3 dir = target.position() - trans.position();
    dir[Index(axis)] = 0.0f;
    // A target straight along the chosen axis leaves no heading to look along, so the current
    // rotation is kept.
    if (dir.sqrMagnitude() < kZeroDirection) {
        return;
    }
    // The offset is multiplied on the right, so it applies in the frame that already faces the
    // target.
    const engine::Quaternion wanted =
        engine::Quaternion::LookRotation(dir) * engine::Quaternion::Euler(offset);
    trans.SetRotation(engine::Quaternion::Slerp(trans.rotation(), wanted, Step(speed)));
}

void Utility::FollowRotation(engine::Transform& trans, const engine::Transform& target,
                             engine::Vector3 offset, float speed) {
    const engine::Quaternion wanted = target.rotation() * engine::Quaternion::Euler(offset);
    trans.SetRotation(engine::Quaternion::Slerp(trans.rotation(), wanted, Step(speed)));
}

void Utility::ObjectRotator(engine::Transform& trans, float speed, Axis axis) {
    engine::Vector3 angles = trans.localEulerAngles();
    // The remainder keeps the angle within one turn: 359 + 2 becomes 1. A negative speed can give
    // a negative angle, since fmod keeps the sign.
    angles[Index(axis)] = std::fmod(angles[Index(axis)] + Step(speed), kFullTurn);
    trans.SetLocalEulerAngles(angles);
}

// About Z the same rule applies as about X and Y.
void Utility::ObjectRotator(engine::Transform& trans, float speed, Axis axis, engine::Vector3 offset) {
    const float current = trans.localEulerAngles()[Index(axis)];
    // The two axes that are not spinning take the offset's angles outright, replacing what they
    // held.
    engine::Vector3 angles = offset;
    angles[Index(axis)] = offset[Index(axis)] + std::fmod(current + Step(speed), kFullTurn);
    trans.SetLocalEulerAngles(angles);
}

void Utility::FollowAnchoredPosition(engine::RectTransform& edgeRect, float fillAmount,
                                     const engine::RectTransform& fillAmountImage, float endMargin,
                                     Axis axis) {
    const engine::Vector3 current = edgeRect.localPosition();
    const engine::UiRect bar = fillAmountImage.rect();
    switch (axis) {
    case Axis::X:
        // A bar 200 wide, filled to 0.5 with a margin of 10, puts the marker at 90. The other
        // coordinate is kept and z becomes 0.
        edgeRect.SetLocalPosition(engine::Vector3(bar.width * fillAmount - endMargin, current.y, 0.0f));
        break;
    case Axis::Y:
        edgeRect.SetLocalPosition(engine::Vector3(current.x, bar.height * fillAmount - endMargin, 0.0f));
        break;
    case Axis::Z:
        break;
    }
}
