/*
 * Runs the upgrade panel: OnEnable fills the three rows and moves the tutorial on, and Update
 * repaints the button backgrounds as money changes. A button handler goes through Buy, then
 * refreshes its own row and advances the tutorial. Soldier purchases also raise the opponent
 * flags, which CloseButton acts on and OnDisable clears. Rows are bundles of references built
 * afresh for each call, so one RefreshRow and one CheckAndFetch serve all three upgrades.
 */
#include "Assets/Game/Scripts/UI/UpgradeAreaCanvas.h"

#include <cmath>
#include <limits>

#include "engine/assets/Instantiate.h"
#include "engine/core/Errors.h"
#include "engine/ui/Image.h"

#include "Assets/Game/Scripts/Humans/Player/GroupControllerPlayer.h"
#include "Assets/Game/Scripts/Managers/MoneyManager.h"
#include "Assets/Game/Scripts/Managers/TeamsManager.h"
#include "Assets/Game/Scripts/Managers/TutorialManager.h"
#include "Assets/Game/Scripts/UI/FloatText.h"
#include "Assets/Game/Scripts/UI/PlayerCanvas.h"
#include "Assets/Game/Scripts/Upgrade/PlayerCarryCapacityUpgrade.h"
#include "Assets/Game/Scripts/Upgrade/PlayerMoveSpeedUpgrade.h"
#include "Assets/Game/Scripts/Upgrade/PlayerSoldierBuyUpgrade.h"
#include "Assets/Game/Scripts/UpgradeManager.h"

