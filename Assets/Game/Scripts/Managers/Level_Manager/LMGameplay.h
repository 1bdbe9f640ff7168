#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

#include "Assets/Game/Scripts/GameState.h"
#include "Assets/Game/Scripts/GenericReference.h"
#include "Assets/Game/Scripts/IGenericCallback.h"

namespace Assets::Game::Scripts::Managers::Level_Manager {

// A level handler on the game-state event that has nothing to do in any state.
class LMGameplay : public engine::Behaviour, public IGenericCallback {
public:
    void OnEventRaisedCallback(const std::vector<engine::Value>& param) override;
    void OnEventRaisedCallback(GameState state);
};

} // namespace Assets::Game::Scripts::Managers::Level_Manager
