/*
 * Drives the payments of a selling area. Each Execute first offers the hand-over, then runs the
 * subclass hook, then takes money if the joystick is at rest. AreaPayment supplies rhythm and step
 * size, while the subclass supplies the price and books what was paid.
 */
#include "Assets/Game/Scripts/AreaPayingState.h"

#include "engine/time/Time.h"

#include "Assets/Game/Scripts/AreaPayment.h"
#include "Assets/Game/Scripts/FeedbackController.h"
#include "Assets/Game/Scripts/JoystickValues.h"
#include "Assets/Game/Scripts/Managers/MoneyManager.h"

using Assets::Game::Scripts::Managers::MoneyManager;

void AreaPayingState::Execute() {
    // Checked before any payment, so a GoNextState set further down takes effect on the next
    // Execute.
    CheckNextStateConditions();
    EveryFrame();
    if (!JoystickValues::Instance->IsMoving()) {
        GetMoneyFromPlayer();
    }
}

void AreaPayingState::CheckNextStateConditions() {
    HandOver(GoOnHoldState, GoNextState);
}

std::int32_t AreaPayingState::CalculateMoneyAmountPerTimer(float currentMoneyAmount) const {
    return AreaPayment::Step(currentMoneyAmount, RemainingPrice(), SmallestPayment());
}

void AreaPayingState::GetMoneyFromPlayer() {
    if (RemainingPrice() <= 0.0f) {
        GoNextState = true;
        return;
    }
    if (AreaPayment::Tick(_buytimer, _buytimerBase, _buytimerAccel, engine::Time::deltaTime())) {
        GetMoney();
    }
}

void AreaPayingState::GetMoney() {
    MoneyManager& money = *MoneyManager::Instance;
    const std::int32_t held = money.moneyAmount;
    if (held > 0 && RemainingPrice() > 0.0f) {
        std::int32_t step = CalculateMoneyAmountPerTimer(static_cast<float>(held));
        // Step does not look at small balances: with 3 held and a smallest payment of 5, 3 is
        // taken.
        if (held < step) {
            step = held;
        }
        money.RemoveMoneyWithAnim(*gameObject(), step);
        Paid(step);
    } else if (AreaPayment::EmptyTick(_feedbackTimer, _feedbackTimerBase, engine::Time::deltaTime())) {
        FeedbackController::Instance->NotEnoughMoneyFeedback();
    }
}