namespace Assets::Game::Scripts::UI {

namespace {

using Managers::MoneyManager;
using Managers::TutorialManager;

constexpr const char* kDescriptionStart = "Increase from ";
constexpr const char* kDescriptionEnd = " to";
constexpr const char* kLevelPrefix = "LV ";
constexpr const char* kOpponent2 = "Opponent2";
constexpr const char* kOpponent3 = "Opponent3";

// Turns an unassigned panel reference into an error that names the field, before anything is
// dereferenced.
template <class T> T& Need(const engine::Ref<T>& ref, const char* what) {
    if (!ref) {
        throw engine::MissingReferenceError(std::string("UpgradeAreaCanvas has no ") + what);
    }
    return *ref;
}

// The same check for scene singletons, whose Instance is empty when the scene holds no such
// object.
template <class T> T& Instance(const engine::Ref<T>& instance, const char* what) {
    if (!instance) {
        throw engine::MissingReferenceError(std::string("the scene has no ") + what);
    }
    return *instance;
}

MoneyManager& Money() {
    return Instance(MoneyManager::Instance, "MoneyManager");
}
UpgradeBase& SoldierUpgrade() {
    return Instance(Upgrade::PlayerSoldierBuyUpgrade::Instance, "PlayerSoldierBuyUpgrade");
}
UpgradeBase& CarryUpgrade() {
    return Instance(Upgrade::PlayerCarryCapacityUpgrade::Instance, "PlayerCarryCapacityUpgrade");
}
UpgradeBase& SpeedUpgrade() {
    return Instance(Upgrade::PlayerMoveSpeedUpgrade::Instance, "PlayerMoveSpeedUpgrade");
}

// The sentence stops at "to" because the next value sits in a separate label. Going from 10 to
// 12.5 reads "Increase from 10 to" beside "12.5"; only this half is rounded to a whole number.
std::string Description(float from) {
    return kDescriptionStart + FormatNoDecimals(from) + kDescriptionEnd;
}
std::string Level(std::int32_t level) {
    return kLevelPrefix + std::to_string(level);
}
std::string PriceOrFree(std::int32_t price) {
    return price == 0 ? UpgradeAreaCanvas::kFree : std::to_string(price);
}

// Equality here means the same four drawing fields, not the same object, so two separately
// configured sprites with equal fields count as one.
bool SameSprite(const engine::Sprite& a, const engine::Sprite& b) {
    return a.shape == b.shape && a.cornerRadius == b.cornerRadius && a.ringWidth == b.ringWidth &&
           a.tint == b.tint;
}

engine::Image& Background(engine::Button& button) {
    auto* image = button.gameObject()->GetComponent<engine::Image>();
    if (image == nullptr) {
        throw engine::MissingReferenceError(button.gameObject()->name() + ": the buy button has no Image");
    }
    return *image;
}

} // namespace

void UpgradeAreaCanvas::BuySoldierButton() {
    UpgradeBase& upgrade = SoldierUpgrade();
    if (!Buy(upgrade)) {
        return;
    }
    // Must follow Buy, which has raised the level, so the row shows the new level and its price.
    SetSoldierBuyValues();
    auto& squad = Instance(Humans::Player::GroupControllerPlayer::Instance, "GroupControllerPlayer");
    squad.SpawnMember(squad.transform(), false);
    AdvanceTutorialAfterPurchase();
    // Read after the spawn so that the new soldier can count. The tests are for equality: buying
    // the 11th soldier sets the flag, and buying a 12th before closing leaves it set. Going from
    // 10 to 20 in one visit sets both.
    const std::int32_t size = squad.GetGroupMemberCount();
    if (size == kSecondOpponentSquadSize) {
        activateOpponent2 = true;
    }
    if (size == kThirdOpponentSquadSize) {
        activateOpponent3 = true;
    }
}

void UpgradeAreaCanvas::BuyCarryCapacityButton() {
    if (!Buy(CarryUpgrade())) {
        return;
    }
    SetCarryCapacityValues();
    // The label over the player shows the capacity, so it has to be rewritten after the level
    // rises. A scene without that canvas can still sell the upgrade.
    if (PlayerCanvas* canvas = PlayerCanvas::Instance.get()) {
        canvas->FetchCapacityText();
    }
    AdvanceTutorialAfterPurchase();
}

void UpgradeAreaCanvas::BuyPlayerSpeedButton() {
    if (!Buy(SpeedUpgrade())) {
        return;
    }
    SetPlayerSpeedValues();
    AdvanceTutorialAfterPurchase();
}

void UpgradeAreaCanvas::CloseButton() {
    // The teams manager is looked up only when an opponent is due, so a scene without one can
    // still close the panel.
    if (activateOpponent2 || activateOpponent3) {
        auto& teams = Instance(Managers::TeamsManager::Instance, "TeamsManager");
        if (activateOpponent2) {
            teams.ActivateTeam(kOpponent2);
        }
        if (activateOpponent3) {
            teams.ActivateTeam(kOpponent3);
        }
    }
    // Comes last: OnDisable resets both flags, so they have to be used before the panel is hidden.
    Instance(UpgradeManager::Instance, "UpgradeManager").ToggleUpgradeMenu(false);
}

void UpgradeAreaCanvas::SetBuySoldierDescriptionText(float from) {
    Need(BuySoldierDescriptionText, "BuySoldierDescriptionText").SetText(Description(from));
}
void UpgradeAreaCanvas::SetCarryCapacityDescriptionText(float from) {
    Need(CarryCapacityDescriptionText, "CarryCapacityDescriptionText").SetText(Description(from));
}
void UpgradeAreaCanvas::SetPlayerSpeedDescriptionText(float from) {
    Need(PlayerSpeedDescriptionText, "PlayerSpeedDescriptionText").SetText(Description(from));
}
// Prints the number as given, so 0 shows "LV 0". RefreshRow adds the one to the stored level
// itself and does not go through this setter.
void UpgradeAreaCanvas::SetBuySoldierLevelText(std::int32_t level) {
    Need(BuySoldierLevelText, "BuySoldierLevelText").SetText(Level(level));
}
void UpgradeAreaCanvas::SetCarryCapacityLevelText(std::int32_t level) {
    Need(CarryCapacityLevelText, "CarryCapacityLevelText").SetText(Level(level));
}
void UpgradeAreaCanvas::SetPlayerSpeedLevelText(std::int32_t level) {
    Need(PlayerSpeedLevelText, "PlayerSpeedLevelText").SetText(Level(level));
}
void UpgradeAreaCanvas::SetBuySoldierUpText(float value) {
    Need(BuySoldierUpText, "BuySoldierUpText").SetText(FormatFloat(value));
}
void UpgradeAreaCanvas::SetCarryCapacityUpText(float value) {
    Need(CarryCapacityUpText, "CarryCapacityUpText").SetText(FormatFloat(value));
}
void UpgradeAreaCanvas::SetPlayerSpeedUpText(float value) {
    Need(PlayerSpeedUpText, "PlayerSpeedUpText").SetText(FormatFloat(value));
}
void UpgradeAreaCanvas::SetBuySoldierBuyMoneyText(std::int32_t price) {
    Need(SoldierBuyMoneyText, "SoldierBuyMoneyText").SetText(PriceOrFree(price));
}
void UpgradeAreaCanvas::SetCarryCapacityBuyMoneyText(std::int32_t price) {
    Need(CarryCapacityBuyMoneyText, "CarryCapacityBuyMoneyText").SetText(PriceOrFree(price));
}
void UpgradeAreaCanvas::SetPlayerSpeedBuyMoneyText(std::int32_t price) {
    Need(PlayerSpeedBuyMoneyText, "PlayerSpeedBuyMoneyText").SetText(std::to_string(price));
}
void UpgradeAreaCanvas::SetCarryCapacityPlusXpText(std::int32_t value) {
    Need(CarryCapacityPlusXpText, "CarryCapacityPlusXpText").SetText(std::to_string(value));
}
void UpgradeAreaCanvas::SetPlayerSpeedPlusXpText(std::int32_t value) {
    Need(PlayerSpeedPlusXpText, "PlayerSpeedPlusXpText").SetText(std::to_string(value));
}

void UpgradeAreaCanvas::SetSoldierBuyValues() {
    const Row row = SoldierRow();
    if (!RefreshRow(SoldierUpgrade(), row, &UpgradeAreaCanvas::SetBuySoldierBuyMoneyText)) {
        // The soldier level can fall again (a soldier lost), so the button can come back.
        row.button.SetInteractable(true);
    }
}

// The result of RefreshRow is dropped, so unlike the soldier row this one does not unlock its
// button again after the last level has locked it.
void UpgradeAreaCanvas::SetCarryCapacityValues() {
    RefreshRow(CarryUpgrade(), CarryCapacityRow(), &UpgradeAreaCanvas::SetCarryCapacityBuyMoneyText);
}

void UpgradeAreaCanvas::SetPlayerSpeedValues() {
    RefreshRow(SpeedUpgrade(), PlayerSpeedRow(), &UpgradeAreaCanvas::SetPlayerSpeedBuyMoneyText);
}

void UpgradeAreaCanvas::CheckAndFetchSoldierBuyUI() {
    CheckAndFetch(SoldierUpgrade(), SoldierRow());
}
void UpgradeAreaCanvas::CheckAndFetchCarryCapacityUI() {
    CheckAndFetch(CarryUpgrade(), CarryCapacityRow());
}
void UpgradeAreaCanvas::CheckAndFetchPlayerMoveSpeedUI() {
    CheckAndFetch(SpeedUpgrade(), PlayerSpeedRow());
}

void UpgradeAreaCanvas::SpawnNotEnoughMoneyFeedback() {
    engine::Instantiate(Need(NotEnoughMoneyFeedback, "NotEnoughMoneyFeedback"), transform()->parent());
}

// The single conversion from the upgrade's float price to whole money, used for display, for the
// affordability check and for payment, so the three agree. A price of 49.9 shows and costs 49.
std::int32_t UpgradeAreaCanvas::PriceOf(UpgradeBase& upgrade) {
    const float price = upgrade.GetCurrentLevelValues().Price;
    // Truncated toward zero; a price beyond the integers (or not a number) cannot be paid.
    constexpr float kLimit = static_cast<float>(std::numeric_limits<std::int32_t>::max());
    // The largest int32, 2147483647, rounds up to 2147483648 as a float, hence >= rather than >.
    // NaN fails every ordering test and needs its own check. Both must come before the cast, which
    // is undefined for values out of range.
    if (std::isnan(price) || price >= kLimit) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (price <= -kLimit) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(price);
}

std::string UpgradeAreaCanvas::BackgroundName(const engine::Button& button) const {
    const auto* image = button.gameObject()->GetComponent<engine::Image>();
    if (image == nullptr) {
        return "";
    }
    // BuyBG is tested first, so if both sprites are configured alike the answer is "BuyBG".
    if (SameSprite(image->sprite(), BuyBG)) {
        return "BuyBG";
    }
    return SameSprite(image->sprite(), PassiveUIBG) ? "PassiveUIBG" : "";
}

void UpgradeAreaCanvas::OnEnable() {
    SetSoldierBuyValues();
    SetCarryCapacityValues();
    SetPlayerSpeedValues();
    // Opening the panel is itself the third tutorial step, but it counts only once the second is
    // done.
    if (TutorialManager::HasTutorialSecondStepCompleted() &&
        !TutorialManager::HasTutorialThirdStepCompleted()) {
        TutorialManager::SetTutorialThirdStepCompleted();
    }
    // Checked after the block above, so the opening that completes step three can start the fourth
    // part in the same call. Later openings start it again until step four is stored.
    if (TutorialManager::HasTutorialThirdStepCompleted() &&
        !TutorialManager::HasTutorialForthStepCompleted()) {
        if (TutorialManager* tutorial = TutorialManager::Instance.get()) {
            tutorial->StartTutorialForthPart();
        }
    }
}

// Polled every frame, so a change in money shows on the buttons without any notification.
void UpgradeAreaCanvas::Update() {
    CheckAndFetchSoldierBuyUI();
    CheckAndFetchCarryCapacityUI();
    CheckAndFetchPlayerMoveSpeedUI();
}

// Flags not used by CloseButton are dropped here, so they do not carry over to the next opening.
void UpgradeAreaCanvas::OnDisable() {
    activateOpponent2 = false;
    activateOpponent3 = false;
}

// The price goes through a member pointer because the rows word zero differently: "FREE" for
// soldiers and capacity, "0" for speed.
bool UpgradeAreaCanvas::RefreshRow(UpgradeBase& upgrade, const Row& row,
                                   void (UpgradeAreaCanvas::*setPrice)(std::int32_t)) {
    const UpgradeValues values = upgrade.GetCurrentLevelValues();
    row.description.SetText(Description(values.CurrentValue));
    // Stored levels start at 0, so the first one reads "LV 1".
    row.level.SetText(Level(upgrade.GetCurrentLevel() + 1));
    row.up.SetText(FormatFloat(values.NextValue));
    (this->*setPrice)(PriceOf(upgrade));
    // Has to come after the price setter, because "MAX" overwrites the number just written.
    const bool last = upgrade.CheckIsLastLevel();
    if (last) {
        row.button.SetInteractable(false);
        row.price.SetText(kMax);
    }
    return last;
}

// Repaints one row's button without touching its texts. Affordability is tested first, so a maxed
// upgrade whose price is covered still gets BuyBG. A maxed one that is not covered keeps the
// background it had, and its price label is kept visible for "MAX".
void UpgradeAreaCanvas::CheckAndFetch(UpgradeBase& upgrade, const Row& row) {
    engine::Image& background = Background(row.button);
    if (Money().hasEnoughMoney(PriceOf(upgrade))) {
        row.price.gameObject()->SetActive(true);
        background.SetSprite(BuyBG);
    } else if (upgrade.CheckIsLastLevel()) {
        row.price.gameObject()->SetActive(true);
    } else {
        background.SetSprite(PassiveUIBG);
    }
}

bool UpgradeAreaCanvas::Buy(UpgradeBase& upgrade) {
    // Tested before the money, so a maxed upgrade does not raise the not-enough-money pop-up.
    if (upgrade.CheckIsLastLevel()) {
        return false;
    }
    // Read before the level goes up, since PriceOf follows the current level and would afterwards
    // return the next price.
    const std::int32_t price = PriceOf(upgrade);
    MoneyManager& money = Money();
    if (!money.hasEnoughMoney(price)) {
        SpawnNotEnoughMoneyFeedback();
        return false;
    }
    money.RemoveMoney(price);
    upgrade.IncreaseCurrentLevel();
    return true;
}

// Acts only between steps three and four. Once step four is stored, later purchases leave the
// tutorial alone.
void UpgradeAreaCanvas::AdvanceTutorialAfterPurchase() {
    if (TutorialManager::HasTutorialThirdStepCompleted() &&
        !TutorialManager::HasTutorialForthStepCompleted()) {
        if (TutorialManager* tutorial = TutorialManager::Instance.get()) {
            tutorial->EndOfTheTutorial();
        } else {
            // A level without the tutorial's pointers still counts the purchase: the steps are
            // stored for the install, not for the level.
            TutorialManager::SetTutorialFirstStepCompleted();
            TutorialManager::SetTutorialSecondStepCompleted();
            TutorialManager::SetTutorialThirdStepCompleted();
            TutorialManager::SetTutorialForthStepCompleted();
        }
    }
}

// The values must follow the field order of Row: description, level, up, button, price. Four of
// them are Text references, so a swap would still compile. Need runs on every field first, so a
// missing one throws before any label in the row is changed.
UpgradeAreaCanvas::Row UpgradeAreaCanvas::SoldierRow() {
    return {Need(BuySoldierDescriptionText, "BuySoldierDescriptionText"),
            Need(BuySoldierLevelText, "BuySoldierLevelText"), Need(BuySoldierUpText, "BuySoldierUpText"),
            Need(SoldierBuyButton, "SoldierBuyButton"), Need(SoldierBuyMoneyText, "SoldierBuyMoneyText")};
}

// CarryCapacityPlusXpText is not part of the row, so leaving it unassigned does not stop a
// refresh.
UpgradeAreaCanvas::Row UpgradeAreaCanvas::CarryCapacityRow() {
    return {Need(CarryCapacityDescriptionText, "CarryCapacityDescriptionText"),
            Need(CarryCapacityLevelText, "CarryCapacityLevelText"),
            Need(CarryCapacityUpText, "CarryCapacityUpText"),
            Need(CarryCapacityBuyButton, "CarryCapacityBuyButton"),
            Need(CarryCapacityBuyMoneyText, "CarryCapacityBuyMoneyText")};
}

// Called every frame from Update as well as on refresh, so an unassigned field here throws as soon
// as the panel is used.
UpgradeAreaCanvas::Row UpgradeAreaCanvas::PlayerSpeedRow() {
    return {Need(PlayerSpeedDescriptionText, "PlayerSpeedDescriptionText"),
            Need(PlayerSpeedLevelText, "PlayerSpeedLevelText"), Need(PlayerSpeedUpText, "PlayerSpeedUpText"),
            Need(PlayerSpeedBuyButton, "PlayerSpeedBuyButton"),
            Need(PlayerSpeedBuyMoneyText, "PlayerSpeedBuyMoneyText")};
}

} // namespace Assets::Game::Scripts::UI
