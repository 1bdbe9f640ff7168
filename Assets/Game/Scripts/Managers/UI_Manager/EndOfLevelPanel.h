#pragma once

#include <string>

#include "engine/platform/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Coroutine.h"

#include "Assets/Game/Scripts/GameStateHandler.h"

namespace Assets::Game::Scripts::Managers::UI_Manager {

// An end-of-level panel: shown once, `delay` seconds after its state is entered, with a haptic
// pulse and a sound; hidden in every other state.
class EndOfLevelPanel : public GameStateHandler {
public:
    bool isCalled = false; // the end-of-level routine has been created (it runs once per scene)

protected:
    EndOfLevelPanel(GameState shownIn, engine::HapticType haptic, const std::string& sound)
        : shownIn_(shownIn), haptic_(haptic), sound_(sound) {}

    // The configured screen record of the concrete panel.
    virtual float Delay() const = 0;
    virtual const engine::Ref<engine::GameObject>& Panel() const = 0;

    void OnGameState(GameState state) override;

private:
    engine::Coroutine EndOfLevel();

    GameState shownIn_;
    engine::HapticType haptic_;
    std::string sound_;
};

} // namespace Assets::Game::Scripts::Managers::UI_Manager
