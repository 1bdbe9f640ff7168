#pragma once

#include <string_view>

namespace engine {

// Shapes of a tween's progress over time. Tweens default to OutQuad; shakes and punches to Linear.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
};

// Eased progress for linear progress t: exactly 0 at t <= 0 and 1 at t >= 1; the Back and Elastic
// shapes overshoot [0, 1] in between.
float ApplyEase(Ease ease, float t);

std::string_view ToString(Ease ease);

} // namespace engine
