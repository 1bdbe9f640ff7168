#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

#include "Assets/Game/Scripts/GameState.h"
#include "Assets/Game/Scripts/GenericReference.h"
#include "Assets/Game/Scripts/IGenericCallback.h"

namespace Assets::Game::Scripts::Managers::Level_Manager {

// On a win: raises the level counter and the real level by one and saves both.
class LMLevelComplete : public engine::Behaviour, public IGenericCallback {
public:
    GenericReference<int> _startLevel;

    void OnEventRaisedCallback(const std::vector<engine::Value>& param) override;
    void OnEventRaisedCallback(GameState state);
};

} // namespace Assets::Game::Scripts::Managers::Level_Manager
