#pragma once

#include <cstdint>

// The rhythm shared by the build areas' paying and converting states, and the size of one
// payment.
namespace AreaPayment {

constexpr float kShortestGap = 0.025f;

// Counts `timer` down by `deltaTime`. When it runs out a tick is due: the gap shrinks by `accel`
// (never below kShortestGap) and reloads both timers. At most one tick per call.
bool Tick(float& timer, float& timerBase, float accel, float deltaTime);

// The payment step for `money` held against `price` still to pay: bigger steps for big sums,
// otherwise `smallestStep`. Not capped by the money held.
std::int32_t Step(float money, float price, std::int32_t smallestStep);

// Counts the frame time of payment ticks that found no money; true (and reloaded) when the
// not-enough-money feedback is due.
bool EmptyTick(float& feedbackTimer, float feedbackTimerBase, float deltaTime);

} // namespace AreaPayment
