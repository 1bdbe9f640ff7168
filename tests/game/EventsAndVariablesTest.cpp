/*
 * Checks the event assets that connect game objects and the variables that hold shared values.
 * Each event test gets one new event; listeners and trigger entries register with it and write
 * their names into heard, so both who was called and in what order can be compared. Raise calls
 * them before it returns, so results are read right after it without running frames. The variable
 * tests build their variables and references directly and cover defaults, constants and missing
 * links.
 */
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include "Assets/Game/Scripts/EventData.h"
#include "Assets/Game/Scripts/GameEvent.h"
#include "Assets/Game/Scripts/GameEventListener.h"
#include "Assets/Game/Scripts/GameEventTrigger.h"
#include "Assets/Game/Scripts/GameStateVariable.h"
#include "Assets/Game/Scripts/IntVariable.h"
#include "Assets/Game/Scripts/Managers/UpdateGameStateVariable.h"

#include "tests/game/GameFixture.h"

namespace {

using Assets::Game::Scripts::Managers::UpdateGameStateVariable;

class EventsTest : public game_tests::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The database takes ownership of the event; gameEvent only borrows it and must not be
        // deleted by the test.
        gameEvent = static_cast<GameEvent*>(
            engine::AssetDatabase::Add("Test/Event.json", std::make_unique<GameEvent>()));
    }

    GameEventListener* AddListener(const std::string& name) {
        // Created inactive so that Event is set before the listener is enabled, which is when it
        // registers; enabled earlier, it would have no event to register with.
        engine::GameObject* object = engine::GameObject::CreateInactive(name, nullptr);
        auto* listener = object->AddComponent<GameEventListener>();
        listener->Event = gameEvent;
        object->SetActive(true);
        // The name is captured by value because the reference parameter may be gone when the event
        // is raised. Adding the response after activation is fine, since it is only needed at
        // Raise.
        listener->Response.AddListener(
            [this, name](const std::vector<engine::Value>&) { heard.push_back(name); });
        return listener;
    }

    GameEvent* gameEvent = nullptr;
    std::vector<std::string> heard;
};

TEST_F(EventsTest, ListenersHearInReverseOrderThenTriggerEntriesInReverseOrder) {
    AddListener("first");
    AddListener("second");
    auto* triggerObject = engine::GameObject::CreateInactive("trigger", nullptr);
    auto* trigger = triggerObject->AddComponent<GameEventTrigger>();
    // Both entries name the same event, so this one component registers twice and the order of its
    // entries becomes visible.
    trigger->events.resize(2);
    for (int i = 0; i < 2; ++i) {
        trigger->events[i].gameEvent = gameEvent;
        trigger->events[i].response.AddListener(
            [this, i](const std::vector<engine::Value>&) { heard.push_back("entry" + std::to_string(i)); });
    }
    triggerObject->SetActive(true);

    gameEvent->Raise({engine::Value(1)});

    EXPECT_EQ(heard, (std::vector<std::string>{"second", "first", "entry1", "entry0"}));
}

TEST_F(EventsTest, TriggerEntriesStayWhileDisabledAndGoOnDestroy) {
    auto* trigger = engine::GameObject::CreateInactive("trigger", nullptr)->AddComponent<GameEventTrigger>();
    trigger->events.resize(1);
    trigger->events[0].gameEvent = gameEvent;
    trigger->gameObject()->SetActive(true);
    // A trigger component keeps its registration while disabled, unlike a listener, whose
    // deactivation silences it; only destruction removes the entry.
    trigger->SetEnabled(false);
    EXPECT_EQ(gameEvent->eventTriggers.size(), 1u);
    trigger->gameObject()->DestroyImmediate();
    EXPECT_TRUE(gameEvent->eventTriggers.empty());
}

TEST_F(EventsTest, SelfUnregisteringListenerSkipsNoOne) {
    AddListener("a");
    GameEventListener* middle = AddListener("b");
    // This runs after the response that records "b", so b is still heard once and then leaves the
    // list in the middle of a Raise.
    middle->Response.AddListener(
        [this, middle](const std::vector<engine::Value>&) { gameEvent->UnregisterListener(middle); });
    AddListener("c");

    gameEvent->Raise({engine::Value(0)});
    // Calls go from last to first, so when b removes itself only c, already called, lies behind
    // it, and a still gets its turn.
    EXPECT_EQ(heard, (std::vector<std::string>{"c", "b", "a"}));
    heard.clear();
    gameEvent->Raise({engine::Value(0)});
    EXPECT_EQ(heard, (std::vector<std::string>{"c", "a"}));
}

