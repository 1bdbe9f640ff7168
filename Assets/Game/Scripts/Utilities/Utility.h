#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"

namespace engine {
class RectTransform;
}

// Shared maths and transform helpers. Angles in degrees; the turning helpers advance once per call
// by the current frame time, so callers call them every frame. Stateless apart from the table.
class Utility {
public:
    enum class Axis : std::int32_t { X = 0, Y = 1, Z = 2 };

    // Thresholds to suffix letters, walked from the largest.
    static inline const std::map<std::int64_t, std::string> abbrevations = {
        {1000, "K"}, {1000000, "M"}, {1000000000, "B"}};

    // Needs at least one colour.
    static engine::Color CombineColors(const std::vector<engine::Color>& aColors);
    // Not clamped; needs OldRange.x != OldRange.y.
    static float Remap(float OldValue, engine::Vector2 OldRange, engine::Vector2 NewRange);
    static engine::Color ConvertHDRColor(float HDRIntensity, engine::Color color);
    // 0..360 to -180..180.
    static float ConvertAngle(float angle);
    // 1500 -> "1.5K", 999 -> "999".
    static std::string AbbreviateNumber(float number);

    static engine::Vector3 CalculateLinearCurve(float t, engine::Vector3 start, engine::Vector3 end);
    static engine::Vector3 CalculateBazierCurve(float t, engine::Vector3 start, engine::Vector3 mid,
                                                engine::Vector3 end);
    static engine::Vector3 CalculateCubicCurve(float t, engine::Vector3 start, engine::Vector3 mid1,
                                               engine::Vector3 mid2, engine::Vector3 end);

    // The samplers return smoothPoints + 1 points, start first and end last; smoothPoints >= 1.
    static std::vector<engine::Vector3> CalculateLinearCurve(engine::Vector3 StartPosition,
                                                             const engine::Transform& EndPosition,
                                                             int smoothPoints);
    static std::vector<engine::Vector3> CalculateLinearCurve(engine::Vector3 StartPosition,
                                                             engine::Vector3 EndPosition, int smoothPoints);
    // The control point sits at x = 0, not above the midpoint.
    static std::vector<engine::Vector3> CalculateBeziarCurve(engine::Vector3 StartPosition,
                                                             const engine::Transform& EndPosition,
                                                             int smoothPoints, float bazierCurveHeight);
    static std::vector<engine::Vector3> CalculateCubicBeziarCurve(engine::Vector3 StartPosition,
                                                                  const engine::Transform& EndPosition,
                                                                  int smoothPoints, float bazierCurveHeight);

    static void LookAt(engine::Transform& trans, engine::Vector3 target, float speed, Axis axis);
    static void LookAt(engine::Transform& trans, engine::Quaternion target, float speed);
    // Does nothing while the flattened direction is zero.
    static void LookAt(engine::Transform& trans, const engine::Transform& target, engine::Vector3 offset,
                       float speed, Axis axis);
    static void FollowRotation(engine::Transform& trans, const engine::Transform& target,
                               engine::Vector3 offset, float speed);
    // Sets the local rotation outright (degrees per second about the local axis).
    static void ObjectRotator(engine::Transform& trans, float speed, Axis axis);
    static void ObjectRotator(engine::Transform& trans, float speed, Axis axis, engine::Vector3 offset);
    // Puts a marker at the filled end of a bar, endMargin short of it; Z leaves it alone.
    static void FollowAnchoredPosition(engine::RectTransform& edgeRect, float fillAmount,
                                       const engine::RectTransform& fillAmountImage, float endMargin,
                                       Axis axis);
};
