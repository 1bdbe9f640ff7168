/*
 * Gives states their shared way of moving on. Awake looks up the manager on the same object, and
 * ChangeState hands it the checked entry of NextStates, so a state needs its manager beside it
 * before it can change.
 */
#include "Assets/Game/Scripts/StateBase.h"

#include <stdexcept>
#include <string>

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"

#include "Assets/Game/Scripts/StateManager.h"

namespace {
constexpr const char* kNotImplemented = "Not Implemented In Base";
}

void StateBase::OnEnter() {
    throw engine::NotImplementedError(kNotImplemented);
}
void StateBase::Execute() {
    throw engine::NotImplementedError(kNotImplemented);
}
void StateBase::OnExit() {
    throw engine::NotImplementedError(kNotImplemented);
}
void StateBase::CheckNextStateConditions() {
    throw engine::NotImplementedError(kNotImplemented);
}

void StateBase::Awake() {
    _stateManager = gameObject()->GetComponent<StateManager>();
}

StateBase& StateBase::Next(std::size_t index) const {
    if (index >= NextStates.size() || !NextStates[index]) {
        throw std::runtime_error(gameObject()->name() + ": state has no next state " + std::to_string(index));
    }
    return *NextStates[index];
}

void StateBase::ChangeState(std::size_t nextIndex) {
    _stateManager->ChangeState(&Next(nextIndex));
}

void StateBase::HandOver(bool& goBack, bool& goOn) {
    // The flag is cleared first because ChangeState runs OnExit and the next OnEnter before it
    // returns. With both flags set, going back wins.
    if (goBack) {
        goBack = false;
        ChangeState(0);
    } else if (goOn) {
        goOn = false;
        ChangeState(1);
    }
}
