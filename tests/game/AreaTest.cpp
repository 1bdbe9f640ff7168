/*
 * Checks how areas take money from, or bring money to, a player who stands in them. The two
 * AreaPaymentTest cases call the payment arithmetic directly; the fixtures below them build areas
 * from components, run frames and compare the wallet before and after. AreaTest wires a recruit
 * area as a loop of hold, buying and bought states, and ConverterTest adds a converter area of the
 * same shape on top of it. Where a volume would report the player, the tests set the states' flags
 * themselves.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "Assets/Game/Scripts/AreaPayment.h"
#include "Assets/Game/Scripts/AreaRegistration.h"
#include "Assets/Game/Scripts/FeedbackController.h"
#include "Assets/Game/Scripts/StateManager.h"
#include "Assets/Game/Scripts/States/ConverterArea/ConverterAreaConvertingState.h"
#include "Assets/Game/Scripts/States/ConverterArea/ConverterAreaOnHoldState.h"
#include "Assets/Game/Scripts/States/ConverterArea/ConvertingAreaConvertedState.h"
#include "Assets/Game/Scripts/States/RebuildArea/RebuildAreaRebuildingState.h"
#include "Assets/Game/Scripts/States/RecruitArea/RecruitBoughtState.h"
#include "Assets/Game/Scripts/States/RecruitArea/RecruitBuyingState.h"
#include "Assets/Game/Scripts/States/RecruitArea/RecruitOnHoldState.h"
#include "Assets/Game/Scripts/UI/PlayerCanvas.h"
#include "Assets/Game/Scripts/Zone/ZonePriceCanvas.h"

#include "tests/game/EconomyFixture.h"

namespace game_tests {
namespace {

using namespace Assets::Game::Scripts::States;

constexpr float kFrame = 1.0f / 60.0f;

// The gaps between ticks of each paying or converting state, in frames of 1/60 s.
TEST(AreaPaymentTest, TicksComeSoonerEachTimeDownToTheShortestGap) {
    // timer is the wait before the first tick, base the interval that later waits are cut from,
    // and accel the cut per tick. For recruit the first gap is 0.2, then 0.4 - 0.05 = 0.35, then
    // 0.3: the cut comes before the wait is reloaded. The converter row would reach 0 after 0.05,
    // so its repeated 0.025 pins the lower limit.
    struct Case {
        const char* area;
        float timer, base, accel;
        std::vector<float> gaps;
    };
    for (const Case& c :
         {Case{"recruit", 0.2f, 0.4f, 0.05f, {0.2f, 0.35f, 0.3f, 0.25f}},
          Case{"rebuild", 0.1f, 0.2f, 0.025f, {0.1f, 0.175f, 0.15f, 0.125f}},
          Case{"converter", 0.1f, 0.25f, 0.05f, {0.1f, 0.2f, 0.15f, 0.1f, 0.05f, 0.025f, 0.025f}}}) {
        // Tick keeps its countdown in these two variables between calls, so each row works on its
        // own copies and the const row stays as written.
        float timer = c.timer, base = c.base;
        std::vector<float> gaps;
        float since = 0.0f;
        for (int step = 0; step < 5000 && gaps.size() < c.gaps.size(); ++step) {
            since += 0.001f;
            if (AreaPayment::Tick(timer, base, c.accel, 0.001f)) {
                gaps.push_back(since);
                since = 0.0f;
            }
        }
        ASSERT_EQ(gaps.size(), c.gaps.size()) << c.area;
        for (std::size_t i = 0; i < gaps.size(); ++i) {
            EXPECT_NEAR(gaps[i], c.gaps[i], 0.0015f) << c.area << " gap " << i;
        }
    }
}

// The last argument of Step is the area's own amount, used when no larger step applies. Limits are
// exclusive: 2000 against 3000 gives 200, not 500, and 450 against 250 falls back to 10, while 251
// against 251 gives 50. A large price does not help a small wallet: 30 against 400 also gives 10.
TEST(AreaPaymentTest, BigSumsPayInBigStepsBothMoneyAndPriceMustBeAbove) {
    struct Case {
        float money, price;
        std::int32_t step;
    };
    for (const Case& c :
         {Case{2001, 2001, 500}, Case{2000, 3000, 200}, Case{3000, 1500, 200}, Case{1200, 1000, 100},
          Case{700, 500, 50}, Case{450, 250, 10}, Case{251, 251, 50}, Case{30, 400, 10}}) {
        EXPECT_EQ(AreaPayment::Step(c.money, c.price, 10), c.step) << c.money << " against " << c.price;
    }
}

class AreaTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        RegisterAreaTypes();
        MakeEconomy();
        feedbackCanvas = engine::GameObject::Create("FeedbackCanvas");
        // The template hangs outside the canvas and is switched off, so PopUps does not count it;
        // what it counts are the children that appear under the canvas later.
        popUp = engine::GameObject::Create("NotEnoughCash");
        popUp->SetActive(false);
        auto* feedback = engine::GameObject::Create("Feedback")->AddComponent<FeedbackController>();
        feedback->CanvasTransform = feedbackCanvas->transform();
        feedback->NotEnoughMoneyFeedbackTemplate = popUp;
    }

    int PopUps() const { return static_cast<int>(feedbackCanvas->transform()->childCount()); }

    // Every amount the wallet lost, frame by frame, while `frames` frames run.
    std::vector<std::int32_t> Payments(int frames, bool& inside) {
        std::vector<std::int32_t> paid;
        for (int i = 0; i < frames; ++i) {
            const std::int32_t before = money->moneyAmount;
            if (inside) {
                recruitHold->GoNextState = true; // what the volume does every physics step
            }
            Frames(1);
            if (money->moneyAmount < before) {
                paid.push_back(before - money->moneyAmount);
            }
        }
        return paid;
    }

    // Wires hold to buying, buying to hold or bought, and bought back to hold. The object stays
    // inactive until the references, links and state list are set, so the area does not start half
    // wired.
    void MakeRecruitArea(std::int32_t price, std::int32_t step) {
        engine::GameObject* object = engine::GameObject::CreateInactive("RecruitArea", nullptr);
        recruit = object->AddComponent<RecruitArea::RecruitAreaReferences>();
        recruit->StartPrice = price;
        recruit->MoneyAmountPerTimer = step;
        recruit->TextPrice = engine::GameObject::Create("Price")->AddComponent<engine::Text>();
        recruit->LoadingBar = engine::GameObject::Create("Bar")->AddComponent<engine::Image>();
        auto* machine = object->AddComponent<StateManager>();
        recruitHold = object->AddComponent<RecruitArea::RecruitOnHoldState>();
        recruitBuying = object->AddComponent<RecruitArea::RecruitBuyingState>();
        auto* bought = object->AddComponent<RecruitArea::RecruitBoughtState>();
        recruitHold->recruitAreaReferences = recruit;
        recruitBuying->recruitAreaReferences = recruit;
        bought->recruitAreaReferences = recruit;
        recruitHold->NextStates = {recruitBuying};
        recruitBuying->NextStates = {recruitHold, bought};
        bought->NextStates = {recruitHold};
        machine->MyStates = {{1, recruitHold}, {2, recruitBuying}, {3, bought}};
        object->SetActive(true);
        Frames(1);
    }

    engine::GameObject* feedbackCanvas = nullptr;
    engine::GameObject* popUp = nullptr;
    RecruitArea::RecruitAreaReferences* recruit = nullptr;
    RecruitArea::RecruitOnHoldState* recruitHold = nullptr;
    RecruitArea::RecruitBuyingState* recruitBuying = nullptr;
};

// Price 1000, wallet 1200 and a step of 10. Five payments of 100 leave a price of 500 and 700 in
// the wallet; 500 is no longer enough for a step of 100, so steps of 50 follow. Five of those
// leave 250 and 450, and the area's own 10 takes over.
TEST_F(AreaTest, StandingStillPaysInShrinkingStepsAsTheSumsGetSmaller) {
    MakeRecruitArea(1000, 10);
    EXPECT_EQ(recruit->TextPrice->text(), "$1000") << "the first wait shows the price";
    money->moneyAmount = 1200;
    bool inside = true;
    const std::vector<std::int32_t> paid = Payments(240, inside);
    ASSERT_GE(paid.size(), 12u);
    EXPECT_EQ(std::vector<std::int32_t>(paid.begin(), paid.begin() + 5), std::vector<std::int32_t>(5, 100));
    EXPECT_EQ(std::vector<std::int32_t>(paid.begin() + 5, paid.begin() + 10),
              std::vector<std::int32_t>(5, 50));
    EXPECT_EQ(paid[10], 10);
    EXPECT_EQ(paid[11], 10);
}

// The tick asks for 50 but the wallet holds 30, so 30 is taken and 400 - 30 = 370 stays on the
// label. The 300 frames are 5 s; the remaining ticks find an empty wallet and must add no further
// payment.
TEST_F(AreaTest, ShortMoneyPaysWhatThereIsThenOnlyTheFeedbackRuns) {
    MakeRecruitArea(400, 50);
    money->moneyAmount = 30;
    bool inside = true;
    EXPECT_EQ(Payments(300, inside), std::vector<std::int32_t>{30});
    EXPECT_EQ(recruit->PaidAmount, 30);
    EXPECT_EQ(recruit->TextPrice->text(), "$370");
    EXPECT_GE(PopUps(), 1) << "empty ticks show the not-enough-money pop-up";
    EXPECT_LE(PopUps(), 3) << "about once per second of empty ticks";
}

TEST_F(AreaTest, WalkingThroughPaysNothing) {
    MakeRecruitArea(100, 10);
    money->moneyAmount = 100;
    Steer(1.0f, 0.0f);
    bool inside = true;
    EXPECT_TRUE(Payments(120, inside).empty());
    EXPECT_EQ(money->moneyAmount, 100);
}

TEST_F(AreaTest, LeavingKeepsWhatWasPaidAndComingBackResumes) {
    MakeRecruitArea(100, 10);
    money->moneyAmount = 40;
    bool inside = true;
    EXPECT_EQ(Payments(120, inside), std::vector<std::int32_t>(4, 10));
    inside = false;
    // Both flags matter: the first stops the hold state from moving on again, the second sends the
    // buying state back to it.
    recruitHold->GoNextState = false; // what leaving the volume does
    recruitBuying->GoOnHoldState = true;
    Frames(30);
    // 40 of 100 is paid, so the bar stands at 0.4 and $60 is left. The next visit adds 2 x 10 to
    // that same total, which ends at 60 rather than starting over.
    EXPECT_NEAR(recruit->LoadingBar->fillAmount(), 0.4f, 1e-4f);
    EXPECT_EQ(recruit->TextPrice->text(), "$60");
    money->moneyAmount = 20;
    inside = true;
    EXPECT_EQ(Payments(120, inside), std::vector<std::int32_t>(2, 10));
    EXPECT_EQ(recruit->PaidAmount, 60);
}

// Adds a converter area whose states run from hold to converting to converted. The converted state
// can also return to converting, and both of these can fall back to hold.
class ConverterTest : public AreaTest {
protected:
    void SetUp() override {
        AreaTest::SetUp();
        auto* canvas = engine::GameObject::Create("PlayerCanvas")
                           ->AddComponent<Assets::Game::Scripts::UI::PlayerCanvas>();
        canvas->_capacityText = engine::GameObject::Create("Capacity")->AddComponent<engine::Text>();
        canvas->_fullText = engine::GameObject::Create("Full")->AddComponent<engine::Text>();
        engine::GameObject* object = engine::GameObject::CreateInactive("ConverterArea", nullptr);
        object->transform()->SetPosition({6.0f, 0.0f, 0.0f});
        auto* machine = object->AddComponent<StateManager>();
        hold = object->AddComponent<ConverterArea::ConverterAreaOnHoldState>();
        converting = object->AddComponent<ConverterArea::ConverterAreaConvertingState>();
        converted = object->AddComponent<ConverterArea::ConvertingAreaConvertedState>();
        hold->NextStates = {converting};
        converting->NextStates = {hold, converted};
        converted->NextStates = {hold, converting};
        machine->MyStates = {{1, hold}, {2, converting}, {3, converted}};
        object->SetActive(true);
        Frames(1);
    }

    ConverterArea::ConverterAreaOnHoldState* hold = nullptr;
    ConverterArea::ConverterAreaConvertingState* converting = nullptr;
    ConverterArea::ConvertingAreaConvertedState* converted = nullptr;
};

// Watches one gold and two bronze medals for 3 s. Gold is worth 25 and a bronze 5, so the wallet
// ends at 25 + 2 x 5 = 35.
TEST_F(ConverterTest, TheMostValuableMedalLeavesFirstAndPaysWhenItArrives) {
    money->GoldMedalCount = 1;
    money->BronzeMedalCount = 2;
    money->moneyAmount = 0;
    std::vector<std::string> left; // the kind whose count fell, frame by frame
    int goldLeftAt = -1, goldPaidAt = -1, firstImageAt = -1;
    for (int frame = 0; frame < 180; ++frame) {
        hold->GoNextState = true;
        const int gold = money->GoldMedalCount, bronze = money->BronzeMedalCount, cash = money->moneyAmount;
        const std::size_t imagesBefore = Stored(MoneyManager::kMoneyImagePool);
        Frames(1);
        if (money->GoldMedalCount < gold) {
            left.push_back("Gold");
            goldLeftAt = frame;
        }
        if (money->BronzeMedalCount < bronze) {
            left.push_back("Bronze");
        }
        // Looks for a jump of at least the gold value within one frame; both bronze medals
        // together would bring 10 and cannot be mistaken for it.
        if (goldPaidAt < 0 && money->moneyAmount >= cash + money->GoldMedalEqualsXMoney) {
            goldPaidAt = frame;
        }
        if (firstImageAt < 0 && Stored(MoneyManager::kMoneyImagePool) < imagesBefore) {
            firstImageAt = frame;
        }
    }
    EXPECT_EQ(left, (std::vector<std::string>{"Gold", "Bronze", "Bronze"}));
    EXPECT_EQ(money->moneyAmount, 25 + 2 * 5);
    // 0.7 s are 42 frames, and 2.5 frames of slack admit 40 to 44. The 0.25 s below are 15 frames,
    // counted from the moment the gold medal leaves, so 13 to 17 pass.
    EXPECT_NEAR((goldPaidAt - goldLeftAt) * kFrame, 0.7f, 2.5f * kFrame) << "the medal pays on arrival";
    EXPECT_NEAR((firstImageAt - goldLeftAt) * kFrame, 0.25f, 2.5f * kFrame)
        << "the burst starts 0.25 s later";
    EXPECT_EQ(dynamic_cast<ConverterArea::ConverterAreaOnHoldState*>(hold->_stateManager->CurrentState()),
              hold)
        << "an empty pack sends the area back to waiting";
}

TEST_F(ConverterTest, WithoutMedalsTheAreaKeepsWaiting) {
    hold->GoNextState = true;
    Frames(30);
    EXPECT_EQ(hold->_stateManager->CurrentState(), hold);
}

// Runs the rebuilding state without a StateManager. The price of 300 against 1000 gives a first
// step of 50; the price is then 250, which is not above the limit, so the configured 20 is paid 13
// times: 250 - 260 = -10, the value on the label.
TEST_F(AreaTest, ARebuildOfThreeHundredFromAThousandStartsWithFifty) {
    engine::GameObject* object = engine::GameObject::CreateInactive("RebuildArea", nullptr);
    auto* refs = object->AddComponent<RebuildArea::RebuildAreaReferences>();
    auto* label = engine::GameObject::Create("PriceCanvas")
                      ->AddComponent<Assets::Game::Scripts::Zone::ZonePriceCanvas>();
    label->_priceText = engine::GameObject::Create("Price")->AddComponent<engine::Text>();
    refs->CanvasPrice = label;
    refs->MoneyAmountPerTimer = 20;
    refs->BasePrice = refs->CurrentPrice = 300.0f;
    auto* paying = object->AddComponent<RebuildArea::RebuildAreaRebuildingState>();
    paying->_rebuildAreaReferences = refs;
    object->SetActive(true);
    money->moneyAmount = 1000;
    std::vector<std::int32_t> paid;
    for (int frame = 0; frame < 240 && !paying->GoNextState; ++frame) {
        const std::int32_t before = money->moneyAmount;
        Frames(1);
        paying->GetMoneyFromPlayer(); // the state's own frame, without a machine around it
        if (money->moneyAmount < before) {
            paid.push_back(before - money->moneyAmount);
        }
    }
    ASSERT_FALSE(paid.empty());
    EXPECT_EQ(paid.front(), 50);
    EXPECT_EQ(std::vector<std::int32_t>(paid.begin() + 1, paid.end()), std::vector<std::int32_t>(13, 20))
        << "then the configured step until the price is met (the last overshoots)";
    EXPECT_TRUE(paying->GoNextState);
    EXPECT_EQ(label->_priceText->text(), "$-10");
}

} // namespace
} // namespace game_tests
