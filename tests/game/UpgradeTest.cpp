/*
 * Tests the upgrade components without any panel: how levels are loaded and stored, how the level
 * table is bounded and how soldier prices are worked out. Each upgrade is created on a new object
 * with a table of blank rows, and a test fills in just the values it needs. Levels are kept in
 * PlayerPrefs under the class name, so a test that wants a stored level writes it before creating
 * the upgrade.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/Upgrade/PlayerCarryCapacityUpgrade.h"
#include "Assets/Game/Scripts/Upgrade/PlayerMoveSpeedUpgrade.h"
#include "Assets/Game/Scripts/Upgrade/PlayerSoldierBuyUpgrade.h"

#include "tests/game/CombatFixture.h"

namespace {

using namespace Assets::Game::Scripts::Upgrade;

class UpgradeTest : public game_tests::CombatFixture {
protected:
    // The table is sized after the component has been added, so it is still without these rows
    // while the component is being created.
    template <class T> T* Make(size_t rows = 5) {
        auto* upgrade = engine::GameObject::Create("Upgrades")->AddComponent<T>();
        upgrade->Levels.resize(rows);
        return upgrade;
    }
};

TEST_F(UpgradeTest, FirstRunStoresLevelZeroUnderEachClassName) {
    UpgradeBase* upgrades[] = {Make<PlayerCarryCapacityUpgrade>(), Make<PlayerMoveSpeedUpgrade>(),
                               Make<PlayerSoldierBuyUpgrade>()};
    // In the same order as the upgrades above, since the loop pairs the two arrays by index.
    const char* keys[] = {"PlayerCarryCapacityUpgrade", "PlayerMoveSpeedUpgrade", "PlayerSoldierBuyUpgrade"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(upgrades[i]->GetCurrentLevel(), 0) << keys[i];
        EXPECT_TRUE(engine::PlayerPrefs::HasKey(keys[i]));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(keys[i], -1), 0);
    }
    EXPECT_EQ(PlayerSoldierBuyUpgrade::Instance.get(), upgrades[2]);
}

TEST_F(UpgradeTest, StoredLevelIsLoadedAndOnlyPurchasesAreStored) {
    engine::PlayerPrefs::SetInt("PlayerMoveSpeedUpgrade", 2);
    auto* speed = Make<PlayerMoveSpeedUpgrade>();
    EXPECT_EQ(speed->GetCurrentLevel(), 2);
    // Raising the level from 2 to 3 writes it to PlayerPrefs; the decrease and the reset below
    // change the level in memory and leave the stored 3 alone.
    speed->IncreaseCurrentLevel();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerMoveSpeedUpgrade"), 3);
    speed->DecreaseCurrentLevel();
    speed->Reset();
    EXPECT_EQ(speed->GetCurrentLevel(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerMoveSpeedUpgrade"), 3);
    // The level is already 0 here and must not go below it.
    speed->DecreaseCurrentLevel();
    EXPECT_EQ(speed->GetCurrentLevel(), 0);
}

TEST_F(UpgradeTest, OnlyTheLastRowOfTheTableIsTheLastLevel) {
    auto* carry = Make<PlayerCarryCapacityUpgrade>(5);
    // With five rows the last index is 4. Level 5, one past the table, also counts as the last, so
    // a level beyond the end is not treated as having a next one.
    const bool lastAt[] = {false, false, false, false, true, true};
    for (int level = 0; level < 6; ++level) {
        carry->CurrentLevel = level;
        EXPECT_EQ(carry->CheckIsLastLevel(), lastAt[level]) << level;
    }
}

TEST_F(UpgradeTest, LookupsOutsideTheTableFail) {
    auto* carry = Make<PlayerCarryCapacityUpgrade>(3);
    carry->Levels[2].CurrentValue = 7.0f;
    carry->CurrentLevel = 2;
    EXPECT_FLOAT_EQ(carry->GetCurrentLevelValues().CurrentValue, 7.0f);
    // The valid indices are 0 to 2, so 3 is the first one past the end. The lookup must throw
    // there and for -1 instead of reading outside the table.
    carry->CurrentLevel = 3;
    EXPECT_THROW(carry->GetCurrentLevelValues(), std::out_of_range);
    EXPECT_THROW(carry->GetSpesificLevelValues(-1), std::out_of_range);
}

// At 10 percent from 100 the rounded prices run 110, 121, 133, 146 and then rise by 15 to 161, 176
// and 191. From 140 the step is 15 at once, giving 155 and not 154. At 30 percent only the first
// step, 100 to 130, follows the percentage.
TEST_F(UpgradeTest, SoldierPricesGrowByThePercentThenByAFlatStep) {
    struct Case {
        float firstPrice;
        float percent;
        std::vector<float> prices;
    };
    const Case cases[] = {
        {100, 10, {100, 110, 121, 133, 146, 161, 176, 191}},
        {140, 10, {140, 155, 170, 185}},
        {100, 30, {100, 130, 145, 160}},
    };
    for (const Case& c : cases) {
        // The table gets one row for each expected price. Only the first price is set by hand;
        // SetPriceValues has to fill in the rest from it.
        auto* soldiers = Make<PlayerSoldierBuyUpgrade>(c.prices.size());
        soldiers->Levels[0].Price = c.firstPrice;
        soldiers->SetPriceValues(c.percent);
        for (size_t i = 0; i < c.prices.size(); ++i) {
            EXPECT_FLOAT_EQ(soldiers->Levels[i].Price, c.prices[i]) << c.firstPrice << " level " << i;
        }
    }
}

} // namespace
