#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/time/Coroutine.h"

#include "Assets/Game/Scripts/GameState.h"
#include "Assets/Game/Scripts/IGenericCallback.h"
#include "Assets/Game/Scripts/Managers/UI_Manager/ScreenRecords.h"

namespace Assets::Game::Scripts::Managers::UI_Manager {

// Shows the levelComplete panel once, `delay` seconds after the state is entered, with a haptic pulse;
// hides it in every other state.
class UMLevelComplete : public engine::Behaviour, public IGenericCallback {
public:
    LevelComplete _levelComplete;
    bool isCalled = false; // the end-of-level routine has been created (it runs once per scene)

    void OnEventRaisedCallback(const std::vector<engine::Value>& param) override;
    void OnEventRaisedCallback(GameState state);

private:
    engine::Coroutine EndOfLevel();
};

} // namespace Assets::Game::Scripts::Managers::UI_Manager