TEST_F(EventsTest, RegisteringTwiceAndUnregisteringOnceLeavesItOut) {
    GameEventListener* listener = AddListener("x");
    // Activation in AddListener has registered it already, so this repeat must add nothing; a
    // second copy would survive the single unregistering below and still be heard.
    gameEvent->RegisterListener(listener);
    EXPECT_EQ(gameEvent->eventListeners.size(), 1u);
    gameEvent->UnregisterListener(listener);
    gameEvent->Raise({engine::Value(0)});
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventsTest, DisabledListenerHearsNothing) {
    GameEventListener* listener = AddListener("x");
    listener->gameObject()->SetActive(false);
    gameEvent->Raise({engine::Value(0)});
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventsTest, BoundOperationGetsTheFirstElementAndAnEmptyArrayFailsOnlyThatCall) {
    auto* variable = static_cast<GameStateVariable*>(
        engine::AssetDatabase::Add("Test/State.json", std::make_unique<GameStateVariable>()));
    auto* updater = engine::GameObject::Create("updater")->AddComponent<UpdateGameStateVariable>();
    // With UseConstant off, the reference writes to the variable asset, where the test can read
    // the result.
    updater->_gameState.UseConstant = false;
    updater->_gameState.Variable = variable;
    GameEventListener* listener = AddListener("listener");
    // Binds the operation by its registered name, as saved data would, not through a C++ lambda;
    // the assertion stops the test if that name isn't registered.
    engine::PersistentCall call;
    call.target = updater;
    call.operation =
        engine::TypeRegistry::Of<UpdateGameStateVariable>()->FindOperation("OnEventRaisedCallback");
    ASSERT_NE(call.operation, nullptr);
    listener->Response.persistentCalls.push_back(call);

    gameEvent->Raise({engine::Value(static_cast<int>(GameState::Recruit))});
    EXPECT_EQ(variable->Value(), GameState::Recruit);

    // There is no first element to pass on, so the bound call fails, the variable keeps Recruit
    // from the previous Raise, and the error doesn't reach this test.
    gameEvent->Raise({});
    EXPECT_EQ(variable->Value(), GameState::Recruit);
    EXPECT_EQ(heard.back(), "listener"); // code listeners still ran
}

using VariablesTest = game_tests::GameFixture;

TEST_F(VariablesTest, StartsFromDefaultEachRunAndKeepsValueAcrossReloads) {
    IntVariable variable;
    variable._defaultValue = 3;
    // The variable is built directly, not loaded, so the load hook that copies the default into
    // the value is called by hand.
    variable.OnAssetLoaded();
    EXPECT_EQ(variable.Value(), 3);
    variable.SetValue(7);
    engine::GameObject::Create("scene content");
    engine::SceneManager::ResetAll(); // a scene reload leaves shared assets alone
    EXPECT_EQ(variable.Value(), 7);
    // Enabling again discards the 7 and goes back to the default of 3, so values don't carry over
    // from one run to the next.
    variable.OnEnable(); // the next run
    EXPECT_EQ(variable.Value(), 3);
}

TEST_F(VariablesTest, ConstantReferenceIgnoresItsVariable) {
    IntVariable variable;
    variable._defaultValue = 5;
    GenericReference<int> reference(2);
    reference.Variable = &variable;
    EXPECT_EQ(reference.Value(), 2);
    // While the reference is constant, writes go to its own ConstantValue, and the linked variable
    // stays at 5.
    reference.SetValue(9);
    EXPECT_EQ(reference.ConstantValue, 9);
    EXPECT_EQ(variable.Value(), 5);
    // The flag alone redirects reads and writes to the variable; the link set earlier is used from
    // here on.
    reference.UseConstant = false;
    reference.SetValue(4);
    EXPECT_EQ(variable.Value(), 4);
    EXPECT_EQ(reference.Value(), 4);
}

TEST_F(VariablesTest, LinkedReferenceWithoutVariableFails) {
    GenericReference<int> reference;
    // Turning the constant off with no variable linked makes a read throw instead of falling back
    // to ConstantValue, so a forgotten link is noticed.
    reference.UseConstant = false;
    EXPECT_THROW(reference.Value(), engine::MissingReferenceError);
}

} // namespace
