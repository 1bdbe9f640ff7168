#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class UpgradeBase;

namespace Assets::Game::Scripts::UI {

// The upgrade panel an upgrade area opens: one row each for buying a soldier, carrying capacity
// and running speed, with level, current and next value and price. A row's button shows BuyBG
// while its price is affordable and PassiveUIBG while it is not. Opening it advances the
// tutorial; a soldier bought to a squad of 11 or 20 brings the next opponent in when it closes.
class UpgradeAreaCanvas : public engine::Behaviour {
public:
    static constexpr std::int32_t kSecondOpponentSquadSize = 11;
    static constexpr std::int32_t kThirdOpponentSquadSize = 20;
    static inline const std::string kFree = "FREE";
    static inline const std::string kMax = "MAX";

    engine::Ref<engine::GameObject> NotEnoughMoneyFeedback;
    engine::Sprite BuyBG;
    engine::Sprite PassiveUIBG;
    engine::Ref<engine::Text> BuySoldierDescriptionText;
    engine::Ref<engine::Text> BuySoldierLevelText;
    engine::Ref<engine::Text> BuySoldierUpText;
    engine::Ref<engine::Button> SoldierBuyButton;
    engine::Ref<engine::Text> SoldierBuyMoneyText;
    engine::Ref<engine::Text> CarryCapacityDescriptionText;
    engine::Ref<engine::Text> CarryCapacityLevelText;
    engine::Ref<engine::Text> CarryCapacityUpText;
    engine::Ref<engine::Text> CarryCapacityPlusXpText;
    engine::Ref<engine::Button> CarryCapacityBuyButton;
    engine::Ref<engine::Text> CarryCapacityBuyMoneyText;
    engine::Ref<engine::Text> PlayerSpeedDescriptionText;
    engine::Ref<engine::Text> PlayerSpeedLevelText;
    engine::Ref<engine::Text> PlayerSpeedUpText;
    engine::Ref<engine::Text> PlayerSpeedPlusXpText;
    engine::Ref<engine::Button> PlayerSpeedBuyButton;
    engine::Ref<engine::Text> PlayerSpeedBuyMoneyText;
    bool activateOpponent2 = false;
    bool activateOpponent3 = false;

    // Bound to the panel's buttons. Nothing happens at the last level; a price the wallet cannot
    // pay only shows the not-enough-money pop-up.
    void BuySoldierButton();
    void BuyCarryCapacityButton();
    void BuyPlayerSpeedButton();
    // Brings in the opponents a purchase earned, then hides the panel.
    void CloseButton();

    void SetBuySoldierDescriptionText(float from);
    void SetCarryCapacityDescriptionText(float from);
    void SetPlayerSpeedDescriptionText(float from);
    void SetBuySoldierLevelText(std::int32_t level);
    void SetCarryCapacityLevelText(std::int32_t level);
    void SetPlayerSpeedLevelText(std::int32_t level);
    void SetBuySoldierUpText(float value);
    void SetCarryCapacityUpText(float value);
    void SetPlayerSpeedUpText(float value);
    // "FREE" for 0.
    void SetBuySoldierBuyMoneyText(std::int32_t price);
    void SetCarryCapacityBuyMoneyText(std::int32_t price);
    // 0 stays a digit.
    void SetPlayerSpeedBuyMoneyText(std::int32_t price);
    void SetCarryCapacityPlusXpText(std::int32_t value);
    void SetPlayerSpeedPlusXpText(std::int32_t value);

    void SetSoldierBuyValues();
    void SetCarryCapacityValues();
    void SetPlayerSpeedValues();
    void CheckAndFetchSoldierBuyUI();
    void CheckAndFetchCarryCapacityUI();
    void CheckAndFetchPlayerMoveSpeedUI();
    // A pop-up under the panel's parent, so it floats above the panel and outlives it.
    void SpawnNotEnoughMoneyFeedback();

    // The price the current level asks, in whole money.
    static std::int32_t PriceOf(UpgradeBase& upgrade);
    // "BuyBG", "PassiveUIBG", or "" for any other picture on the button.
    std::string BackgroundName(const engine::Button& button) const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Row {
        engine::Text& description;
        engine::Text& level;
        engine::Text& up;
        engine::Button& button;
        engine::Text& price;
    };

    // Writes the row's texts; at the last level the button locks and the price reads "MAX".
    // Returns whether the upgrade is at its last level.
    bool RefreshRow(UpgradeBase& upgrade, const Row& row, void (UpgradeAreaCanvas::*setPrice)(std::int32_t));
    void CheckAndFetch(UpgradeBase& upgrade, const Row& row);
    // Pays and raises the level; false when refused. The caller refreshes its row.
    bool Buy(UpgradeBase& upgrade);
    void AdvanceTutorialAfterPurchase();
    Row SoldierRow();
    Row CarryCapacityRow();
    Row PlayerSpeedRow();
};

} // namespace Assets::Game::Scripts::UI
