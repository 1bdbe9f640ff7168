/*
 * Runs one state at a time. Start turns the configured list into a keyed map and enters key 1;
 * from then on Update drives the current state, whose own calls to ChangeState pick the next.
 */
#include "Assets/Game/Scripts/StateManager.h"

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"

void StateManager::SetCurrentState(StateBase* state) {
    if (StateBase* running = _currentState.get()) {
        running->OnExit();
    }
    // Stored between OnExit and OnEnter, so a state that changes state while entering is itself
    // the one left.
    _currentState = state;
    if (state != nullptr) {
        state->OnEnter();
    }
}

void StateManager::ChangeState(StateBase* newState) {
    bool known = false;
    for (const auto& [key, state] : MyStateDict) {
        // Matched by identity, not key. A null state is not known either and falls back to key 1.
        known = known || (newState != nullptr && state.get() == newState);
    }
    if (!known) {
        const auto initial = MyStateDict.find(kInitialKey);
        if (initial == MyStateDict.end()) {
            throw std::runtime_error(gameObject()->name() + ": the area has no state of key 1");
        }
        newState = initial->second.get();
    }
    SetCurrentState(newState);
}

void StateManager::Start() {
    MyStateDict.clear();
    for (const StateStruct& entry : MyStates) {
        if (!entry.Value) {
            throw std::runtime_error(gameObject()->name() + ": state " + std::to_string(entry.Key) +
                                     " is missing");
        }
        if (!MyStateDict.emplace(entry.Key, entry.Value).second) {
            throw std::runtime_error(gameObject()->name() + ": two states of key " +
                                     std::to_string(entry.Key));
        }
    }
    if (!MyStateDict.contains(kInitialKey)) {
        throw std::runtime_error(gameObject()->name() + ": the area has no state of key 1");
    }
    ChangeState(MyStateDict.at(kInitialKey).get());
}

void StateManager::Update() {
    // A change made inside Execute takes effect at once, but the new state first executes on the
    // next frame.
    if (StateBase* state = _currentState.get()) {
        state->Execute();
    }
}
