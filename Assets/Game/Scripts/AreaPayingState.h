#pragma once

#include <cstdint>

#include "Assets/Game/Scripts/StateBase.h"

// The paying state of an area that sells something for a price (a soldier, a rebuild): while the
// commander stands still it takes money from him in accelerating payments until the price is
// paid. NextStates[0] leads back to waiting, NextStates[1] on to delivery.
class AreaPayingState : public StateBase {
public:
    bool GoOnHoldState = false;
    bool GoNextState = false;
    float _buytimer;
    float _buytimerBase;
    float _buytimerAccel;
    float _feedbackTimer = 1.0f;
    float _feedbackTimerBase = 1.0f;

    void OnEnter() override {}
    void Execute() override;
    void OnExit() override {}
    // The way back wins over the way forward.
    void CheckNextStateConditions() override;

    std::int32_t CalculateMoneyAmountPerTimer(float currentMoneyAmount) const;
    // One frame of standing still: a due tick pays once.
    void GetMoneyFromPlayer();
    // One payment, never more than the money held; with no money, the feedback countdown.
    void GetMoney();

protected:
    AreaPayingState(float buytimer, float buytimerBase, float buytimerAccel)
        : _buytimer(buytimer), _buytimerBase(buytimerBase), _buytimerAccel(buytimerAccel) {}

    virtual float RemainingPrice() const = 0;
    virtual std::int32_t SmallestPayment() const = 0;
    virtual void Paid(std::int32_t amount) = 0;
    // Runs every frame after the flags, moving or not.
    virtual void EveryFrame() {}
};
