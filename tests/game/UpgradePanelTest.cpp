/*
 * Tests the upgrade panel by opening it through the manager and calling its button handlers
 * directly, without walking onto the area. The first tests cover the texts, prices and backgrounds
 * of the rows, then what a purchase does to the wallet, the level and the stored value. Later ones
 * cover the opponents that reaching certain squad sizes activates on closing, and the tutorial
 * steps that opening and buying complete. Prices come from the fixture's tables, where soldiers
 * and speed are free and capacity costs 100, so a refusal needs the capacity row.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/OffScreenIndicatorTarget.h"

#include "Assets/Game/Scripts/Managers/TutorialManager.h"

#include "tests/game/UpgradeAreaFixture.h"

namespace game_tests {
namespace {

using Assets::Game::Scripts::Managers::TutorialManager;

class UpgradePanelTest : public UpgradeAreaFixture {
protected:
    void SetUp() override {
        UpgradeAreaFixture::SetUp();
        MakeUpgradeLevel();
    }

    // Gives the name of the panel's background now on the button: "BuyBG" when the price can be
    // paid, "PassiveUIBG" when it cannot.
    std::string Background(const engine::Ref<engine::Button>& button) const {
        return panel->BackgroundName(*button);
    }
    // MakeTeams must have run, because the teams pointer is null before that.
    bool TeamActive(const char* name) const { return teams->GetTeamByName(name).IsActive; }
};

TEST_F(UpgradePanelTest, OpeningFillsEveryRowFromItsUpgradesCurrentLevel) {
    OpenPanel();
    EXPECT_EQ(panel->BuySoldierDescriptionText->text(), "Increase from 0 to");
    // Levels are stored from 0 but shown from 1, so a fresh upgrade reads "LV 1".
    EXPECT_EQ(panel->BuySoldierLevelText->text(), "LV 1");
    EXPECT_EQ(panel->BuySoldierUpText->text(), "1");
    EXPECT_EQ(panel->CarryCapacityDescriptionText->text(), "Increase from 10 to");
    EXPECT_EQ(panel->CarryCapacityUpText->text(), "15");
    EXPECT_EQ(panel->CarryCapacityBuyMoneyText->text(), "100");
    EXPECT_EQ(panel->PlayerSpeedDescriptionText->text(), "Increase from 5 to");
    EXPECT_EQ(panel->PlayerSpeedLevelText->text(), "LV 1");
    EXPECT_EQ(panel->PlayerSpeedUpText->text(), "8");
}

TEST_F(UpgradePanelTest, AFreePriceReadsFreeOnTheSoldierAndCapacityRowsAndZeroOnTheSpeedRow) {
    // Soldiers and speed are already free in the fixture, so clearing this price makes all three
    // rows free. It is changed before opening because opening fills the rows.
    carry->Levels[0].Price = 0.0f;
    OpenPanel();
    EXPECT_EQ(panel->SoldierBuyMoneyText->text(), "FREE");
    EXPECT_EQ(panel->CarryCapacityBuyMoneyText->text(), "FREE");
    EXPECT_EQ(panel->PlayerSpeedBuyMoneyText->text(), "0");
}

TEST_F(UpgradePanelTest, PricesAreTruncatedAndDescriptionsRounded) {
    // Each number tells its rule apart: 12.5 shows as 13, 149.9 shows as 149, and the next value
    // 17.25 is shown unrounded.
    carry->Levels[0] = {12.5f, 17.25f, 149.9f};
    OpenPanel();
    EXPECT_EQ(panel->CarryCapacityBuyMoneyText->text(), "149");
    EXPECT_EQ(panel->CarryCapacityDescriptionText->text(), "Increase from 13 to");
    EXPECT_EQ(panel->CarryCapacityUpText->text(), "17.25");
}

TEST_F(UpgradePanelTest, TheLastLevelReadsMaxAndItsButtonCannotBePressed) {
    OpenPanel();
    // Speed is free and has two rows, so a single purchase reaches the last level whatever is in
    // the wallet.
    panel->BuyPlayerSpeedButton();
    EXPECT_EQ(speed->GetCurrentLevel(), 1);
    EXPECT_EQ(panel->PlayerSpeedBuyMoneyText->text(), "MAX");
    EXPECT_EQ(panel->PlayerSpeedLevelText->text(), "LV 2");
    EXPECT_FALSE(panel->PlayerSpeedBuyButton->interactable());

    // With 500 in the wallet a refusal cannot come from a lack of money. The handler is called
    // directly, past the disabled button, so it must itself stop at the last level.
    money->moneyAmount = 500;
    panel->BuyPlayerSpeedButton();
    Frames(1);
    EXPECT_EQ(speed->GetCurrentLevel(), 1);
    EXPECT_EQ(money->moneyAmount, 500);
    // The pop-up is for missing money, so a press at the last level must not spawn one.
    EXPECT_EQ(Popups(), 0);
    EXPECT_EQ(panel->PlayerSpeedBuyMoneyText->text(), "MAX");
}

// One case: the money in the wallet before the panel opens and the background the capacity button
// should then have.
struct Affordability {
    std::int32_t money;
    const char* background;
};

class PanelAffordabilityTest : public UpgradePanelTest, public testing::WithParamInterface<Affordability> {};

TEST_P(PanelAffordabilityTest, TheBuyButtonShowsWhetherThePriceOf100CanBePaid) {
    money->moneyAmount = GetParam().money;
    OpenPanel();
    EXPECT_EQ(Background(panel->CarryCapacityBuyButton), GetParam().background);
}

// The values sit around the price of 100: 99 is one short, exactly 100 is enough, and 0 and 101
// confirm each side.
INSTANTIATE_TEST_SUITE_P(UpgradePanel, PanelAffordabilityTest,
                         testing::Values(Affordability{99, "PassiveUIBG"}, Affordability{100, "BuyBG"},
                                         Affordability{0, "PassiveUIBG"}, Affordability{101, "BuyBG"}));

TEST_F(UpgradePanelTest, TheBackgroundFollowsTheWalletEveryFrame) {
    money->moneyAmount = 100;
    OpenPanel();
    ASSERT_EQ(Background(panel->CarryCapacityBuyButton), "BuyBG");
    // The wallet is written directly, with no purchase or reopening in between, so the panel has
    // to read it again in its own update.
    money->moneyAmount = 99;
    Frames(1);
    EXPECT_EQ(Background(panel->CarryCapacityBuyButton), "PassiveUIBG");
    EXPECT_EQ(Background(panel->SoldierBuyButton), "BuyBG"); // free
}

TEST_F(UpgradePanelTest, ARefusedPurchaseOnlySpawnsThePopup) {
    money->moneyAmount = 99;
    OpenPanel();
    panel->BuyCarryCapacityButton();
    EXPECT_EQ(Popups(), 1);
    EXPECT_EQ(money->moneyAmount, 99);
    EXPECT_EQ(carry->GetCurrentLevel(), 0);
    // The default of -1 separates a missing key from a stored 0. Level 0 was stored when the
    // upgrade was first created, and the refusal leaves it there.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerCarryCapacityUpgrade", -1), 0);
    EXPECT_EQ(panel->CarryCapacityLevelText->text(), "LV 1");
    EXPECT_EQ(panel->CarryCapacityBuyMoneyText->text(), "100");
}

TEST_F(UpgradePanelTest, ABoughtLevelIsPaidStoredAndShown) {
    // 130 minus the price of 100 leaves 30, so the amount taken can be read off exactly.
    money->moneyAmount = 130;
    OpenPanel();
    panel->BuyCarryCapacityButton();
    EXPECT_EQ(money->moneyAmount, 30);
    EXPECT_EQ(carry->GetCurrentLevel(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerCarryCapacityUpgrade", -1), 1);
    EXPECT_EQ(panel->CarryCapacityLevelText->text(), "LV 2");
    // Level 1 is the last row of the fixture's capacity table, so the price gives way to MAX.
    EXPECT_EQ(panel->CarryCapacityBuyMoneyText->text(), "MAX");
    EXPECT_EQ(Popups(), 0);
}

TEST_F(UpgradePanelTest, ABoughtSoldierJoinsTheEndOfTheSquad) {
    OpenPanel();
    panel->BuySoldierButton();
    // The second purchase goes through the same open panel, so it must use the row for level 1.
    // Two free purchases give level 2, shown as "LV 3".
    panel->BuySoldierButton();
    EXPECT_EQ(squad->GetGroupMemberCount(), 2);
    EXPECT_EQ(squadSize->GetCurrentLevel(), 2);
    EXPECT_EQ(panel->BuySoldierLevelText->text(), "LV 3");
    EXPECT_EQ(panel->BuySoldierDescriptionText->text(), "Increase from 2 to");
}

TEST_F(UpgradePanelTest, TheEleventhSoldierBroughtInThroughThePanelActivatesOpponent2OnCloseOnly) {
    MakeTeams();
    for (int i = 0; i < 10; ++i) {
        // These ten join without the panel, so the one purchase below is what brings the count to
        // 11.
        squad->SpawnMember(squad->transform(), false);
    }
    OpenPanel();
    panel->BuySoldierButton();
    ASSERT_EQ(squad->GetGroupMemberCount(), 11);
    EXPECT_TRUE(panel->activateOpponent2);
    // Reaching 11 only sets the flag. Five frames with the panel open show that no update
    // activates the team early.
    Frames(5);
    EXPECT_FALSE(TeamActive("Opponent2"));
    panel->CloseButton();
    // Checked without a frame in between: CloseButton activates the team during the call and also
    // clears the flag.
    EXPECT_TRUE(TeamActive("Opponent2"));
    EXPECT_FALSE(TeamActive("Opponent3"));
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(panel->activateOpponent2);
}

TEST_F(UpgradePanelTest, ClosingWithoutSuchAPurchaseActivatesNothing) {
    MakeTeams();
    // The eleventh soldier joins without the panel here, so reaching that size earns nothing, and
    // the purchase then makes 12.
    for (int i = 0; i < 11; ++i) {
        squad->SpawnMember(squad->transform(), false);
    }
    OpenPanel();
    panel->BuySoldierButton(); // 12, not a threshold
    panel->CloseButton();
    Frames(1);
    EXPECT_FALSE(TeamActive("Opponent2"));
    EXPECT_FALSE(TeamActive("Opponent3"));
}

TEST_F(UpgradePanelTest, TheTwentiethSoldierActivatesOpponent3OnClose) {
    MakeTeams();
    // 19 plus the bought one make 20. The count passed 11 without a purchase, so Opponent2 stays
    // inactive: each threshold counts only for the purchase that lands on it.
    for (int i = 0; i < 19; ++i) {
        squad->SpawnMember(squad->transform(), false);
    }
    OpenPanel();
    panel->BuySoldierButton();
    panel->CloseButton();
    EXPECT_TRUE(TeamActive("Opponent3"));
    EXPECT_FALSE(TeamActive("Opponent2"));
}

TEST_F(UpgradePanelTest, AnEarnedActivationIsForgottenWhenThePanelIsHiddenAnotherWay) {
    MakeTeams();
    for (int i = 0; i < 10; ++i) {
        squad->SpawnMember(squad->transform(), false);
    }
    OpenPanel();
    panel->BuySoldierButton();
    // Hides the panel without CloseButton, which must drop the earned activation. Otherwise the
    // later regular close would still activate Opponent2.
    upgradeManager->ToggleUpgradeMenu(false);
    OpenPanel();
    panel->CloseButton();
    EXPECT_FALSE(TeamActive("Opponent2"));
}

class UpgradePanelTutorialTest : public UpgradePanelTest {
protected:
    // Left to each test because some need a level without a tutorial. Tests that start midway mark
    // the completed steps first, so the tutorial finds them when it starts. The panel already
    // exists from SetUp, so its soldier button can be used as the pulse target.
    void MakeTutorial() {
        tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        tutorial->UpgradeAreaIndicator =
            engine::GameObject::Create("UpgradeSpot")->AddComponent<engine::OffScreenIndicatorTarget>();
        tutorial->ArrowUpgradeIndicator = engine::GameObject::Create("UpgradeArrow")->transform();
        tutorial->BuyUpgradeButton = panel->SoldierBuyButton->transform();
        Frames(1);
    }

    TutorialManager* tutorial = nullptr;
};

TEST_F(UpgradePanelTutorialTest, OpeningAfterTheSecondStepMarksTheThirdAndStartsThePulseAtOnce) {
    TutorialManager::SetTutorialFirstStepCompleted();
    TutorialManager::SetTutorialSecondStepCompleted();
    MakeTutorial();
    // Called directly instead of through OpenPanel, which would add a frame and hide whether the
    // step and the pulse happen at once.
    upgradeManager->ToggleUpgradeMenu(true);
    EXPECT_TRUE(TutorialManager::HasTutorialThirdStepCompleted());
    EXPECT_TRUE(tutorial->BuyButtonSequence.IsActive());
    EXPECT_FALSE(tutorial->UpgradeAreaIndicator->enabled());
    EXPECT_FALSE(TutorialManager::HasTutorialForthStepCompleted());
}

TEST_F(UpgradePanelTutorialTest, TheFirstPurchaseEndsTheTutorial) {
    TutorialManager::SetTutorialFirstStepCompleted();
    TutorialManager::SetTutorialSecondStepCompleted();
    MakeTutorial();
    OpenPanel();
    // The soldier is free, so the purchase succeeds whatever is in the wallet.
    panel->BuySoldierButton();
    EXPECT_TRUE(TutorialManager::HasTutorialForthStepCompleted());
    EXPECT_FALSE(tutorial->BuyButtonSequence.IsActive());
}

// MakeTutorial is not called, so no tutorial object exists. The steps are recorded through static
// functions, and the panel must advance them without an instance.
TEST_F(UpgradePanelTutorialTest, APurchaseInALevelWithoutTheTutorialStillEndsIt) {
    TutorialManager::SetTutorialFirstStepCompleted();
    TutorialManager::SetTutorialSecondStepCompleted();
    OpenPanel();
    ASSERT_TRUE(TutorialManager::HasTutorialThirdStepCompleted());
    panel->BuySoldierButton();
    EXPECT_TRUE(TutorialManager::HasTutorialForthStepCompleted());
}

TEST_F(UpgradePanelTutorialTest, ARefusedPurchaseLeavesTheTutorialRunning) {
    TutorialManager::SetTutorialFirstStepCompleted();
    TutorialManager::SetTutorialSecondStepCompleted();
    MakeTutorial();
    // Capacity costs 100, so an empty wallet makes sure of the refusal; opening has already
    // started the pulse, which must go on.
    money->moneyAmount = 0;
    OpenPanel();
    panel->BuyCarryCapacityButton();
    EXPECT_FALSE(TutorialManager::HasTutorialForthStepCompleted());
    EXPECT_TRUE(tutorial->BuyButtonSequence.IsActive());
}

TEST_F(UpgradePanelTutorialTest, OpeningBeforeTheConverterStepAdvancesNothing) {
    MakeTutorial();
    OpenPanel();
    // The free soldier is bought, but with the earlier steps not done neither the third nor the
    // fourth may be marked, so the steps cannot be skipped.
    panel->BuySoldierButton();
    EXPECT_FALSE(TutorialManager::HasTutorialThirdStepCompleted());
    EXPECT_FALSE(TutorialManager::HasTutorialForthStepCompleted());
    EXPECT_FALSE(tutorial->BuyButtonSequence.IsActive());
}

} // namespace
} // namespace game_tests
