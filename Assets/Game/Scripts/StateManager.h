#pragma once

#include <map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include "Assets/Game/Scripts/GameStateAdapter.h"
#include "Assets/Game/Scripts/ScriptableBase.h"
#include "Assets/Game/Scripts/StateBase.h"

// A build area's state machine: runs the current state's Execute every frame. Key 1 is the first
// state and the fallback for a state the area does not know.
class StateManager : public engine::Behaviour {
public:
    static constexpr int kInitialKey = 1;

    struct StateStruct {
        int Key = 0;
        engine::Ref<StateBase> Value;
    };

    GameStateAdapter _gameStateAdapter; // held for the area, not called
    engine::Ref<ScriptableBase> MyData; // held for the area, not read
    std::vector<StateStruct> MyStates;
    std::map<int, engine::Ref<StateBase>> MyStateDict;

    StateBase* CurrentState() const { return _currentState.get(); }
    // Leaves the running state (if any) and enters `state`.
    void SetCurrentState(StateBase* state);
    // A state the area does not hold is replaced by the state of key 1.
    void ChangeState(StateBase* newState);

    void Start() override;
    void Update() override;

private:
    engine::Ref<StateBase> _currentState;
};
