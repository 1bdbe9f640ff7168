/*
 * Links the shared paying logic to the tent's price. Payments arrive through Paid and lower the
 * price that RemainingPrice returns, while EveryFrame lets the bar catch up smoothly with the
 * total. The references must be assigned first.
 */
#pragma once

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/AreaPayingState.h"
#include "Assets/Game/Scripts/States/RecruitArea/RecruitAreaReferences.h"

namespace Assets::Game::Scripts::States::RecruitArea {

// The commander paying for the next soldier.
class RecruitBuyingState : public AreaPayingState {
public:
    engine::Ref<RecruitAreaReferences> recruitAreaReferences;

    RecruitBuyingState() : AreaPayingState(0.2f, 0.4f, 0.05f) {}

protected:
    float RemainingPrice() const override { return recruitAreaReferences->CurrentPrice; }
    std::int32_t SmallestPayment() const override { return recruitAreaReferences->MoneyAmountPerTimer; }
    void Paid(std::int32_t amount) override;
    void EveryFrame() override { recruitAreaReferences->SetFillBarValue(true); }
};

} // namespace Assets::Game::Scripts::States::RecruitArea
