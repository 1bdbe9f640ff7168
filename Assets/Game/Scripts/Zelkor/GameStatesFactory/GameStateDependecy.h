#pragma once

#include <array>

#include "engine/events/Connection.h"
#include "engine/scene/Behaviour.h"

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateFactory.h"

namespace Zelkor::GameStatesFactory {

// Base for objects that react to framework state changes: subscribes its reactions to the scene's
// GameStateController when the scene starts (which must exist then) and leaves when destroyed.
class GameStateDependecy : public engine::Behaviour {
public:
    virtual void OnStateChangeCallback(GameStateFactory::GameStates state);
    virtual void OnStateChangeMainMenuCallback();
    virtual void OnStateChangePlayingCallback();
    virtual void OnStateChangeLevelCompleteCallback();
    virtual void OnStateChangeLevelFailCallback();
    virtual void OnStateChangeFinalMomentumCallback();

    void Start() override;
    void OnDestroy() override;

private:
    std::array<engine::Connection, 6> _subscriptions;
};

} // namespace Zelkor::GameStatesFactory
