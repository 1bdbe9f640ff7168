/*
 * Adds a parabolic lift to a straight-line interpolation.
 */
#include "Assets/Game/Scripts/ParabolicTransition.h"

engine::Vector3 ParabolicTransition::Parabola(engine::Vector3 start, engine::Vector3 end, float height,
                                              float t) {
    const engine::Vector3 mid = engine::Vector3::Lerp(start, end, t);
    // t - t * t is 0 at both ends and 0.25 at t = 0.5, where 4 * height * 0.25 gives height.
    return {mid.x, mid.y + 4.0f * height * (t - t * t), mid.z};
}
