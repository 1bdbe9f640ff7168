/*
 * Moves a fill bar to its target, directly or eased by frame time.
 */
#include "Assets/Game/Scripts/AreaFill.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace {
constexpr float kCatchUpPerSecond = 10.0f;
}

void SetAreaFill(engine::Image& bar, float target, bool withLerp) {
    if (!withLerp) {
        bar.SetFillAmount(target);
        return;
    }
    // A 0.02 s frame covers 20% of the remaining gap; the clamp stops frames over 0.1 s from
    // overshooting.
    const float share = std::clamp(kCatchUpPerSecond * engine::Time::deltaTime(), 0.0f, 1.0f);
    bar.SetFillAmount(bar.fillAmount() + (target - bar.fillAmount()) * share);
}
