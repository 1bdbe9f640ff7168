#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/OnScreenJoystick.h"

#include "Assets/Game/Scripts/GameStateHandler.h"
#include "Assets/Game/Scripts/GenericReference.h"
#include "Assets/Game/Scripts/Managers/UI_Manager/ScreenRecords.h"

namespace Assets::Game::Scripts::Managers::UI_Manager {

// The gameplay panel with the level number, and the joystick: on in the menu and in play,
// off otherwise.
class UMGameplay : public GameStateHandler {
public:
    GenericReference<int> _startLevel; // kept for the scene; not read
    Gameplay _gameplay;
    engine::Ref<engine::OnScreenJoystick> joystick;
    engine::Ref<engine::CanvasGroup> joystickChild;

protected:
    void OnGameState(GameState state) override;
};

} // namespace Assets::Game::Scripts::Managers::UI_Manager
