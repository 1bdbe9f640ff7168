#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class StateManager;

// One state of a build area's machine. The manager calls the four operations; a state changes
// state only from its own Execute, through the manager's ChangeState. Every concrete state
// overrides all four: the base versions raise "Not Implemented In Base".
class StateBase : public engine::Behaviour {
public:
    engine::Ref<StateManager> _stateManager;
    std::vector<engine::Ref<StateBase>> NextStates;

    virtual void OnEnter();
    virtual void Execute();
    virtual void OnExit();
    virtual void CheckNextStateConditions();

    void Awake() override;

protected:
    // NextStates[index], or a configuration error naming the state and the index.
    StateBase& Next(std::size_t index) const;
    void ChangeState(std::size_t nextIndex);
    // The two-way hand-over of the areas: back to NextStates[0] before on to NextStates[1], the
    // flag taken cleared first.
    void HandOver(bool& goBack, bool& goOn);
};
