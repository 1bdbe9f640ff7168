#include "Assets/Game/Scripts/Upgrade/PlayerSoldierBuyUpgrade.h"

#include <cmath>

namespace Assets::Game::Scripts::Upgrade {

void PlayerSoldierBuyUpgrade::SetPriceValues(float priceIncreasePercent) {
    for (std::size_t i = 0; i + 1 < Levels.size(); ++i) {
        const double price = Levels[i].Price;
        // Price × (100 + p) ÷ 100 is exact for whole prices and percents, where price × (1 + p ÷ 100)
        // can land a hair below a whole number and lose a unit to the truncation.
        const double increased = std::trunc(price * (100.0 + priceIncreasePercent) / 100.0);
        Levels[i + 1].Price = increased > kFlatStepAbove ? static_cast<float>(price + kFlatStep)
                                                         : static_cast<float>(increased);
    }
}

void PlayerSoldierBuyUpgrade::Awake() {
    Instance = this;
    Load();
    SetPriceValues(kDefaultPriceIncreasePercent);
}

void PlayerSoldierBuyUpgrade::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace Assets::Game::Scripts::Upgrade
