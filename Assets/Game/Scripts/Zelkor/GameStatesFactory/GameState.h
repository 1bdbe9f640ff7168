#pragma once

#include "Assets/Game/Scripts/Zelkor/GameStatesFactory/GameStateFactory.h"

namespace Zelkor::GameStatesFactory {

// One state of the framework; changing to it goes through the scene's GameStateController.
class GameState {
public:
    virtual ~GameState() = default;
    virtual GameStateFactory::GameStates MyState() const = 0;
    // Fails without a GameStateController in the scene.
    virtual void ChangeGameState() = 0;
};

} // namespace Zelkor::GameStatesFactory
