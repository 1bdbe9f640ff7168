#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

#include "Assets/Game/Scripts/GameState.h"
#include "Assets/Game/Scripts/GenericReference.h"
#include "Assets/Game/Scripts/IGenericCallback.h"

namespace Assets::Game::Scripts::Managers::Level_Manager {

// A level handler on the game-state event that has nothing to do in any state.
class LMLevelFail : public engine::Behaviour, public IGenericCallback {
public:
    GenericReference<int> _startLevel; // kept for the scene; the handler does not read it

    void OnEventRaisedCallback(const std::vector<engine::Value>& param) override;
    void OnEventRaisedCallback(GameState state);
};

} // namespace Assets::Game::Scripts::Managers::Level_Manager
