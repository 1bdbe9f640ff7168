/*
 * Checks how a change of game state travels from the caller to those who react. A facade or
 * adapter asks the factory for a state object, the data asset records the previous and current
 * state, and the controller announces the change through one general event and one event per
 * state. The fixture counts these events, while the Recorder component stands in for a scene
 * object that follows the controller. States without a class, changes made directly on the data
 * and objects destroyed in either order are covered as the special cases.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/time/PlayerLoop.h"

#include "Assets/Game/Scripts/GameStateAdapter.h"
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameState.h"
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateController.h"
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateDependecy.h"
#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateFacade.h"

#include "tests/game/GameFixture.h"

namespace {

using namespace Zelkor::GameStatesFactory;
using GameStates = GameStateFactory::GameStates;

// Both objects are kept alive at the same time, so different addresses prove that the factory made
// two and did not hand out a shared one.
TEST(GameStateFactoryTest, MakesAFreshObjectPerRegisteredStateAndNothingForOthers) {
    for (const GameStates state :
         {GameStates::MAIN_MENU, GameStates::PLAYING, GameStates::LEVEL_COMPLETE, GameStates::LEVEL_FAIL}) {
        const std::unique_ptr<GameState> first = GameStateFactory::GetGameState(state);
        const std::unique_ptr<GameState> second = GameStateFactory::GetGameState(state);
        ASSERT_NE(first, nullptr) << static_cast<int>(state);
        EXPECT_EQ(first->MyState(), state);
        EXPECT_NE(first.get(), second.get());
    }
    EXPECT_TRUE(GameStateFactory::_isInitialized());
    // A known state without a class and a raw number outside the registered ones must both give
    // null rather than throw.
    EXPECT_EQ(GameStateFactory::GetGameState(GameStates::FINAL_MOMENTUM), nullptr);
    EXPECT_EQ(GameStateFactory::GetGameState(static_cast<GameStates>(9)), nullptr);
}

// Writes the general and the per-state callbacks into one list, so that a test can check their
// order as well as their number. PLAYING gives 1 and then 101, LEVEL_FAIL gives 3 and then 103.
class Recorder : public GameStateDependecy {
public:
    std::vector<int> seen; // the state of a general reaction, or 100 + the per-state index
    void OnStateChangeCallback(GameStates state) override { seen.push_back(static_cast<int>(state)); }
    void OnStateChangePlayingCallback() override { seen.push_back(101); }
    void OnStateChangeLevelFailCallback() override { seen.push_back(103); }
};

class GameStateControllerTest : public game_tests::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The asset database takes over ownership of the data; the fixture keeps a plain pointer
        // for reading and changing it.
        data = static_cast<GameStateDataScriptable*>(engine::AssetDatabase::Add(
            "Test/GameStateData.json", std::make_unique<GameStateDataScriptable>()));
        // Created inactive so that the data and the listeners are in place before SetActive(true)
        // wakes the controller.
        engine::GameObject* object = engine::GameObject::CreateInactive("controller", nullptr);
        controller = object->AddComponent<GameStateController>();
        controller->GameStateData = data;
        controller->OnGameStateChange.AddListener([this](GameStates state) { general.push_back(state); });
        controller->OnGameStateChangePlaying.AddListener([this] { ++playing; });
        controller->OnGameStateChangeLevelFail.AddListener([this] { ++levelFail; });
        controller->OnGameStateChangeFinalMomentum.AddListener([this] { ++finalMomentum; });
        object->SetActive(true);
    }

    GameStateDataScriptable* data = nullptr;
    GameStateController* controller = nullptr;
    std::vector<GameStates> general;
    int playing = 0;
    int levelFail = 0;
    int finalMomentum = 0;
};

TEST_F(GameStateControllerTest, ChangesThroughTheFacadeRecordAndAnnounce) {
    ASSERT_EQ(GameStateController::Instance, controller);
    GameStateFacade facade;
    facade.ChangeGameState(GameStates::PLAYING);
    facade.ChangeGameState(GameStates::LEVEL_FAIL);
    // After two changes the previous state is the first one and the current state the second, so
    // the record holds one step of history.
    EXPECT_EQ(data->PrevGameState, GameStates::PLAYING);
    EXPECT_EQ(data->CurrentGameState, GameStates::LEVEL_FAIL);
    EXPECT_EQ(general, (std::vector<GameStates>{GameStates::PLAYING, GameStates::LEVEL_FAIL}));
    EXPECT_EQ(playing, 1);
    EXPECT_EQ(levelFail, 1);
    EXPECT_TRUE(facade.CheckGameState(GameStates::LEVEL_FAIL));
}

TEST_F(GameStateControllerTest, FinalMomentumHasNoClassSoTheFacadeIgnoresIt) {
    GameStateAdapter adapter;
    adapter.ChangeGameState(GameStates::PLAYING);
    adapter.ChangeGameState(GameStates::FINAL_MOMENTUM);
    EXPECT_EQ(adapter.GetCurrentGameState(), GameStates::PLAYING);
    // The one entry comes from PLAYING. The ignored change must leave both the record and the
    // listeners untouched.
    EXPECT_EQ(general.size(), 1u);
    // The controller itself still announces it.
    controller->InvokeOnGameStateChange(GameStates::FINAL_MOMENTUM);
    EXPECT_EQ(finalMomentum, 1);
}

TEST_F(GameStateControllerTest, CheckSeesChangesMadeDirectlyOnTheData) {
    GameStateAdapter adapter;
    // Changing the data directly updates the record but announces nothing, which is why general
    // stays empty below.
    data->ChangeState(GameStates::LEVEL_COMPLETE);
    EXPECT_TRUE(adapter.CheckGameState(GameStates::LEVEL_COMPLETE));
    EXPECT_FALSE(adapter.CheckGameState(GameStates::MAIN_MENU));
    EXPECT_TRUE(general.empty());
    data->TestGameState = GameStates::PLAYING;
    // TestState, in contrast, does go through the controller: it applies TestGameState and the
    // playing listener is called.
    data->TestState();
    EXPECT_EQ(data->PrevGameState, GameStates::LEVEL_COMPLETE);
    EXPECT_EQ(playing, 1);
}

TEST_F(GameStateControllerTest, DependentsReactFromStartUntilDestroyed) {
    auto* recorder = engine::GameObject::Create("dependent")->AddComponent<Recorder>();
    // The dependent signs up in its Start, so a frame has to pass before the first change or it
    // would hear nothing.
    engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60);
    controller->InvokeOnGameStateChange(GameStates::PLAYING);
    EXPECT_EQ(recorder->seen, (std::vector<int>{1, 101}));

    auto* gone = engine::GameObject::Create("gone")->AddComponent<Recorder>();
    engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60);
    engine::Object::Destroy(gone->gameObject());
    // This frame carries out the destruction. The next change is then announced with one dependent
    // gone, and the one that remains must hear it exactly once.
    engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60);
    controller->InvokeOnGameStateChange(GameStates::LEVEL_FAIL);
    EXPECT_EQ(recorder->seen, (std::vector<int>{1, 101, 3, 103}));

    // The controller may go first; the dependent still leaves cleanly.
    engine::Object::Destroy(controller->gameObject());
    engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60);
    EXPECT_EQ(GameStateController::Instance, nullptr);
    engine::Object::Destroy(recorder->gameObject());
    engine::PlayerLoop::AdvanceAndRunFrame(1.0 / 60);
}

} // namespace
