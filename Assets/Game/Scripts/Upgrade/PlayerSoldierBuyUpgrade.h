#pragma once

#include <string>

#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/UpgradeBase.h"

namespace Assets::Game::Scripts::Upgrade {

// The number of soldiers the squad is rebuilt with, by level. Prices after level 0 are derived:
// they grow by a percentage until they would pass kFlatStepAbove, then by kFlatStep per level.
class PlayerSoldierBuyUpgrade : public UpgradeBase {
public:
    static inline const std::string kSaveKey = "PlayerSoldierBuyUpgrade";
    static constexpr float kDefaultPriceIncreasePercent = 10.0f;
    static constexpr float kFlatStepAbove = 150.0f;
    static constexpr float kFlatStep = 15.0f;
    static inline engine::Ref<PlayerSoldierBuyUpgrade> Instance;

    // Level 0's price is configured and kept.
    void SetPriceValues(float priceIncreasePercent);

    void Awake() override;
    void OnDestroy() override;

protected:
    const std::string& SaveKey() const override { return kSaveKey; }
};

} // namespace Assets::Game::Scripts::Upgrade
