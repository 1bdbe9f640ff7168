/*
 * Covers the two managers that hold the game state, along with the money and respawn texts of the
 * HUD. A state change goes out on two channels, a GameEvent asset and the static
 * OnPlayerStateChange; the fixture's listener records the first in `raised`, and a test subscribes
 * to the second where it needs it. Time is stepped by hand, in long single frames for the income
 * timer and in sixtieths of a second for pulses and delays.
 */
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/PlayerLoop.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include "Assets/Game/Scripts/GameEvent.h"
#include "Assets/Game/Scripts/GameEventListener.h"
#include "Assets/Game/Scripts/GamePlayUI.h"
#include "Assets/Game/Scripts/Gameplaymanagernew.h"
#include "Assets/Game/Scripts/Managers/GamePlayManager.h"

#include "tests/game/GameFixture.h"

namespace {

using Assets::Game::Scripts::Managers::GamePlayManager;

class ManagersTest : public game_tests::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        gameEvent = static_cast<GameEvent*>(
            engine::AssetDatabase::Add("Test/Event.json", std::make_unique<GameEvent>()));
        // The listener stays inactive until its event and response are set, so that it is complete
        // when activation connects it.
        auto* trigger =
            engine::GameObject::CreateInactive("recorder", nullptr)->AddComponent<GameEventListener>();
        trigger->Event = gameEvent;
        trigger->Response.AddListener([this](const std::vector<engine::Value>& args) {
            // The event carries the state as an int in its first argument; std::get throws if the
            // value has another type, and at() throws if the list is empty.
            raised.push_back(static_cast<GameState>(std::get<int>(args.at(0))));
        });
        trigger->gameObject()->SetActive(true);
        engine::GameObject::Create("commander")->SetTag("Player");
    }

    // All references are set before activation, which enters the main menu and raises the event,
    // so `raised` already holds one entry when this returns. An increment of 0 keeps passive
    // income out of tests that check exact amounts.
    GamePlayManager* MakeGamePlayManager(int increment) {
        engine::GameObject* object = engine::GameObject::CreateInactive("manager", nullptr);
        auto* manager = object->AddComponent<GamePlayManager>();
        manager->_gameStateEvent = gameEvent;
        display = engine::GameObject::Create("hud")->AddComponent<GamePlayUI>();
        display->MoneyText = engine::GameObject::Create("money")->AddComponent<engine::Text>();
        display->BaseIconText = engine::GameObject::Create("bases")->AddComponent<engine::Text>();
        manager->GamePlayUI = display;
        manager->joystickChild = engine::GameObject::Create("joystick")->AddComponent<engine::CanvasGroup>();
        manager->moneyIncrementAmount = increment;
        object->SetActive(true);
        return manager;
    }

    GameEvent* gameEvent = nullptr;
    GamePlayUI* display = nullptr;
    std::vector<GameState> raised;
};

TEST_F(ManagersTest, CreationEntersMainMenuAndEveryStateCallAnnouncesAgain) {
    GamePlayManager* manager = MakeGamePlayManager(0);
    std::vector<GameState> notified;
    // Subscribed after the manager exists, which is why `notified` lacks the MainMenu entry that
    // `raised` begins with. The repeated Gameplay call must appear in both lists.
    engine::ScopedConnection subscription =
        GamePlayManager::OnPlayerStateChange.Subscribe([&](GameState state) { notified.push_back(state); });
    manager->Gameplay();
    manager->Gameplay();
    manager->RecruitState();
    EXPECT_EQ(raised, (std::vector<GameState>{GameState::MainMenu, GameState::Gameplay, GameState::Gameplay,
                                              GameState::Recruit}));
    EXPECT_EQ(notified,
              (std::vector<GameState>{GameState::Gameplay, GameState::Gameplay, GameState::Recruit}));
    EXPECT_EQ(GamePlayManager::Instance.get(), manager);
}

