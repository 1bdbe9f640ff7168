#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Assets::Game::Scripts::States::RecruitArea {

// A recruit tent's price and visuals, shared by its states. Every soldier costs StartPrice.
class RecruitAreaReferences : public engine::Behaviour {
public:
    std::int32_t StartPrice = 0;
    float BasePrice = 0.0f;
    float CurrentPrice = 0.0f;
    std::int32_t PaidAmount = 0;
    std::int32_t MoneyAmountPerTimer = 0;
    engine::Ref<engine::Transform> SpawnBaseTent;
    engine::Ref<engine::Transform> SpawnPoint;
    engine::Ref<engine::Transform> TriggerForBuy; // held for the scene, not read
    engine::Ref<engine::Text> TextPrice;
    engine::Ref<engine::Transform> MoneyIcon; // held for the scene, not read
    engine::Ref<engine::Image> LoadingBar;

    // "$" and the remaining price without decimals.
    void SetMoneyText();
    // Paid ÷ price, at once or catching up smoothly frame by frame.
    void SetFillBarValue(bool withLerp);
    void SetCurrentPrice();
    void SetCurrentPriceFromBasePrice();
    void ResetPaidAmount() { PaidAmount = 0; }
    std::int32_t GetStartPrice() const { return StartPrice; }
    void SetBasePrice(std::int32_t price) { BasePrice = static_cast<float>(price); }
};

} // namespace Assets::Game::Scripts::States::RecruitArea
