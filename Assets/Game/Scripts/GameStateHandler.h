#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

#include "Assets/Game/Scripts/GameState.h"
#include "Assets/Game/Scripts/IGenericCallback.h"

// A behaviour on the game-state event. The raised argument array is read here once; a handler
// reacts to the state itself in OnGameState (by default not at all).
class GameStateHandler : public engine::Behaviour, public IGenericCallback {
public:
    // param[0] is the new GameState; an empty array fails the call (std::out_of_range).
    void OnEventRaisedCallback(const std::vector<engine::Value>& param) final;
    // The data-bound form: the event's first element arrives as the argument.
    void OnEventRaisedCallback(GameState state) { OnGameState(state); }

protected:
    virtual void OnGameState(GameState /*state*/) {}
};
