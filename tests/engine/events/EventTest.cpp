/*
 * Checks the order and lifetime rules of two callback mechanisms. Events run stored calls to named
 * operations on components before listeners added in code, while actions hand out connection
 * objects through which a subscriber can leave. The tests concentrate on changes at awkward
 * moments: a target already destroyed, a list edited during its own invocation, and a connection
 * that outlives its source.
 */
#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/events/Action.h"
#include "engine/scene/GameObject.h"

#include "tests/support/EngineFixture.h"

using testing_support::Probe;

namespace {

class Events : public testing_support::EngineFixture {};

TEST_F(Events, PersistentCallsRunBeforeRuntimeListenersInOrder) {
    auto* probe = engine::GameObject::Create("P")->AddComponent<Probe>();
    engine::Event<int> event;
    const engine::TypeInfo* type = engine::TypeRegistry::Of<Probe>();
    // A stored value is used as the argument, while nullopt passes on the value given to Invoke.
    // The counter therefore gets 10 + 5 = 15, and the listener, running last, records 15 + 5 = 20.
    event.persistentCalls.push_back({probe, type->FindOperation("Add"), engine::Value(10)});
    event.persistentCalls.push_back({probe, type->FindOperation("Add"), std::nullopt});
    std::vector<int> seen;
    event.AddListener([&](int value) { seen.push_back(probe->counter + value); });
    event.Invoke(5);
    EXPECT_EQ(probe->counter, 15);
    EXPECT_EQ(seen, std::vector<int>{20});
}

TEST_F(Events, PersistentCallToADestroyedTargetIsSkipped) {
    engine::GameObject* object = engine::GameObject::Create("P");
    auto* probe = object->AddComponent<Probe>();
    engine::Event<> event;
    event.persistentCalls.push_back(
        {probe, engine::TypeRegistry::Of<Probe>()->FindOperation("Bump"), std::nullopt});
    engine::GameObject::Destroy(object);
    // Running a frame lets the destruction finish before the event is invoked. The probe pointer
    // must not be used by the test after this.
    Frames(1);
    event.Invoke();
    SUCCEED();
}

TEST(Action, SelfUnsubscribingListenerAndLateSubscriberAreHandledSafely) {
    engine::Action<> action;
    std::vector<std::string> calls;
    // Declared before subscribing because the callback refers to it, while its value arrives only
    // when Subscribe returns.
    engine::Connection self;
    self = action.Subscribe([&] {
        calls.push_back("once");
        self.Disconnect();
        action.Subscribe([&] { calls.push_back("late"); });
    });
    action.Subscribe([&] { calls.push_back("always"); });
    EXPECT_TRUE(action.hasSubscribers());
    action.Invoke();
    // A subscriber added during an invocation waits for the next one, and removing the current one
    // must not make the loop skip its neighbour.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "always"}));
    action.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "always", "always", "late"}));
}

TEST(Action, ScopedConnectionDisconnectsWhenItGoesAndOutlivingTheSourceIsSafe) {
    auto action = std::make_unique<engine::Action<int>>();
    int total = 0;
    {
        engine::ScopedConnection scoped = action->Subscribe([&](int v) { total += v; });
        action->Invoke(2);
    }
    // The scoped connection ended with the block, so the 3 reaches nobody and the total stays at
    // 2.
    action->Invoke(3);
    EXPECT_EQ(total, 2);
    EXPECT_FALSE(action->hasSubscribers());
    engine::Connection dangling = action->Subscribe([](int) {});
    // Destroying the source first must leave the connection reporting that it is not connected,
    // and disconnecting it afterwards must do nothing.
    action.reset();
    EXPECT_FALSE(dangling.connected());
    dangling.Disconnect();
}

} // namespace