TEST_F(ManagersTest, PassiveIncomeTicksOnlyInGameplayWithoutCarryOver) {
    GamePlayManager* manager = MakeGamePlayManager(10);
    engine::PlayerLoop::AdvanceAndRunFrame(6.0); // MainMenu: nothing accrues
    EXPECT_EQ(manager->CurrentMoneyAmount(), 0.0f);
    EXPECT_EQ(manager->moneyIncrementTimer, 0.0f);

    manager->Gameplay();
    engine::PlayerLoop::AdvanceAndRunFrame(0.1);
    // The short frame above has already put time on the timer; clearing it makes the sums below
    // start at zero.
    manager->moneyIncrementTimer = 0.0f;
    // The cap on a frame's length is lifted above 7 seconds, so that the next step is not cut
    // short.
    engine::Time::SetMaximumDeltaTime(10.0f);
    engine::PlayerLoop::AdvanceAndRunFrame(7.0); // one tick, the extra 2 s dropped
    EXPECT_EQ(manager->CurrentMoneyAmount(), 10.0f);
    EXPECT_EQ(manager->moneyIncrementTimer, 0.0f);
    // Income comes every 5 seconds. Had the extra 2 been kept, 2 + 4 = 6 would already pay here;
    // as it is, 4 pays nothing and the next second brings exactly 5.
    engine::PlayerLoop::AdvanceAndRunFrame(4.0);
    EXPECT_EQ(manager->CurrentMoneyAmount(), 10.0f);
    engine::PlayerLoop::AdvanceAndRunFrame(1.0);
    EXPECT_EQ(manager->CurrentMoneyAmount(), 20.0f);

    manager->RecruitState();
    engine::PlayerLoop::AdvanceAndRunFrame(6.0);
    EXPECT_EQ(manager->CurrentMoneyAmount(), 20.0f);
}

TEST_F(ManagersTest, MoneyIsClampedAndShownWithoutDecimals) {
    GamePlayManager* manager = MakeGamePlayManager(0);
    struct Case {
        float written;
        float stored;
        const char* shown;
    };
    // Clamping changes the stored amount, rounding only the text: 12.6 is kept and shown as 13.
    // The upper limit of 9999999 is below 2^24, so a float holds it exactly and an exact
    // comparison works.
    for (const Case& c :
         {Case{-5.0f, 0.0f, "0"}, Case{12.6f, 12.6f, "13"}, Case{1e8f, 9999999.0f, "9999999"}}) {
        manager->SetCurrentMoneyAmount(c.written);
        EXPECT_EQ(manager->CurrentMoneyAmount(), c.stored) << c.written;
        EXPECT_EQ(display->MoneyText->text(), c.shown) << c.written;
    }
}

TEST_F(ManagersTest, MoneyLabelPulsesOnlyWhenTheAmountRises) {
    GamePlayManager* manager = MakeGamePlayManager(0);
    engine::Transform* label = display->MoneyText->transform();
    manager->SetCurrentMoneyAmount(50.0f);
    Frames(15); // 0.25 s: at the top of the pulse
    EXPECT_NEAR(label->localScale().x, 1.05f, 1e-3f);
    Frames(40);
    EXPECT_FLOAT_EQ(label->localScale().x, 1.0f);
    // The drop is sampled after the same 15 frames at which the rise stood at its peak, so a pulse
    // would be visible.
    manager->SetCurrentMoneyAmount(20.0f);
    Frames(15);
    EXPECT_FLOAT_EQ(label->localScale().x, 1.0f) << "a decrease updates the text without a pulse";
    EXPECT_EQ(display->MoneyText->text(), "20");
}

TEST_F(ManagersTest, WinArrivesAfterTwoRealSecondsEvenAtTimeScaleZero) {
    engine::GameObject* object = engine::GameObject::CreateInactive("new manager", nullptr);
    auto* manager = object->AddComponent<Gameplaymanagernew>();
    manager->_gameStateEvent = gameEvent;
    object->SetActive(true);
    // Drops whatever the set-up and activation raised, so that only the win can appear below.
    raised.clear();

    // The last base schedules the win 2 real seconds after its capture.
    engine::Tweens::DelayedCall(
        2.0f, [manager] { manager->StageComplete(); }, true);
    engine::Time::SetTimeScale(0.0f);
    // 110 frames are about 1.83 seconds, just short of the win; the 20 after them bring the total
    // to about 2.17.
    for (int frame = 0; frame < 110; ++frame) {
        engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60.0);
    }
    EXPECT_TRUE(raised.empty());
    for (int frame = 0; frame < 20; ++frame) {
        engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60.0);
    }
    EXPECT_EQ(raised, std::vector<GameState>{GameState::LevelComplete});
    EXPECT_EQ(manager->GameState(), GameState::LevelComplete);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsTutorialLevelCompleted"), 1);
}

TEST_F(ManagersTest, RespawnCountdownReadsLikeThePlainNumber) {
    MakeGamePlayManager(0);
    display->RespawnCooldownText = engine::GameObject::Create("respawn")->AddComponent<engine::Text>();
    // Whole numbers carry no decimals, and 0.1f must not show the digits that its nearest float
    // value would add.
    for (const auto& [value, shown] : {std::pair{10.0f, "Respawn In: 10"}, std::pair{2.5f, "Respawn In: 2.5"},
                                       std::pair{0.1f, "Respawn In: 0.1"}}) {
        display->SetRespawnCoolDownTextValue(value);
        EXPECT_EQ(display->RespawnCooldownText->text(), shown);
    }
}

} // namespace
