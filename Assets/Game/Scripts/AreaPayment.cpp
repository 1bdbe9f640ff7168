/*
 * Pure timing and step arithmetic; the callers own the timers, which are changed through
 * references.
 */
#include "Assets/Game/Scripts/AreaPayment.h"

#include <algorithm>
#include <array>

namespace AreaPayment {

bool Tick(float& timer, float& timerBase, float accel, float deltaTime) {
    timer -= deltaTime;
    if (timer > 0.0f) {
        return false;
    }
    // With a gap of 0.2 and accel 0.05 the gaps run 0.15, 0.1, 0.05, then stay at 0.025.
    timerBase = std::max(timerBase - accel, kShortestGap);
    timer = timerBase;
    return true;
}

std::int32_t Step(float money, float price, std::int32_t smallestStep) {
    struct Band {
        float above;
        std::int32_t step;
    };
    static constexpr std::array<Band, 4> kBands{
        {{2000.0f, 500}, {1000.0f, 200}, {500.0f, 100}, {250.0f, 50}}};
    for (const Band& band : kBands) {
        // Both sums must exceed the band, highest first: 3000 held against a price of 600 gives
        // 100, and a price of exactly 500 gives 50.
        if (money > band.above && price > band.above) {
            return band.step;
        }
    }
    return smallestStep;
}

bool EmptyTick(float& feedbackTimer, float feedbackTimerBase, float deltaTime) {
    feedbackTimer -= deltaTime;
    if (feedbackTimer > 0.0f) {
        return false;
    }
    feedbackTimer = feedbackTimerBase;
    return true;
}

} // namespace AreaPayment
