#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

#include "Assets/Game/Scripts/GameState.h"
#include "Assets/Game/Scripts/IGenericCallback.h"
#include "Assets/Game/Scripts/Managers/UI_Manager/ScreenRecords.h"

namespace Assets::Game::Scripts::Managers::UI_Manager {

// Shows the main menu in MainMenu and hides it in every other state.
class UMMainMenu : public engine::Behaviour, public IGenericCallback {
public:
    MainMenu _mainMenu;

    void OnEventRaisedCallback(const std::vector<engine::Value>& param) override;
    void OnEventRaisedCallback(GameState state);
};

} // namespace Assets::Game::Scripts::Managers::UI_Manager
