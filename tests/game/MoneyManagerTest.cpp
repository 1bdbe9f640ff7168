/*
 * Checks the money counter: plain and animated payments, income, the load of carried medals and
 * the notes stacked on the player's back. Tests start from an economy holding 50 with an empty
 * haptic record, and the announced list shows how often and with what amount a change was
 * reported. Animated payments take the money at once, while money from a world object counts only
 * on arrival, so those tests step frames to reach the end of the flight.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/PlayerPrefs.h"

#include "tests/game/EconomyFixture.h"

namespace {

using engine::HapticType;

class MoneyManagerTest : public game_tests::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        MakeEconomy();
        // Cleared last, so that haptics played while the economy was being built do not count in a
        // test.
        haptics->ClearPlayed();
    }
};

TEST_F(MoneyManagerTest, SceneStartsWithFiftyAnnouncedOnce) {
    EXPECT_EQ(MoneyManager::Instance.get(), money);
    EXPECT_EQ(money->moneyAmount, 50);
    EXPECT_EQ(announced, std::vector<float>{50.0f});
    EXPECT_EQ(money->playerTrans.get(), commander->transform());
    EXPECT_NE(money->cam.get(), nullptr);
}

TEST_F(MoneyManagerTest, SpendingIsRefusedSilentlyWhenTheMoneyIsShort) {
    struct Case {
        int amount;
        bool enough;
        int left;
    };
    // 50 and 51 sit on either side of the limit: the exact balance may be spent, one more is
    // refused. Paying 0 is accepted and still announced once.
    const Case cases[] = {{30, true, 20}, {50, true, 0}, {51, false, 50}, {0, true, 50}};
    for (const Case& c : cases) {
        money->moneyAmount = 50;
        // Clearing after the balance is reset leaves only what RemoveMoney itself announces.
        announced.clear();
        EXPECT_EQ(money->hasEnoughMoney(c.amount), c.enough) << c.amount;
        money->RemoveMoney(c.amount);
        EXPECT_EQ(money->moneyAmount, c.left) << c.amount;
        EXPECT_EQ(announced.size(), c.enough ? 1u : 0u) << c.amount;
    }
    // The last case paid 0 and left 50, so the sum is 50 + 1000 = 1050.
    money->AddMoney(1000);
    EXPECT_EQ(money->moneyAmount, 1050);
    EXPECT_EQ(announced.back(), 1050.0f);
}

TEST_F(MoneyManagerTest, PaymentWithAnimationDropsAtOnceAndItsImageGoesBackOnArrival) {
    // Counted before the payment, so the final check shows that the image returned to the pool and
    // was not lost or duplicated.
    const std::size_t images = Stored(MoneyManager::kMoneyImagePool);
    money->RemoveMoneyWithAnim(*area, 20);
    EXPECT_EQ(money->moneyAmount, 30) << "before the image arrives";
    EXPECT_EQ(announced.back(), 30.0f);
    EXPECT_EQ(haptics->played(), std::vector<HapticType>{HapticType::Light});
    ASSERT_EQ(icon->childCount(), 1);
    EXPECT_TRUE(icon->GetChild(0)->gameObject()->activeSelf());
    Frames(28); // 0.47 s of a 0.5 s flight
    EXPECT_EQ(icon->childCount(), 1);
    // 28 + 4 = 32 frames, about 0.53 s, which is just past the 0.5 s flight.
    Frames(4);
    EXPECT_EQ(icon->childCount(), 0);
    EXPECT_EQ(Stored(MoneyManager::kMoneyImagePool), images);
}

TEST_F(MoneyManagerTest, PaymentOfNothingOrOfTooMuchShowsAndPlaysNothing) {
    // Zero behaves differently from RemoveMoney, which announces it: here nothing is shown. 51 is
    // one more than the balance of 50, which the first case leaves untouched.
    for (const int amount : {0, 51}) {
        money->RemoveMoneyWithAnim(*area, amount);
        EXPECT_EQ(money->moneyAmount, 50) << amount;
        EXPECT_EQ(icon->childCount(), 0) << amount;
        EXPECT_TRUE(haptics->played().empty()) << amount;
    }
}

TEST_F(MoneyManagerTest, IncomingImagesChangeNoMoneyButAWorldMoneyObjectCountsOnArrival) {
    // Without an amount the call is for show only, so the balance is still 50 after the image has
    // landed.
    money->AddMoneyWithAnim(*area);
    EXPECT_EQ(icon->childCount(), 1);
    Frames(40); // past the longest flight, 0.55 s
    EXPECT_EQ(icon->childCount(), 0);
    EXPECT_EQ(money->moneyAmount, 50);

    engine::GameObject* note = engine::GameObject::Create("Note");
    money->AddMoneyWithAnim(*note, 15);
    EXPECT_EQ(money->moneyAmount, 50);
    Frames(32);
    EXPECT_EQ(money->moneyAmount, 65);
    EXPECT_EQ(icon->childCount(), 0);
}

TEST_F(MoneyManagerTest, CarriedLoadWeighsEachKind) {
    EXPECT_FALSE(money->HasPlayerHaveMedal());
    money->GoldMedalEqualsXCapacity = 5;
    money->GoldMedalCount = 3;
    money->BronzeMedalCount = 2;
    // Three gold at 5 each plus two bronze at 1 each: 15 + 2 = 17. SumMedalCount ignores the
    // weights and gives 3 + 2 = 5.
    EXPECT_EQ(money->GetPlayerCurrentCapacity(), 17);
    EXPECT_EQ(money->SumMedalCount(), 5);
    EXPECT_TRUE(money->HasPlayerHaveMedal());
}

class BackStackTest : public MoneyManagerTest {
protected:
    void SetUp() override {
        MoneyManagerTest::SetUp();
        holder = engine::GameObject::Create("Back");
        holder->transform()->SetParent(commander->transform(), false);
        // Starts hidden, so a visible holder can only result from the code under test.
        holder->SetActive(false);
        money->moneyStackParent = holder->transform();
    }
    engine::GameObject* holder = nullptr;
};

TEST_F(BackStackTest, ShownOnlyWhenTheStoredPreferenceIsSet) {
    struct Case {
        const char* label;
        bool stored;
        int value;
        bool shown;
    };
    // The only case that builds notes comes last, so the child counts of 0 before it cannot be
    // upset by an earlier stack.
    const Case cases[] = {{"absent", false, 0, false}, {"zero", true, 0, false}, {"one", true, 1, true}};
    for (const Case& c : cases) {
        // Deleting the key first keeps a value stored by the previous case, or by another test,
        // out of this one.
        engine::PlayerPrefs::DeleteKey(MoneyManager::kShowMoneyOnBackKey);
        if (c.stored) {
            engine::PlayerPrefs::SetInt(MoneyManager::kShowMoneyOnBackKey, c.value);
        }
        money->ActivateBackMoneyStack();
        EXPECT_EQ(money->StackMoneyToBack, c.shown) << c.label;
        EXPECT_EQ(holder->activeSelf(), c.shown) << c.label;
        EXPECT_EQ(holder->transform()->childCount(), c.shown ? 50 : 0) << c.label;
    }
    // The last case left the stack shown, which gives this call something to undo.
    money->DisableBackMoneyStack();
    EXPECT_FALSE(money->StackMoneyToBack);
    EXPECT_FALSE(holder->activeSelf());
}

TEST_F(BackStackTest, RebuildStacksFiftyPerColumnWithoutColliders) {
    money->moneyAmount = 120;
    money->AddAllMoneysToBack();
    money->AddAllMoneysToBack(); // the second build replaces the first
    engine::Transform* back = holder->transform();
    // No frame has run since the two builds, so the old notes must leave the holder within the
    // call; otherwise 240 would be counted.
    ASSERT_EQ(back->childCount(), 120);
    Frames(31);
    for (const int i : {0, 49, 50, 99, 100, 119}) {
        const engine::Transform* note = back->GetChild(i);
        // Integer division picks the column: notes 0 to 49 stand at x = 0, 50 to 99 at 0.5, and
        // 119 at 1.0. The indices tested are the edges of each column.
        EXPECT_NEAR(note->localPosition().x, 0.5f * static_cast<float>(i / 50), 1e-4f) << i;
        EXPECT_NEAR(note->localPosition().y, 0.0f, 1e-4f) << i;
        EXPECT_FALSE(note->gameObject()->GetComponent<engine::BoxCollider>()->enabled()) << i;
    }
    // A note worth 0 gives no usable count of notes, so the expected result is an empty holder,
    // with the previous 120 removed.
    money->oneMoneyAmount = 0;
    money->AddAllMoneysToBack();
    EXPECT_EQ(back->childCount(), 0);
}

} // namespace
