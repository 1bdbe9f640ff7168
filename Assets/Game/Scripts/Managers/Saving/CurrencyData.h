#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace Assets::Game::Scripts::Managers::Saving {

// The wallet's and the carried medals' figures as collected for saving; saving persists nothing
// (the wallet restarts every level).
class CurrencyData : public engine::Behaviour {
public:
    std::int32_t MoneyAmount = 0;
    std::int32_t BronzeMedalAmount = 0;
    std::int32_t SilverMedalAmount = 0;
    std::int32_t GoldMedalAmount = 0;

    void Save() {}
};

} // namespace Assets::Game::Scripts::Managers::Saving
