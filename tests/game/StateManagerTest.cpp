/*
 * Tests the state machine that runs an area's behaviour. States that write each call into one
 * journal are listed in the manager under number keys, and the tests compare the journal to see
 * which calls came and in what order. Some tests let a frame start the manager, while the error
 * cases call its start directly so that the exception reaches the test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/StateBase.h"
#include "Assets/Game/Scripts/StateManager.h"

#include "tests/game/GameFixture.h"

namespace game_tests {
namespace {

// Writes "<label>.<operation>" into a shared journal.
class RecordingState : public StateBase {
public:
    std::string label;
    std::vector<std::string>* journal = nullptr;

    // The overrides replace base versions that throw, so a state can take part in a run without
    // raising an error. The label and journal must be set before the first call.
    void OnEnter() override { Note("OnEnter"); }
    void Execute() override { Note("Execute"); }
    void OnExit() override { Note("OnExit"); }
    void CheckNextStateConditions() override {}

private:
    void Note(const char* operation) { journal->push_back(label + "." + operation); }
};

class StateManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        area = engine::GameObject::Create("Area");
        manager = area->AddComponent<StateManager>();
    }

    // All states sit on the same area object, but that alone does not make them known to the
    // manager; a test must also list them.
    RecordingState* MakeState(const char* label) {
        auto* state = area->AddComponent<RecordingState>();
        state->label = label;
        state->journal = &journal;
        return state;
    }

    engine::GameObject* area = nullptr;
    StateManager* manager = nullptr;
    std::vector<std::string> journal;
};

TEST_F(StateManagerTest, StartsInTheStateOfKeyOneWhateverTheListOrder) {
    RecordingState* second = MakeState("second");
    RecordingState* first = MakeState("first");
    // Key 1 is put second on purpose: the start state is chosen by key and not by position. It is
    // entered and executed within the same frame.
    manager->MyStates = {{2, second}, {1, first}};
    Frames(1);
    EXPECT_EQ(manager->CurrentState(), first);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.OnEnter", "first.Execute"}));
    EXPECT_EQ(first->_stateManager.get(), manager);
}

TEST_F(StateManagerTest, AStateTheAreaDoesNotHoldFallsBackToKeyOne) {
    RecordingState* first = MakeState("first");
    RecordingState* second = MakeState("second");
    RecordingState* stranger = MakeState("stranger");
    manager->MyStates = {{1, first}, {2, second}};
    Frames(1);
    manager->ChangeState(second);
    journal.clear();
    // The stranger is a component of the area but missing from the list, so the manager leaves the
    // second state and enters the one under key 1.
    manager->ChangeState(stranger);
    EXPECT_EQ(manager->CurrentState(), first);
    // A null request takes the same fallback. As key 1 is already running, it is left and entered
    // again, which gives the last two journal entries.
    manager->ChangeState(nullptr);
    EXPECT_EQ(manager->CurrentState(), first);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"second.OnExit", "first.OnEnter", "first.OnExit", "first.OnEnter"}));
}

TEST_F(StateManagerTest, ChangingToTheRunningStateLeavesAndEntersItAgain) {
    RecordingState* first = MakeState("first");
    manager->MyStates = {{1, first}};
    Frames(1);
    journal.clear();
    // Changes act at once, without a frame, and there is no shortcut when the target is already
    // running.
    manager->ChangeState(first);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.OnExit", "first.OnEnter"}));
}

TEST_F(StateManagerTest, WithoutKeyOneTheAreaStopsWithAnError) {
    manager->MyStates = {{2, MakeState("second")}};
    // Key 2 alone gives no start state. The error comes before anything is entered, so the current
    // state stays null.
    EXPECT_THROW(manager->Start(), std::runtime_error);
    EXPECT_EQ(manager->CurrentState(), nullptr);
}

TEST_F(StateManagerTest, DuplicateKeysAreAConfigurationError) {
    // The list itself accepts the repeated key; the clash is reported when the manager starts,
    // even though the states differ.
    manager->MyStates = {{1, MakeState("first")}, {1, MakeState("again")}};
    EXPECT_THROW(manager->Start(), std::runtime_error);
}

TEST_F(StateManagerTest, EveryBaseOperationRaisesNotImplementedInBase) {
    auto* state = area->AddComponent<StateBase>();
    // Goes through the four operations by member pointer, on a plain base object whose versions
    // are not overridden.
    for (void (StateBase::*operation)() : {&StateBase::OnEnter, &StateBase::Execute, &StateBase::OnExit,
                                           &StateBase::CheckNextStateConditions}) {
        try {
            (state->*operation)();
            // Records the failure without leaving the loop, so the remaining operations are still
            // tried.
            ADD_FAILURE() << "no error raised";
        } catch (const engine::NotImplementedError& error) {
            EXPECT_STREQ(error.what(), "Not Implemented In Base");
        }
    }
}

} // namespace
} // namespace game_tests
