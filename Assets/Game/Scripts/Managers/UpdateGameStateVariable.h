#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

#include "Assets/Game/Scripts/GameState.h"
#include "Assets/Game/Scripts/GenericReference.h"
#include "Assets/Game/Scripts/IGenericCallback.h"

namespace Assets::Game::Scripts::Managers {

// Mirrors the game state carried by the game-state event into a reference (usually a variable).
class UpdateGameStateVariable : public engine::Behaviour, public IGenericCallback {
public:
    GenericReference<GameState> _gameState;

    // param[0] is the new GameState; an empty array fails the call (std::out_of_range).
    void OnEventRaisedCallback(const std::vector<engine::Value>& param) override;
    // The data-bound form: the event's first element arrives as the argument.
    void OnEventRaisedCallback(GameState state);
};

} // namespace Assets::Game::Scripts::Managers
